// A program for the exit tests: it opens a full-screen canvas in 800 x 600 with a gamma of 2.2
// loaded into the display's ramp, reports what the display shows, and asks for Esc at every
// frame, as the demonstration procedures do, until Esc ends it normally, or the message pump
// ends it. Its argument says how it ends instead:
// - by the message pump: "post-close" posts WM_CLOSE, "send-close" sends it (the window
//   procedure turns it into WM_QUIT), "destroy" destroys the window, and "stalled-destroy" does
//   so with a library loaded whose detach at the end of the process never returns;
// - by a crash: "crash" writes through a null pointer, "stack-overflow" recurses without end,
//   "terminate" calls std::terminate, "assert" fails an assertion, and "abort" aborts;
// - by the C runtime's exit: "exit" calls std::exit(2), and "unreleased" returns with its
//   canvas never deleted.
// Without one it waits for keys from outside. It gives up with status 9 after 60 seconds.
#undef NDEBUG  // the assertion must be there to fail, as in a program built for debugging
#include <windows.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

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
    const std::string what = APIApplicationProperties::startupinfo.commandLine;
    if (what == "stalled-destroy" && !LoadLibraryA("stalled_exit.dll")) ExitProcess(4);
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
