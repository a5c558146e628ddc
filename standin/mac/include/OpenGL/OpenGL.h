#pragma once
// Stand-in: CGL over GLX. A full-screen context draws into a window that covers its display's
// capture window; flushing it swaps that window's buffers.
#include <CoreGraphics/CGDirectDisplay.h>
#include <OpenGL/gl.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _CGLPixelFormatObject* CGLPixelFormatObj;
typedef struct _CGLContextObject* CGLContextObj;

typedef enum {
    kCGLNoError = 0,
    kCGLBadAttribute = 10000,    // an attribute this stand-in does not know
    kCGLBadPixelFormat = 10002,  // no pixel format given
    kCGLBadContext = 10004,      // no context given, or GLX made none
    kCGLBadDrawable = 10005,     // no full-screen drawable: the display is not captured, or not yet full screen
    kCGLBadDisplay = 10006,      // no X server answers
    kCGLBadValue = 10008,        // a negative swap interval
    kCGLBadFullScreen = 10012,   // full screen asked of a context whose pixel format lacks kCGLPFAFullScreen
    kCGLBadEnumeration = 10010   // a parameter this stand-in does not know, or no swap control on this server
} CGLError;

// Attributes, a list ended by 0. kCGLPFAAuxBuffers and kCGLPFADisplayMask are followed by a
// value. Every format has 8 bits each of red, green, blue and alpha where the server offers
// that; auxiliary buffers are a preference, since GLX servers often have none. kCGLPFANoRecovery
// is accepted and changes nothing: the server's renderer is what there is. Any 32-bit value
// is an attribute, since values (a display mask) travel in the same list.
typedef enum
#ifdef __cplusplus
    : uint32_t
#endif
{
    kCGLPFADoubleBuffer = 5,
    kCGLPFAAuxBuffers = 7,
    kCGLPFAFullScreen = 54,
    kCGLPFANoRecovery = 72,
    kCGLPFADisplayMask = 84
} CGLPixelFormatAttribute;

typedef enum {
    kCGLCPSwapInterval = 222
} CGLContextParameter;

// No matching format leaves *pix NULL and *npix 0 with kCGLNoError, as on the Mac.
CGLError CGLChoosePixelFormat(const CGLPixelFormatAttribute* attribs, CGLPixelFormatObj* pix, GLint* npix);
CGLError CGLDestroyPixelFormat(CGLPixelFormatObj pix);

CGLError CGLCreateContext(CGLPixelFormatObj pix, CGLContextObj share, CGLContextObj* ctx);
CGLError CGLDestroyContext(CGLContextObj ctx);

// kCGLCPSwapInterval: 1 ties each flush to the vertical blank, 0 does not. kCGLNoError tells
// that the server offers swap control (GLX_EXT_swap_control, GLX_MESA_swap_control or
// GLX_SGI_swap_control); the interval is applied once the context has its drawable. Xvfb
// offers none, having no vertical blank: there the answer is kCGLBadEnumeration.
CGLError CGLSetParameter(CGLContextObj ctx, CGLContextParameter pname, const GLint* params);

// The context current on the calling thread; NULL for none. A context without a drawable
// becomes current on the GLX side when it gets one.
CGLError CGLSetCurrentContext(CGLContextObj ctx);
CGLContextObj CGLGetCurrentContext(void);
// Attaches the context to the display of its pixel format, which must be captured.
CGLError CGLSetFullScreen(CGLContextObj ctx);
// Swaps the buffers of a double-buffered context, flushes a single-buffered one.
CGLError CGLFlushDrawable(CGLContextObj ctx);
// Detaches the context from its drawable, which goes away.
CGLError CGLClearDrawable(CGLContextObj ctx);

#ifdef __cplusplus
}
#endif
