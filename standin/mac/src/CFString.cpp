/*
 * Implements the CFString calls over __CFString objects, which keep their text as UTF-16. Text
 * comes in as UTF-8, as UTF-16LE or UTF-32LE bytes, or as raw UniChars. It goes out as UTF-8 C
 * strings or as UTF-16LE or UTF-32LE bytes. CFRetain and CFRelease work on the atomic count of any
 * CFObject, and the last release deletes the object through its virtual destructor.
 * CFStringGetCStringPtr stores the UTF-8 form in the string's mutable utf8 member, so the pointer
 * it returns lasts until the next such call on that string or its release.
 */
#include "CFObject.h"

#include <cstring>
#include <utility>

namespace {

// High surrogates run from 0xD800 to 0xDBFF.
bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
// Surrogates and codes above 0x10FFFF are not scalars.
bool isUnicodeScalar(char32_t code) { return code < 0xD800 || (code >= 0xE000 && code <= 0x10FFFF); }

// A code at or above 0x10000 becomes a surrogate pair. For U+1F600, 0x1F600 - 0x10000 = 0xF600;
// 0xF600 >> 10 = 0x3D gives 0xD83D, and 0xF600 & 0x3FF = 0x200 gives 0xDE00.
void appendUtf16(char32_t code, std::u16string& out) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

// The lead byte sets how many continuation bytes follow, and each adds six bits. For "é" (C3 A9),
// 0xC3 >> 5 is 6, so code starts at 0x03 with one extra byte, and (0x03 << 6) | 0x29 gives 0xE9. A
// sequence cut off by the end of the text is appended with the bits read so far.
std::u16string utf16FromUtf8(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t code;
        int extra;
        if (c < 0x80) { code = c; extra = 0; }
        else if ((c >> 5) == 0x6) { code = c & 0x1F; extra = 1; }
        else if ((c >> 4) == 0xE) { code = c & 0x0F; extra = 2; }
        else { code = c & 0x07; extra = 3; }
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        appendUtf16(code, out);
    }
    return out;
}

// The little-endian unit of `size` bytes at `bytes`.
char32_t readLittleEndian(const UInt8* bytes, int size) {
    char32_t unit = 0;
    // Reads from the last byte down, so byte 0 ends up lowest: {0x41, 0x00} gives 0x0041.
    for (int k = size - 1; k >= 0; --k) unit = (unit << 8) | bytes[k];
    return unit;
}

void writeLittleEndian(char32_t unit, int size, UInt8* bytes) {
    // Writes the lowest byte first, the mirror of readLittleEndian.
    for (int k = 0; k < size; ++k, unit >>= 8) bytes[k] = static_cast<UInt8>(unit & 0xFF);
}

// Unit size in bytes of the Unicode encodings that strings convert to and from, else 0.
int unitSizeOf(CFStringEncoding encoding) {
    // Only the little-endian UTF-16 and UTF-32 forms are handled; every other encoding gives 0,
    // and callers refuse it.
    switch (encoding) {
    case kCFStringEncodingUTF16LE: return 2;
    case kCFStringEncodingUTF32LE: return 4;
    default: return 0;
    }
}

// unitSize must be 2 or 4, so callers check unitSizeOf first. A negative count, or a count that is
// not a whole number of units, fails. 16-bit units are copied as they are, so a lone surrogate
// passes. 32-bit units must be scalars and are split into pairs by appendUtf16.
bool decodeBytes(const UInt8* bytes, CFIndex byteCount, int unitSize, std::u16string& out) {
    if (byteCount < 0 || byteCount % unitSize != 0) return false;
    for (CFIndex i = 0; i < byteCount; i += unitSize) {
        char32_t unit = readLittleEndian(bytes + i, unitSize);
        if (unitSize == 2) {
            out += static_cast<char16_t>(unit);
        } else {
            if (!isUnicodeScalar(unit)) return false;
            appendUtf16(unit, out);
        }
    }
    return true;
}

// Used to accept MacRoman, whose bytes match UTF-8 only for ASCII text.
bool isAscii(const std::u16string& text) {
    for (char16_t unit : text) {
        if (unit >= 0x80) return false;
    }
    return true;
}

