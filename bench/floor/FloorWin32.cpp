// The floor beside the Windows build: a plain WGL program, a top-most window over the whole
// canvas, drawing STIMORA_BENCH_KIND and taking its messages once a frame.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "bench/floor/FloorLoop.h"
#include "bench/floor/FloorScenes.h"

namespace {

// The counter's frequency is queried once, on the first call; milliseconds are count × 1000 /
// frequency in doubles, so a 10 MHz counter at 25,000,000 counts gives 2500 ms.
double nowMilliseconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return count.QuadPart * 1e3 / frequency.QuadPart;
}

void takeMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// The swap waits for the refresh where the driver offers it, as the framework asks.
void askForVerticalSync() {
    typedef BOOL(WINAPI * SwapInterval)(int);
    // wglGetProcAddress needs the current context; without the extension the pointer is null and
    // the driver's own swap interval stays.
    if (auto swapInterval = reinterpret_cast<SwapInterval>(wglGetProcAddress("wglSwapIntervalEXT"))) swapInterval(1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    const Bench::Run run = Bench::runNamed(std::getenv("STIMORA_BENCH_KIND"));
    // KIND_COUNT is taken to mean no kind was named; the program leaves with 2 before any window
    // exists.
    if (run.kind == Bench::KIND_COUNT) {
        std::fprintf(stderr, "floor: no kind named in STIMORA_BENCH_KIND\n");
        return 2;
    }
    WNDCLASSA windowClass = {};
    // CS_OWNDC keeps one device context for the window, which the pixel format and GL context stay
    // bound to.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "StimoraBenchFloor";
    RegisterClassA(&windowClass);
    // A borderless popup at (0, 0), of the canvas's size and top-most, so no other window covers
    // the pixels drawn.
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "StimoraBenchFloor", "Stimora Bench Floor", WS_POPUP | WS_VISIBLE, 0,
                                  0, Bench::canvasWidth, Bench::canvasHeight, nullptr, nullptr, instance, nullptr);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR format = {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cAlphaBits = 8;
    format.iLayerType = PFD_MAIN_PLANE;
    // ChoosePixelFormat picks the closest format the driver has, which may differ from the
    // request.
    SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format);
    HGLRC context = wglCreateContext(dc);
    wglMakeCurrent(dc, context);
    askForVerticalSync();
    // Handles the messages from the window's creation before drawing starts.
    takeMessages();

    // setUp and the scene need the context made current above.
    Floor::setUp();
    std::unique_ptr<Floor::Scene> scene = Floor::sceneOf(run);
    Floor::run(*scene, run.name.c_str(), nowMilliseconds, [&] {
        // Swap before taking messages, once for each frame.
        SwapBuffers(dc);
        takeMessages();
    });

    // The scene goes while its context is still current, so anything it releases goes to that
    // context.
    scene.reset();
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return 0;
}
