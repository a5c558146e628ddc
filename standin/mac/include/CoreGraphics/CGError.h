#pragma once
// Stand-in: the error codes of Quartz display services.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t CGError;
enum {
    kCGErrorSuccess = 0,
    kCGErrorFailure = 1000,          // the X server refused the request
    kCGErrorIllegalArgument = 1001,  // no such display, a mode of another display, a bad value
    kCGErrorCannotComplete = 1004,   // no X server answers, or it lacks RandR 1.2
    kCGErrorRangeCheck = 1007
};

#ifdef __cplusplus
}
#endif
