/*
 * Keeps a dictionary as key/value pairs searched in order. The dictionary owns one reference to
 * each key and value and releases them when it is destroyed.
 */
#include "CFObject.h"

namespace {

bool sameKey(CFTypeRef a, CFTypeRef b) {
    if (a == b) return true;
    const __CFString* textA = dynamic_cast<const __CFString*>(static_cast<const CFObject*>(a));
    const __CFString* textB = dynamic_cast<const __CFString*>(static_cast<const CFObject*>(b));
    // Two strings match by equal characters; any other pair matches only by identity.
    return textA && textB && textA->characters == textB->characters;
}

}  // namespace

__CFDictionary::~__CFDictionary() {
    for (const auto& entry : entries) {
        CFRelease(entry.first);
        CFRelease(entry.second);
    }
}

CFDictionaryRef makeCFDictionary(std::vector<std::pair<CFTypeRef, CFTypeRef>> entries) {
    __CFDictionary* dictionary = new __CFDictionary;
    dictionary->entries = std::move(entries);
    return dictionary;
}

// Returns the first matching entry, without adding a reference, or null when no key matches.
extern "C" const void* CFDictionaryGetValue(CFDictionaryRef dictionary, const void* key) {
    for (const auto& entry : dictionary->entries) {
        if (sameKey(entry.first, key)) return entry.second;
    }
    return nullptr;
}
