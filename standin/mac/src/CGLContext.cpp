/*
 * Implements CGL contexts on top of GLX. A context is made from a pixel format's connection and
 * framebuffer configuration, and gets a window only when CGLSetFullScreen attaches a child of the
 * display's capture window, so CGDisplayCapture must come first. The current context is kept per
 * thread. Setting it before the window exists only records it, and attachDrawable binds it once
 * the window is made. CGLFlushDrawable swaps or flushes, and CGLClearDrawable and
 * CGLDestroyContext take the window down in reverse.
 */
#include "CGLObjects.h"
#include "DisplayCapture.h"
#include "X11ErrorTrap.h"

namespace {

// Per thread, and may name a context that has no window yet; binding then waits for
// attachDrawable.
thread_local CGLContextObj currentContext = nullptr;

// An X error during the make-current counts as failure, as does a False return.
bool bindToWindow(CGLContextObj context) {
    X11ErrorTrap trap(context->x);
    Bool bound = glXMakeContextCurrent(context->x, context->window, context->window, context->glx);
    return bound && trap.firstError() == 0;
}

void unbindFromThread() {
    // Releases whatever GLX context is current on this thread, whichever connection it uses.
    if (Display* x = glXGetCurrentDisplay()) glXMakeContextCurrent(x, None, None, nullptr);
}

// Fills the parent window, with the visual of the context's configuration.
bool makeDrawableWindow(CGLContextObj context, Display* parentX, Window parent) {
    Window root;
    int left, top;
    unsigned int width, height, border, depth;
    if (!XGetGeometry(parentX, parent, &root, &left, &top, &width, &height, &border, &depth)) return false;
    XVisualInfo* visual = glXGetVisualFromFBConfig(context->x, context->config);
    if (!visual) return false;
    X11ErrorTrap trap(context->x);
    context->colormap = XCreateColormap(context->x, root, visual->visual, AllocNone);
    XSetWindowAttributes attributes = {};
    attributes.colormap = context->colormap;
    attributes.background_pixel = BlackPixel(context->x, DefaultScreen(context->x));
    context->window = XCreateWindow(context->x, parent, 0, 0, width, height, 0, visual->depth, InputOutput,
                                    visual->visual, CWColormap | CWBorderPixel | CWBackPixel, &attributes);
    XFree(visual);
    XMapWindow(context->x, context->window);
    if (trap.firstError() == 0) return true;
    XDestroyWindow(context->x, context->window);
    XFreeColormap(context->x, context->colormap);
    context->window = 0;
    context->colormap = 0;
    return false;
}

}  // namespace

CGLError attachDrawable(CGLContextObj context, Display* parentX, Window parent) {
    if (!makeDrawableWindow(context, parentX, parent)) return kCGLBadDrawable;
    // A context already current on this thread is bound to its new window and gets its swap
    // interval.
    if (currentContext == context) {
        if (!bindToWindow(context)) return kCGLBadContext;
        applySwapInterval(context);
    }
    return kCGLNoError;
}

extern "C" {

CGLError CGLCreateContext(CGLPixelFormatObj pix, CGLContextObj share, CGLContextObj* ctx) {
    *ctx = nullptr;
    if (!pix) return kCGLBadPixelFormat;
    X11ErrorTrap trap(pix->x);
    GLXContext glx = glXCreateNewContext(pix->x, pix->config, GLX_RGBA_TYPE, share ? share->glx : nullptr, True);
    // A context created along with an X error is destroyed and counts as a failure.
    if (trap.firstError() != 0 && glx) {
        glXDestroyContext(pix->x, glx);
        glx = nullptr;
    }
    if (!glx) return kCGLBadContext;
    *ctx = new _CGLContextObject{pix->x, glx, pix->config, pix->display, pix->doubleBuffer, pix->fullScreen};
    return kCGLNoError;
}

CGLError CGLSetCurrentContext(CGLContextObj ctx) {
    // Switching contexts unbinds the old one first; null just clears.
    if (currentContext != ctx) unbindFromThread();
    currentContext = ctx;
    if (!ctx || !ctx->window) return kCGLNoError;
    // On failure no context is left current.
    if (!bindToWindow(ctx)) {
        currentContext = nullptr;
        return kCGLBadContext;
    }
    applySwapInterval(ctx);
    return kCGLNoError;
}

CGLContextObj CGLGetCurrentContext(void) { return currentContext; }

CGLError CGLSetFullScreen(CGLContextObj ctx) {
    if (!ctx) return kCGLBadContext;
    if (!ctx->fullScreen) return kCGLBadFullScreen;
    // A context that already has a window succeeds again without a new one.
    if (ctx->window) return kCGLNoError;
    CaptureWindow capture = captureWindowOf(ctx->display);
    if (!capture.window) return kCGLBadDrawable;
    return attachDrawable(ctx, capture.x, capture.window);
}

CGLError CGLFlushDrawable(CGLContextObj ctx) {
    if (!ctx) return kCGLBadContext;
    if (!ctx->window) return kCGLBadDrawable;
    if (ctx->doubleBuffer) {
        glXSwapBuffers(ctx->x, ctx->window);
    } else if (glXGetCurrentContext() == ctx->glx) {
        glFlush();
    }
    return kCGLNoError;
}

CGLError CGLClearDrawable(CGLContextObj ctx) {
    if (!ctx) return kCGLBadContext;
    if (!ctx->window) return kCGLNoError;
    // Unbinds the context first if it is current, before its window goes.
    if (glXGetCurrentContext() == ctx->glx) unbindFromThread();
    XDestroyWindow(ctx->x, ctx->window);
    XFreeColormap(ctx->x, ctx->colormap);
    XSync(ctx->x, False);
    ctx->window = 0;
    ctx->colormap = 0;
    // Reset so that the swap interval is applied again at the next binding.
    ctx->swapIntervalApplied = false;
    return kCGLNoError;
}

CGLError CGLDestroyContext(CGLContextObj ctx) {
    if (!ctx) return kCGLBadContext;
    CGLClearDrawable(ctx);
    // Clears only this thread's current context.
    if (currentContext == ctx) currentContext = nullptr;
    glXDestroyContext(ctx->x, ctx->glx);
    XSync(ctx->x, False);
    delete ctx;
    return kCGLNoError;
}

}  // extern "C"
