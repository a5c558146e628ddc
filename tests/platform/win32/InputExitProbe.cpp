// A program for the exit tests: it opens the canvas and asks for Esc at every frame, as the
// demonstration procedures do, until Esc ends it normally, or the message pump ends it. Its
// argument says what it does to its own window first: "post-close" posts WM_CLOSE, "send-close"
// sends it (the window procedure turns it into WM_QUIT), "destroy" destroys the window, and
// "stalled-destroy" does so with a library loaded whose detach at the end of the process never
// returns; without one it waits for keys from outside. It gives up with status 3 after 60
// seconds.
#include <windows.h>

#include <string>

#include "APIApplicationProperties.h"
#include "stimora.h"

void stimora_main() {
    using namespace Stimora;
    const std::string what = APIApplicationProperties::startupinfo.commandLine;
    if (what == "stalled-destroy" && !LoadLibraryA("stalled_exit.dll")) ExitProcess(4);
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    HWND window = FindWindowA("StimoraWindow", "Stimora Window");
    SetForegroundWindow(window);
    if (what == "post-close") PostMessageA(window, WM_CLOSE, 0, 0);
    if (what == "send-close") SendMessageA(window, WM_CLOSE, 0, 0);
    if (what == "destroy" || what == "stalled-destroy") DestroyWindow(window);
    const DWORD start = GetTickCount();
    while (!Keyboard::esc.pushed()) {
        if (GetTickCount() - start > 60000) TerminateProcess(GetCurrentProcess(), 3);
        canvas.clear(Color::black, Canvas::BACK);
        canvas.flip();
    }
}
