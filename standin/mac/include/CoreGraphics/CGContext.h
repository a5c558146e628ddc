#pragma once
// Stand-in: Quartz drawing contexts. User space has its origin at the bottom-left corner and
// y growing upward, one unit per pixel.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef CGFLOAT_DEFINED
#define CGFLOAT_DEFINED 1
typedef double CGFloat;  // double, as on a 64-bit Mac
#endif

typedef struct CGContext* CGContextRef;

// Releasing NULL does nothing, as on the Mac.
void CGContextRelease(CGContextRef context);
// The colour that text is filled with; each component is clamped to [0, 1]. A new context
// fills in opaque black.
void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);

#ifdef __cplusplus
}
#endif
