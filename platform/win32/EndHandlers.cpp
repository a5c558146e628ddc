#include "EndHandlers.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "DisplayStates.h"
#include "core/ApplicationInterfaces/CaughtException.h"

namespace Stimora {
namespace EndHandlers {

namespace {

// The C runtime's abort ends the process so.
const UINT abortStatus = 3;

// Outright rather than through the system's own end, which may wait for the program's other
// threads, or show a box.
[[noreturn]] void endWith(UINT status) {
    DisplayStates::restoreAtEnd();
    TerminateProcess(GetCurrentProcess(), status);
    std::_Exit(static_cast<int>(status));
}

// The filter that was there before the first canvas: the program's own (a crash reporter's, say,
// which may end the process itself), or the C runtime's, which calls the program's signal
// handlers.
LPTOP_LEVEL_EXCEPTION_FILTER filterBefore = nullptr;

// A fault that nobody handled gives the displays back before the filter there was before has
// its turn, and ends the process with the fault's code, as the system would, where that filter
// leaves it unhandled. One that carries on after it (a signal handler that recovered) finds the
// displays given back, and its canvas ends at its next flip.
LONG WINAPI endAfterFault(EXCEPTION_POINTERS* fault) {
    DisplayStates::restoreAtEnd();
    if (filterBefore && filterBefore(fault) == EXCEPTION_CONTINUE_EXECUTION) return EXCEPTION_CONTINUE_EXECUTION;
    endWith(fault->ExceptionRecord->ExceptionCode);
}

// A thread whose stack has overflowed has a page or two left, too little for the system calls
// that give the displays back: a thread of our own, waiting from the first canvas on, gives them
// back in its place. The overflow is taken as soon as it is raised, before the handlers of the
// thread's frames, since the system may end the process when their search runs out of stack
// (Wine does); no C++ handler can catch it anyway.
HANDLE restoreAsked = nullptr;
HANDLE restoreDone = nullptr;

// Well beyond what giving the displays back takes: should it hang inside the system, the
// process still ends.
const DWORD restoreLimit = 30000;

DWORD WINAPI restoreWhenAsked(void*) {
    WaitForSingleObject(restoreAsked, INFINITE);
    DisplayStates::restoreAtEnd();
    SetEvent(restoreDone);
    return 0;
}

LONG WINAPI endAfterStackOverflow(EXCEPTION_POINTERS* fault) {
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    if (code != EXCEPTION_STACK_OVERFLOW) return EXCEPTION_CONTINUE_SEARCH;
    SignalObjectAndWait(restoreAsked, restoreDone, restoreLimit, FALSE);
    TerminateProcess(GetCurrentProcess(), code);
    return EXCEPTION_CONTINUE_SEARCH;
}

// The program's own terminate handler, where it set one before the first canvas.
std::terminate_handler terminateBefore = nullptr;

// The displays are given back, then the program's own handler runs, where it has one. Without
// one, the exception, if any, is named on standard error, where the C runtime's abort would show
// a message box that nobody may be there to answer.
[[noreturn]] void endAfterTerminate() {
    if (terminateBefore) {
        DisplayStates::restoreAtEnd();
        terminateBefore();
    } else if (std::current_exception()) {
        try {
            throw;
        } catch (...) {
            std::fprintf(stderr, "%s\n", describeCaughtException().c_str());
        }
    }
    endWith(abortStatus);
}

void (*abortHandlerBefore)(int) = SIG_DFL;

// Abort, and a failed assertion once it has written its text. The displays are given back
// before a handler of the program's own has its turn: it may end the process itself (put the
// default handler back and abort again, say).
void endAfterAbort(int signal) {
    DisplayStates::restoreAtEnd();
    if (abortHandlerBefore != SIG_DFL && abortHandlerBefore != SIG_IGN && abortHandlerBefore != SIG_ERR) {
        abortHandlerBefore(signal);
    }
    endWith(abortStatus);
}

void installOnce() {
    // The C runtime reports a failed assertion and an abort in a message box in a windowed
    // program: behind a full-screen canvas the box would wait for nobody, the stimulus on the
    // screen for ever.
    _set_error_mode(_OUT_TO_STDERR);
    abortHandlerBefore = std::signal(SIGABRT, endAfterAbort);
    // The C++ runtime's own terminate handler, which would abort, is no handler of the program's:
    // this one ends in its place.
    const std::terminate_handler runtimeDefault = __gnu_cxx::__verbose_terminate_handler;
    terminateBefore = std::set_terminate(endAfterTerminate);
    if (terminateBefore == runtimeDefault) terminateBefore = nullptr;
    filterBefore = SetUnhandledExceptionFilter(endAfterFault);
    restoreAsked = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    restoreDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    CloseHandle(CreateThread(nullptr, 0, restoreWhenAsked, nullptr, 0, nullptr));
    AddVectoredExceptionHandler(0, endAfterStackOverflow);
    // Registered while the first canvas opens, so run after the destructors of the objects made
    // since, a canvas among them, and before those of the objects made before it.
    std::atexit(DisplayStates::restoreAtEnd);
}

}  // namespace

void install() {
    static const bool installed = (installOnce(), true);
    (void)installed;
}

}  // namespace EndHandlers
}  // namespace Stimora
