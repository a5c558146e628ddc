#pragma once
// The objects behind the CoreFoundation references: reference counted, freed by CFRelease.
#include <CoreFoundation/CoreFoundation.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

struct CFObject {
    std::atomic<int> references{1};
    virtual ~CFObject() {}
};

struct __CFString : CFObject {
    std::u16string characters;  // UTF-16, as CFString keeps its text
    mutable std::string utf8;   // filled by CFStringGetCStringPtr
};

struct __CFURL : CFObject {
    std::string path;
};

// A CFString made from UTF-8 text.
CFStringRef makeCFString(const std::string& utf8);

struct __CFNumber : CFObject {
    bool whole;  // holds a whole number rather than a floating-point one
    long long integer;
    double real;
};

// Keys and values are retained while the dictionary lives.
struct __CFDictionary : CFObject {
    std::vector<std::pair<CFTypeRef, CFTypeRef>> entries;
    ~__CFDictionary() override;
};

CFNumberRef makeCFNumber(long long integer);
CFNumberRef makeCFNumber(double real);
// Takes over one reference to each key and value.
CFDictionaryRef makeCFDictionary(std::vector<std::pair<CFTypeRef, CFTypeRef>> entries);
