// A program for the exit tests: it opens a full-screen canvas in 800 x 600 with a gamma of 2.2
// loaded into the display's ramp, reports what the display shows, and asks for Esc at every
// frame, as the demonstration procedures do, until Esc ends it normally, or the message pump
// ends it. Its argument says how it ends instead:
// - by the message pump: "post-close" posts WM_CLOSE, "send-close" sends it (the window
//   procedure turns it into WM_QUIT), "destroy" destroys the window, and "stalled-destroy" does
//   so with a library loaded whose detach at the end of the process never returns;
// - by a crash: "crash" writes through a null pointer, "stack-overflow" recurses without end,
//   "terminate" calls std::terminate, "assert" fails an assertion, "abort" aborts, and
//   "thread-crash MOMENT" has another thread write through a null pointer while this one opens
//   the canvas and loads its ramp;
// - by the C runtime's exit: "exit" calls std::exit(2), and "unreleased" returns with its
//   canvas never deleted;
// - by a handler of the program's own, installed before its canvas, which says on standard
//   error what the display shows as it runs: "abort-handler" aborts, and the program's SIGABRT
//   handler puts the default handler back and aborts again; "filter" writes through a null
//   pointer, and the program's unhandled-exception filter ends the process with status 7, as a
//   crash reporter does; "terminate-handler" calls std::terminate, and the program's terminate
//   handler ends the process with status 6.
// Without one it waits for keys from outside. It gives up with status 9 after 60 seconds.
#undef NDEBUG  // the assertion must be there to fail, as in a program built for debugging
#include <windows.h>

#include <cassert>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <thread>

#include "APIApplicationProperties.h"
#include "stimora.h"

namespace {

// Left in the C library's buffer, as a program's output is until it ends: the report reaches
// the test only if the end flushes it.
void reportDisplay() {
    HDC screen = GetDC(nullptr);
    WORD ramp[3 * 256] = {};
    GetDeviceGammaRamp(screen, ramp);
    ReleaseDC(nullptr, screen);
    std::printf("showing %dx%d ramp %.3f\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                ramp[128] / 65535.0);
}

// Written straight to standard error, unbuffered: the handlers below end the process.
void reportDisplayFromHandler() {
    HDC screen = GetDC(nullptr);
    WORD ramp[3 * 256] = {};
    GetDeviceGammaRamp(screen, ramp);
    ReleaseDC(nullptr, screen);
    std::fprintf(stderr, "the program's handler saw %dx%d ramp %.3f\n", GetSystemMetrics(SM_CXSCREEN),
                 GetSystemMetrics(SM_CYSCREEN), ramp[128] / 65535.0);
}

void programAbortHandler(int) {
    reportDisplayFromHandler();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

LONG WINAPI programFilter(EXCEPTION_POINTERS*) {
    reportDisplayFromHandler();
    TerminateProcess(GetCurrentProcess(), 7);
    return EXCEPTION_CONTINUE_SEARCH;
}

void programTerminateHandler() {
    reportDisplayFromHandler();
    std::_Exit(6);
}

// Another thread writes through a null pointer once this one's opening of the canvas has come
// so far: "switched" once the display shows the canvas's mode, "shown" once the canvas window is
// visible, its ramp about to be loaded.
void crashWhen(const std::string& moment) {
    std::thread([moment] {
        for (;;) {
            if (moment == "switched" && GetSystemMetrics(SM_CXSCREEN) == 800) break;
            if (moment == "shown" && IsWindowVisible(FindWindowA("StimoraWindow", "Stimora Window"))) break;
            Sleep(1);
        }
        *static_cast<volatile int*>(nullptr) = 1;
    }).detach();
}

// Each call's frame holds a page, and the end of the recursion is one the optimiser cannot rule
// out, so that it neither drops the frames nor makes a loop of them.
int recurse(volatile int depth) {
    volatile char page[4096];
    page[0] = static_cast<char>(depth);
    return depth < 0 ? 0 : recurse(depth + 1) + page[0];
}

}  // namespace

void stimora_main() {
    using namespace Stimora;
    std::istringstream arguments(APIApplicationProperties::startupinfo.commandLine);
    std::string what, crashMoment;
    arguments >> what >> crashMoment;
    if (what == "stalled-destroy" && !LoadLibraryA("stalled_exit.dll")) ExitProcess(4);
    if (what == "thread-crash") crashWhen(crashMoment);
    if (what == "abort-handler") std::signal(SIGABRT, programAbortHandler);
    if (what == "filter") SetUnhandledExceptionFilter(programFilter);
    if (what == "terminate-handler") std::set_terminate(programTerminateHandler);
    Canvas* canvas = new Canvas(800, 600, 32, 60.0, Display::primary);
    Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
    reportDisplay();
    HWND window = FindWindowA("StimoraWindow", "Stimora Window");
    SetForegroundWindow(window);
    if (what == "post-close") PostMessageA(window, WM_CLOSE, 0, 0);
    if (what == "send-close") SendMessageA(window, WM_CLOSE, 0, 0);
    if (what == "destroy" || what == "stalled-destroy") DestroyWindow(window);
    if (what == "crash" || what == "filter") *static_cast<volatile int*>(nullptr) = 1;
    if (what == "stack-overflow") recurse(0);
    if (what == "terminate" || what == "terminate-handler") std::terminate();
    if (what == "assert") assert(what != "assert");
    if (what == "abort" || what == "abort-handler") std::abort();
    if (what == "exit") std::exit(2);
    if (what == "unreleased") return;
    const DWORD start = GetTickCount();
    while (!Keyboard::esc.pushed()) {
        if (GetTickCount() - start > 60000) TerminateProcess(GetCurrentProcess(), 9);
        canvas->clear(Color::black, Canvas::BACK);
        canvas->flip();
    }
    delete canvas;
}