// A high surrogate is joined with the unit after it. For example, D83D DE00 becomes 0x1F600, which
// is written as F0 9F 98 80.
std::string utf8FromUtf16(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isHighSurrogate(code) && i + 1 < text.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace

// The new string starts with the one reference from CFObject, which the caller owns.
CFStringRef makeCFString(const std::string& utf8) {
    __CFString* string = new __CFString;
    string->characters = utf16FromUtf8(utf8);
    return string;
}

extern "C" {

void CFRelease(CFTypeRef object) {
    const CFObject* counted = static_cast<const CFObject*>(object);
    // The decrement is atomic, so only one releaser sees zero. The virtual destructor lets
    // __CFDictionary release its entries.
    if (--const_cast<CFObject*>(counted)->references == 0) delete counted;
}

CFTypeRef CFRetain(CFTypeRef object) {
    ++const_cast<CFObject*>(static_cast<const CFObject*>(object))->references;
    return object;
}

// The length counts UTF-16 units, so a character made of a surrogate pair counts as 2.
CFIndex CFStringGetLength(CFStringRef string) { return static_cast<CFIndex>(string->characters.size()); }

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer) {
    // The caller keeps the range inside the string and the buffer large enough for range.length
    // units.
    std::memcpy(buffer, string->characters.data() + range.location, range.length * sizeof(UniChar));
}

Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding) {
    // Only UTF-8 is produced, and the buffer must hold the text plus its NUL: "é" needs 3 bytes.
    if (encoding != kCFStringEncodingUTF8 || bufferSize < 1) return 0;
    std::string utf8 = utf8FromUtf16(string->characters);
    if (static_cast<CFIndex>(utf8.size()) + 1 > bufferSize) return 0;
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return 1;
}

const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding) {
    // The cached UTF-8 text is rebuilt on every call.
    bool eightBitForm = encoding == kCFStringEncodingUTF8 ||
                        (encoding == kCFStringEncodingMacRoman && isAscii(string->characters));
    if (!eightBitForm) return nullptr;
    string->utf8 = utf8FromUtf16(string->characters);
    return string->utf8.c_str();
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
    // The text must end in a NUL; the allocator is ignored.
    if (encoding != kCFStringEncodingUTF8) return nullptr;
    return makeCFString(text);
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex byteCount, CFStringEncoding encoding,
                                    Boolean isExternalRepresentation) {
    int unitSize = unitSizeOf(encoding);
    // The external (byte-order-marked) form is refused.
    if (unitSize == 0 || isExternalRepresentation) return nullptr;
    std::u16string characters;
    if (!decodeBytes(bytes, byteCount, unitSize, characters)) return nullptr;
    __CFString* string = new __CFString;
    string->characters = std::move(characters);
    return string;
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* characters, CFIndex count) {
    if (count < 0) return nullptr;
    __CFString* string = new __CFString;
    string->characters.assign(reinterpret_cast<const char16_t*>(characters), static_cast<size_t>(count));
    return string;
}

// Returns the number of UTF-16 units converted and stores the bytes used. It stops at a lone
// surrogate, or when a buffer is given and the next character would not fit. A null buffer only
// measures. Example: "a😀" to UTF-32LE with maxBufferLength 6: 'a' takes 4 bytes, the pair needs 4
// more, 8 > 6, so the result is 1 and used is 4. The UInt8 argument is ignored.
CFIndex CFStringGetBytes(CFStringRef string, CFRange range, CFStringEncoding encoding, UInt8, Boolean isExternalRepresentation,
                         UInt8* buffer, CFIndex maxBufferLength, CFIndex* usedBufferLength) {
    const std::u16string& characters = string->characters;
    int unitSize = unitSizeOf(encoding);
    bool inString = range.location >= 0 && range.length >= 0 &&
                    range.location + range.length <= static_cast<CFIndex>(characters.size());
    CFIndex converted = 0;
    CFIndex used = 0;
    if (unitSize != 0 && !isExternalRepresentation && inString) {
        CFIndex end = range.location + range.length;
        for (CFIndex i = range.location; i < end;) {
            char32_t code = characters[i];
            CFIndex width = 1;
            if (isHighSurrogate(code) && i + 1 < end && isLowSurrogate(characters[i + 1])) {
                code = 0x10000 + ((code - 0xD800) << 10) + (characters[i + 1] - 0xDC00);
                width = 2;
            } else if (isHighSurrogate(code) || isLowSurrogate(code)) {
                break;
            }
            // UTF-32 writes one 4-byte unit for each character, pair or not; UTF-16 writes 2 bytes
            // for each unit.
            CFIndex size = unitSize == 4 ? 4 : 2 * width;
            if (buffer && used + size > maxBufferLength) break;
            if (buffer && unitSize == 4) {
                writeLittleEndian(code, 4, buffer + used);
            } else if (buffer) {
                for (CFIndex k = 0; k < width; ++k) writeLittleEndian(characters[i + k], 2, buffer + used + 2 * k);
            }
            used += size;
            converted += width;
            i += width;
        }
    }
    if (usedBufferLength) *usedBufferLength = used;
    return converted;
}

}  // extern "C"
