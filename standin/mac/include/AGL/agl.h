#pragma once
// Stand-in: AGL, OpenGL in Carbon windows, over the stand-in's CGL. A context draws into an X
// window that fills its Carbon window; swapping swaps that window's buffers.
#include <OpenGL/gl.h>
#include <QD/Quickdraw.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct __AGLPixelFormatRec* AGLPixelFormat;
typedef struct __AGLContextRec* AGLContext;
typedef CGrafPtr AGLDrawable;
typedef GDHandle AGLDevice;

// Pixel-format attributes, a list ended by AGL_NONE; the sizes and AGL_AUX_BUFFERS are
// followed by a value.
enum {
    AGL_NONE = 0,
    AGL_RGBA = 4,
    AGL_DOUBLEBUFFER = 5,
    AGL_AUX_BUFFERS = 7,
    AGL_RED_SIZE = 8,
    AGL_GREEN_SIZE = 9,
    AGL_BLUE_SIZE = 10,
    AGL_ALPHA_SIZE = 11
};

// Context parameters.
enum {
    AGL_SWAP_INTERVAL = 222
};

// The format CGL chooses for the same buffers: 8 bits each of red, green, blue and alpha where
// the server has them, which is the closest match for sizes up to 8; auxiliary buffers are a
// preference. NULL for a list without AGL_RGBA, an attribute the stand-in does not know, a list
// of devices, or no match.
AGLPixelFormat aglChoosePixelFormat(const AGLDevice* gdevs, GLint ndev, const GLint* attribs);
void aglDestroyPixelFormat(AGLPixelFormat pix);

AGLContext aglCreateContext(AGLPixelFormat pix, AGLContext share);
GLboolean aglDestroyContext(AGLContext ctx);

// Attaches the context to a window's port, or detaches it (NULL).
GLboolean aglSetDrawable(AGLContext ctx, AGLDrawable draw);
GLboolean aglSetCurrentContext(AGLContext ctx);
// The CGL context the AGL context stands on: what CGLGetCurrentContext answers while it is current.
GLboolean aglGetCGLContext(AGLContext ctx, void** cgl_ctx);
// AGL_SWAP_INTERVAL: as kCGLCPSwapInterval, GL_TRUE only where the server offers swap control.
GLboolean aglSetInteger(AGLContext ctx, GLenum pname, const GLint* params);
void aglSwapBuffers(AGLContext ctx);

#ifdef __cplusplus
}
#endif
