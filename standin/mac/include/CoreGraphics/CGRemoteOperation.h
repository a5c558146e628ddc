#pragma once
// Stand-in: moving the mouse pointer from a program.
#include <CoreGraphics/CGError.h>
#include <CoreGraphics/CGGeometry.h>

#ifdef __cplusplus
extern "C" {
#endif

// Moves the pointer to a point in global coordinates (pixels from the top-left corner of the
// main display, y growing downward), the space GetMouse reports in.
CGError CGWarpMouseCursorPosition(CGPoint newCursorPosition);

#ifdef __cplusplus
}
#endif
