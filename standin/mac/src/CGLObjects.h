#pragma once
// The objects behind CGL's pixel formats and contexts: GLX frame-buffer configurations and
// contexts on the creating thread's X connection.
#include <OpenGL/OpenGL.h>
#include <X11/Xlib.h>
#include <GL/glx.h>

struct _CGLPixelFormatObject {
    Display* x;
    GLXFBConfig config;
    CGDirectDisplayID display;  // the one the format's display mask names
    bool doubleBuffer;
    bool fullScreen;
};

struct _CGLContextObject {
    Display* x;
    GLXContext glx;
    GLXFBConfig config;
    CGDirectDisplayID display;
    bool doubleBuffer;
    bool fullScreen;
    Window window = 0;  // the full-screen drawable, inside the display's capture window
    Colormap colormap = 0;
    GLint swapInterval = -1;  // -1 until one is set
    bool swapIntervalApplied = false;
};

// Whether the server offers one of the GLX swap-control extensions.
bool serverHasSwapControl(Display* x);
// Gives the drawable of the context, current on the calling thread, the interval that was set
// for it; false when every extension refuses.
bool applySwapInterval(CGLContextObj context);

// Gives the context a drawable: a window that fills parent (a window of the connection
// parentX), bound at once when the context is current on the calling thread. Full-screen
// contexts fill their capture window, AGL contexts their Carbon window.
CGLError attachDrawable(CGLContextObj context, Display* parentX, Window parent);
