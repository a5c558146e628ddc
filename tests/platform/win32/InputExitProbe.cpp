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
//   canvas never deleted.
// Without one it waits for keys from outside. It gives up with status 9 after 60 seconds.
#undef NDEBUG  // the assertion must be there to fail, as in a program built for debugging
#include <windows.h>

#include <cassert>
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
    Canvas* canvas = new Canvas(800, 600, 32, 60.0, Display::primary);
    Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
    reportDisplay();
    HWND window = FindWindowA("StimoraWindow", "Stimora Window");
    SetForegroundWindow(window);
    if (what == "post-close") PostMessageA(window, WM_CLOSE, 0, 0);
    if (what == "send-close") SendMessageA(window, WM_CLOSE, 0, 0);
    if (what == "destroy" || what == "stalled-destroy") DestroyWindow(window);
    if (what == "crash") *static_cast<volatile int*>(nullptr) = 1;
    if (what == "stack-overflow") recurse(0);
    if (what == "terminate") std::terminate();
    if (what == "assert") assert(what != "assert");
    if (what == "abort") std::abort();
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
