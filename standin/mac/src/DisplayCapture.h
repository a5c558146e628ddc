#pragma once
// The windows that stand for captured displays, for the full-screen contexts drawn inside them
// and for mode switches that change a display's size.
#include <CoreGraphics/CGDirectDisplay.h>
#include <X11/Xlib.h>

struct CaptureWindow {
    Display* x;     // the connection that owns the window
    Window window;  // 0 when the display is not captured
};

CaptureWindow captureWindowOf(CGDirectDisplayID display);

// Makes the display's capture window, and every window inside it, cover the given bounds.
void fitCaptureWindow(CGDirectDisplayID display, int left, int top, int width, int height);
