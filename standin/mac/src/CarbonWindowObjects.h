#pragma once
// The objects behind Carbon windows and the AGL contexts that draw into them.
#include <AGL/agl.h>
#include <HIToolbox/MacWindows.h>
#include <X11/Xlib.h>

#include <vector>

#include "CGLObjects.h"

struct OpaqueWindowGroupRef {
    WindowClass windowClass;
    bool floating;
};

struct OpaqueGrafPtr {
    WindowRef window;
};

struct OpaqueWindowPtr {
    Display* x;  // the connection of the thread that made it
    Window id;
    WindowGroupRef group;
    OpaqueGrafPtr port;
    std::vector<AGLContext> drawingContexts;  // the AGL contexts attached to its port
};

struct __AGLPixelFormatRec {
    CGLPixelFormatObj cgl;
};

struct __AGLContextRec {
    CGLContextObj cgl;
    WindowRef window;  // the window it draws into; NULL when it has no drawable
};

// Takes every AGL context off the window, as the window goes away.
void detachDrawingContexts(WindowRef window);
