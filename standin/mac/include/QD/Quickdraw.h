#pragma once
// Stand-in: the QuickDraw types that window and OpenGL calls pass around.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

// A QuickDraw rectangle: y grows downward, and right and bottom lie just outside it.
typedef struct {
    short top;
    short left;
    short bottom;
    short right;
} Rect;

// A window's drawing port.
typedef struct OpaqueGrafPtr* GrafPtr;
typedef GrafPtr CGrafPtr;

// A graphics device (a screen). The stand-in knows none by this handle.
typedef struct GDevice** GDHandle;

#ifdef __cplusplus
}
#endif
