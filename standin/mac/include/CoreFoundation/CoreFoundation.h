#pragma once
// Stand-in for the CoreFoundation calls the Stimora Mac layer makes: strings, URLs and the
// main bundle. Objects are reference counted and freed by CFRelease.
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

static inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
    CFRange range = {location, length};
    return range;
}

enum { kCFStringEncodingUTF8 = 0x08000100 };
typedef enum { kCFURLPOSIXPathStyle = 0 } CFURLPathStyle;

#define kCFAllocatorDefault ((CFAllocatorRef)0)

void CFRelease(CFTypeRef object);
CFTypeRef CFRetain(CFTypeRef object);

CFIndex CFStringGetLength(CFStringRef string);
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer);
Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding);
const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding);
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text, CFStringEncoding encoding);

CFBundleRef CFBundleGetMainBundle(void);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle style);

#ifdef __cplusplus
}
#endif
