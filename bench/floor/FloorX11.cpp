// The floor beside the Mac build: a plain GLX program on the X screen in DISPLAY, a window over
// the whole canvas as the stand-in's full-screen canvas has, drawing STIMORA_BENCH_KIND.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bench/FrameRecord.h"
#include "bench/floor/FloorScenes.h"
#include "bench/floor/FloorLoop.h"

namespace {

// A monotonic clock, which is not moved by setting the time; 3 s and 500,000,000 ns give 3500 ms.
double nowMilliseconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The swap waits for the refresh where the driver offers it, as the framework asks.
void askForVerticalSync(Display* display, GLXDrawable window) {
    typedef void (*SwapIntervalEXT)(Display*, GLXDrawable, int);
    typedef int (*SwapIntervalMESA)(unsigned);
    // The EXT entry takes the display and drawable; the MESA one takes only the interval and
    // applies to the current drawable. With neither, the swap interval is left as it is.
    if (auto ext = reinterpret_cast<SwapIntervalEXT>(glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")))) {
        ext(display, window, 1);
    } else if (auto mesa = reinterpret_cast<SwapIntervalMESA>(
                   glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")))) {
        mesa(1);
    }
}

}  // namespace

int main() {
    // XOpenDisplay(nullptr) opens the display named in DISPLAY; a missing kind or display both
    // exit with 2.
    const Bench::Run run = Bench::runNamed(std::getenv("STIMORA_BENCH_KIND"));
    Display* display = XOpenDisplay(nullptr);
    if (run.kind == Bench::KIND_COUNT || !display) {
        std::fprintf(stderr, "floor: no kind named in STIMORA_BENCH_KIND, or no X screen\n");
        return 2;
    }
    // GLX_RGBA and GLX_DOUBLEBUFFER stand alone as flags, each size is a minimum of 8 bits, and
    // None ends the list.
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                        GLX_ALPHA_SIZE, 8, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual) {
        std::fprintf(stderr, "floor: no double-buffered RGBA visual\n");
        return 1;
    }
    Window root = RootWindow(display, visual->screen);
    XSetWindowAttributes settings = {};
    // A colormap of the chosen visual lets the window use a visual other than the root's.
    settings.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    // override_redirect keeps the window manager from moving or decorating the window, so it stays
    // over the canvas at (0, 0).
    settings.override_redirect = True;
    Window window = XCreateWindow(display, root, 0, 0, Bench::canvasWidth, Bench::canvasHeight, 0, visual->depth,
                                  InputOutput, visual->visual, CWColormap | CWOverrideRedirect, &settings);
    XMapRaised(display, window);
    // Waits until the server has handled the creation and mapping before the context is bound.
    XSync(display, False);
    // True asks for direct rendering where the server allows it.
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    glXMakeCurrent(display, window, context);
    askForVerticalSync(display, window);

    Floor::setUp();
    std::unique_ptr<Floor::Scene> scene = Floor::sceneOf(run);
    // Each frame ends with a swap only; no X events are read.
    Floor::run(*scene, run.name.c_str(), nowMilliseconds, [&] { glXSwapBuffers(display, window); });

    // The context is released from the window before it is destroyed.
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
