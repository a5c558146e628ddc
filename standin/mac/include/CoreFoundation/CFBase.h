/*
 * Defines the fixed-width integer aliases, opaque object handles and range type that the other
 * CoreFoundation, CoreGraphics and Carbon headers here build on.
 */
#pragma once
// Stand-in: CoreFoundation's basic types and reference counting.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char Boolean;
typedef uint8_t UInt8;
typedef uint16_t UInt16;
typedef uint32_t UInt32;
typedef int8_t SInt8;
typedef int16_t SInt16;
typedef int32_t SInt32;
typedef long CFIndex;
typedef uint16_t UniChar;
typedef UInt32 CFStringEncoding;
typedef const void* CFTypeRef;
typedef const struct __CFString* CFStringRef;
typedef const struct __CFURL* CFURLRef;
typedef struct __CFBundle* CFBundleRef;
typedef const struct __CFAllocator* CFAllocatorRef;

typedef struct {
    CFIndex location;
    CFIndex length;
} CFRange;

// Builds a range by value, so CFRangeMake(2, 3) covers indices 2 through 4.
static inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
    CFRange range = {location, length};
    return range;
}

// The default allocator is a null pointer, so passing kCFAllocatorDefault hands the creation calls
// NULL.
#define kCFAllocatorDefault ((CFAllocatorRef)0)

void CFRelease(CFTypeRef object);
CFTypeRef CFRetain(CFTypeRef object);

#ifdef __cplusplus
}
#endif
