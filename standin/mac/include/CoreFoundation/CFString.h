#pragma once
// Stand-in: CFString, its text kept in UTF-16.
#include <CoreFoundation/CFBase.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    kCFStringEncodingMacRoman = 0,
    kCFStringEncodingUTF8 = 0x08000100,
    kCFStringEncodingUTF16LE = 0x14000100,
    kCFStringEncodingUTF32LE = 0x1C000100
};

CFIndex CFStringGetLength(CFStringRef string);
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer);
Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding);
// In Mac Roman the text is given only when every character is ASCII, which is when the Mac
// keeps a string in eight bits; otherwise NULL.
const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding);
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text, CFStringEncoding encoding);

// From bytes in UTF-16LE or UTF-32LE without a byte-order mark (isExternalRepresentation
// false). A byte count that is no whole number of characters, and in UTF-32 a code point that
// Unicode does not have (a surrogate or one above U+10FFFF), give NULL.
CFStringRef CFStringCreateWithBytes(CFAllocatorRef allocator, const UInt8* bytes, CFIndex byteCount,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation);
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar* characters, CFIndex count);
// Converts the UTF-16 characters in range to UTF-16LE or UTF-32LE, without a byte-order mark,
// as far as maxBufferLength bytes allow (any length when buffer is NULL). Returns the number
// of characters converted and stores the bytes used. A surrogate pair is converted whole or
// not at all; an unpaired surrogate ends the conversion, since lossByte has no place in these
// encodings.
CFIndex CFStringGetBytes(CFStringRef string, CFRange range, CFStringEncoding encoding, UInt8 lossByte,
                         Boolean isExternalRepresentation, UInt8* buffer, CFIndex maxBufferLength,
                         CFIndex* usedBufferLength);

#ifdef __cplusplus
}
#endif
