#include "CFObject.h"

#include <cstring>

namespace {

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
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string utf8FromUtf16(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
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

CFStringRef makeCFString(const std::string& utf8) {
    __CFString* string = new __CFString;
    string->characters = utf16FromUtf8(utf8);
    return string;
}

extern "C" {

void CFRelease(CFTypeRef object) {
    const CFObject* counted = static_cast<const CFObject*>(object);
    if (--const_cast<CFObject*>(counted)->references == 0) delete counted;
}

CFTypeRef CFRetain(CFTypeRef object) {
    ++const_cast<CFObject*>(static_cast<const CFObject*>(object))->references;
    return object;
}

CFIndex CFStringGetLength(CFStringRef string) { return static_cast<CFIndex>(string->characters.size()); }

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer) {
    std::memcpy(buffer, string->characters.data() + range.location, range.length * sizeof(UniChar));
}

Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize, CFStringEncoding encoding) {
    if (encoding != kCFStringEncodingUTF8 || bufferSize < 1) return 0;
    std::string utf8 = utf8FromUtf16(string->characters);
    if (static_cast<CFIndex>(utf8.size()) + 1 > bufferSize) return 0;
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return 1;
}

const char* CFStringGetCStringPtr(CFStringRef string, CFStringEncoding encoding) {
    if (encoding != kCFStringEncodingUTF8) return nullptr;
    string->utf8 = utf8FromUtf16(string->characters);
    return string->utf8.c_str();
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
    if (encoding != kCFStringEncodingUTF8) return nullptr;
    return makeCFString(text);
}

}  // extern "C"
