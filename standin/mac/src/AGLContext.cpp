/*
 * Wraps CGL contexts as AGL contexts and keeps a two-way link between each context and the window
 * it draws into. A context records its window, and the window lists its contexts in
 * drawingContexts. detach breaks both links and clears the CGL drawable together, so neither side
 * points at a stale partner. aglSetDrawable makes the link through attachDrawable with the
 * window's X display and id. detachDrawingContexts lets a window drop every context bound to it,
 * and destroying a context detaches it first.
 */
#include <algorithm>

#include "CarbonWindowObjects.h"

namespace {

// Returns at once for a context with no window, so it may be called on a new or already detached
// context.
void detach(AGLContext context) {
    if (!context->window) return;
    std::vector<AGLContext>& attached = context->window->drawingContexts;
    attached.erase(std::remove(attached.begin(), attached.end(), context), attached.end());
    CGLClearDrawable(context->cgl);
    context->window = nullptr;
}

}  // namespace

// Takes the back each time because detach erases that entry from the vector; iterating over the
// vector would be left with invalid iterators.
void detachDrawingContexts(WindowRef window) {
    while (!window->drawingContexts.empty()) detach(window->drawingContexts.back());
}

extern "C" {

AGLContext aglCreateContext(AGLPixelFormat pix, AGLContext share) {
    if (!pix) return nullptr;
    CGLContextObj context = nullptr;
    if (CGLCreateContext(pix->cgl, share ? share->cgl : nullptr, &context) != kCGLNoError) return nullptr;
    // A new context starts with no window; it gets one only through aglSetDrawable.
    return new __AGLContextRec{context, nullptr};
}

GLboolean aglDestroyContext(AGLContext ctx) {
    if (!ctx) return GL_FALSE;
    detach(ctx);
    CGLDestroyContext(ctx->cgl);
    delete ctx;
    return GL_TRUE;
}

GLboolean aglSetDrawable(AGLContext ctx, AGLDrawable draw) {
    if (!ctx) return GL_FALSE;
    // Attaching to the window it already has keeps the existing drawable. A null drawable falls
    // through to detach.
    if (draw && ctx->window == draw->window) return GL_TRUE;
    detach(ctx);
    if (!draw) return GL_TRUE;
    WindowRef window = draw->window;
    if (attachDrawable(ctx->cgl, window->x, window->id) != kCGLNoError) {
        CGLClearDrawable(ctx->cgl);  // a drawable made but not bound would outlive its window
        return GL_FALSE;
    }
    // The link is recorded only after the drawable is bound, so a failed attach leaves the context
    // detached.
    ctx->window = window;
    window->drawingContexts.push_back(ctx);
    return GL_TRUE;
}

GLboolean aglSetCurrentContext(AGLContext ctx) {
    return CGLSetCurrentContext(ctx ? ctx->cgl : nullptr) == kCGLNoError ? GL_TRUE : GL_FALSE;
}

GLboolean aglGetCGLContext(AGLContext ctx, void** cgl_ctx) {
    if (!ctx || !cgl_ctx) return GL_FALSE;
    *cgl_ctx = ctx->cgl;
    return GL_TRUE;
}

GLboolean aglSetInteger(AGLContext ctx, GLenum pname, const GLint* params) {
    if (!ctx || pname != AGL_SWAP_INTERVAL) return GL_FALSE;
    return CGLSetParameter(ctx->cgl, kCGLCPSwapInterval, params) == kCGLNoError ? GL_TRUE : GL_FALSE;
}

void aglSwapBuffers(AGLContext ctx) {
    if (ctx) CGLFlushDrawable(ctx->cgl);
}

}  // extern "C"
