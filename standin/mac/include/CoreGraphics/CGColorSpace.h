#pragma once
// Stand-in: Quartz colour spaces. Device RGB is the only one, and what bitmap contexts draw in.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct CGColorSpace* CGColorSpaceRef;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB(void);
// Releasing NULL does nothing, as on the Mac.
void CGColorSpaceRelease(CGColorSpaceRef space);

#ifdef __cplusplus
}
#endif
