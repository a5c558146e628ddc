// The pointer moved on the X screen, from the calling thread's own connection. The move is
// flushed at once, so that another connection's XQueryPointer sees it as soon as this returns.
#include <CoreGraphics/CGRemoteOperation.h>

#include <X11/Xlib.h>

#include <cmath>

#include "X11Connection.h"

extern "C" {

CGError CGWarpMouseCursorPosition(CGPoint newCursorPosition) {
    Display* display = x11ForThisThread();
    if (!display) return kCGErrorCannotComplete;
    const int x = static_cast<int>(std::lround(newCursorPosition.x));
    const int y = static_cast<int>(std::lround(newCursorPosition.y));
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
    return kCGErrorSuccess;
}

}  // extern "C"
