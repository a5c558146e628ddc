#pragma once
// Stand-in for the CoreServices calls of the Stimora Mac layer: the user name, the
// absolute-time conversion and Multiprocessing Services.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef SInt32 OSStatus;
typedef SInt16 OSErr;
enum { noErr = 0 };

// A 64-bit value in two halves, as on an Intel Mac (low word first).
typedef struct {
    UInt32 lo;
    UInt32 hi;
} UnsignedWide;
typedef UnsignedWide AbsoluteTime;
typedef UnsignedWide Nanoseconds;

Nanoseconds AbsoluteToNanoseconds(AbsoluteTime absoluteTime);

CFStringRef CSCopyUserName(Boolean useShortName);

#ifdef __cplusplus
}
#endif

#include <CarbonCore/Multiprocessing.h>
