#pragma once
// Stand-in: Quartz geometry. Display bounds are in global pixel coordinates, origin at the
// top-left of the X screen, y growing downward, as the Mac's global display space.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef CGFLOAT_DEFINED
#define CGFLOAT_DEFINED 1
typedef double CGFloat;  // double, as on a 64-bit Mac
#endif

typedef struct {
    CGFloat x;
    CGFloat y;
} CGPoint;

typedef struct {
    CGFloat width;
    CGFloat height;
} CGSize;

typedef struct {
    CGPoint origin;
    CGSize size;
} CGRect;

#ifdef __cplusplus
}
#endif
