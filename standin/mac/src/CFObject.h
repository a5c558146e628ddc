#pragma once
// The objects behind the CoreFoundation references: reference counted, freed by CFRelease.
#include <CoreFoundation/CoreFoundation.h>

#include <atomic>
#include <string>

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
