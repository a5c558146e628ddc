/*
 * Hands out one CoreFoundation dictionary for each display and mode, made on first request and
 * kept for the life of the process in a registry under a lock. Asking again for the same display
 * and mode returns the same object, so a dictionary handed back can be mapped to its display and
 * mode by identity alone.
 */
#include "DisplayModeDictionaries.h"

#include <mutex>
#include <vector>

#include "CFObject.h"

extern "C" {
// Defined with C linkage so that code using the CoreGraphics key names links to these strings.
const CFStringRef kCGDisplayWidth = makeCFString("Width");
const CFStringRef kCGDisplayHeight = makeCFString("Height");
const CFStringRef kCGDisplayBitsPerPixel = makeCFString("BitsPerPixel");
const CFStringRef kCGDisplayRefreshRate = makeCFString("RefreshRate");
const CFStringRef kCGDisplayMode = makeCFString("Mode");
}

namespace {

struct Registered {
    CGDirectDisplayID display;
    ModeTiming mode;
    CFDictionaryRef dictionary;
};

std::mutex registryLock;
// Never destroyed: the dictionaries stay valid for code that runs while the process exits.
std::vector<Registered>& registry = *new std::vector<Registered>;

// Gives each entry of a new dictionary its own reference to the shared key name.
CFTypeRef key(CFStringRef name) { return CFRetain(name); }

CFDictionaryRef makeModeDictionary(const ModeTiming& mode) {
    return makeCFDictionary({
        {key(kCGDisplayWidth), makeCFNumber(static_cast<long long>(mode.width))},
        {key(kCGDisplayHeight), makeCFNumber(static_cast<long long>(mode.height))},
        {key(kCGDisplayBitsPerPixel), makeCFNumber(static_cast<long long>(mode.bitsPerPixel))},
        {key(kCGDisplayRefreshRate), makeCFNumber(mode.refreshRate)},
        {key(kCGDisplayMode), makeCFNumber(static_cast<long long>(mode.id))},
    });
}

}  // namespace

// Searches the registry linearly under the lock. A mode matches only when all five timing fields
// are equal, the rate included, so timings that differ only in rate get separate dictionaries.
// Dictionaries are never released.
CFDictionaryRef modeDictionary(CGDirectDisplayID display, const ModeTiming& mode) {
    std::lock_guard<std::mutex> hold(registryLock);
    for (const Registered& entry : registry) {
        if (entry.display == display && entry.mode == mode) return entry.dictionary;
    }
    registry.push_back({display, mode, makeModeDictionary(mode)});
    return registry.back().dictionary;
}

// Matches by pointer alone: an equal dictionary made elsewhere gives false and leaves `display`
// and `mode` untouched.
bool modeOfDictionary(CFDictionaryRef dictionary, CGDirectDisplayID& display, ModeTiming& mode) {
    std::lock_guard<std::mutex> hold(registryLock);
    for (const Registered& entry : registry) {
        if (entry.dictionary == dictionary) {
            display = entry.display;
            mode = entry.mode;
            return true;
        }
    }
    return false;
}
