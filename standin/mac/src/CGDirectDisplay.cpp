/*
 * Answers the CoreGraphics display queries from RandR. Each call gets the connection from
 * randrConnection and looks the display up among the active ones. An id that is not active gives a
 * zero rect, zero sizes, a null dictionary or a zero mask rather than an error. The order of the
 * active list decides which display is main and which OpenGL mask bit each display gets. Mode
 * calls go through displayModes and turn ModeTiming entries into dictionaries with modeDictionary.
 */
#include <CoreGraphics/CGDirectDisplay.h>

#include "DisplayModeDictionaries.h"
#include "RandRDisplays.h"

namespace {

// The display's modes and its current one; null when the display is not active.
const std::vector<ModeTiming>* displayModes(CGDirectDisplayID id, size_t& current) {
    Display* x = randrConnection();
    const ActiveDisplay* display = x ? activeDisplay(x, id) : nullptr;
    if (!display) return nullptr;
    const std::vector<ModeTiming>& modes = modesOf(x, *display, current);
    // An empty mode list counts as no display, so callers can index current safely.
    return modes.empty() ? nullptr : &modes;
}

}  // namespace

extern "C" {

// With a null list only the count is stored. Otherwise the list is cut to maxDisplays, and the
// count stored is the number written.
CGError CGGetActiveDisplayList(uint32_t maxDisplays, CGDirectDisplayID* activeDisplays, uint32_t* displayCount) {
    Display* x = randrConnection();
    if (!x) return kCGErrorCannotComplete;
    const std::vector<ActiveDisplay>& displays = ::activeDisplays(x);
    uint32_t count = static_cast<uint32_t>(displays.size());
    if (activeDisplays) {
        if (count > maxDisplays) count = maxDisplays;
        for (uint32_t i = 0; i < count; ++i) activeDisplays[i] = displays[i].id;
    }
    if (displayCount) *displayCount = count;
    return kCGErrorSuccess;
}

CGDirectDisplayID CGMainDisplayID(void) {
    Display* x = randrConnection();
    if (!x) return 0;
    const std::vector<ActiveDisplay>& displays = activeDisplays(x);
    // The first active display is the main one; 0 means no connection or no display.
    return displays.empty() ? 0 : displays.front().id;
}

CGRect CGDisplayBounds(CGDirectDisplayID id) {
    // Stays all zero for an id that is not active.
    CGRect bounds = {{0, 0}, {0, 0}};
    Display* x = randrConnection();
    if (const ActiveDisplay* display = x ? activeDisplay(x, id) : nullptr) {
        bounds.origin = {static_cast<CGFloat>(display->x), static_cast<CGFloat>(display->y)};
        bounds.size = {static_cast<CGFloat>(display->width), static_cast<CGFloat>(display->height)};
    }
    return bounds;
}

// Comes from the bounds, so it is 0 for a display that is not active.
size_t CGDisplayPixelsWide(CGDirectDisplayID display) { return static_cast<size_t>(CGDisplayBounds(display).size.width); }

size_t CGDisplayPixelsHigh(CGDirectDisplayID display) { return static_cast<size_t>(CGDisplayBounds(display).size.height); }

size_t CGDisplayBitsPerPixel(CGDirectDisplayID id) {
    Display* x = randrConnection();
    if (!x || !activeDisplay(x, id)) return 0;
    return static_cast<size_t>(bitsPerPixelOf(x));
}

CFDictionaryRef CGDisplayCurrentMode(CGDirectDisplayID display) {
    size_t current;
    const std::vector<ModeTiming>* modes = displayModes(display, current);
    return modes ? modeDictionary(display, (*modes)[current]) : nullptr;
}

CFDictionaryRef CGDisplayBestModeForParametersAndRefreshRate(CGDirectDisplayID display, size_t bitsPerPixel,
                                                             size_t width, size_t height,
                                                             CGRefreshRate refresh, boolean_t* exactMatch) {
    // Cleared first, so it reads false on every early return.
    if (exactMatch) *exactMatch = 0;
    size_t current;
    const std::vector<ModeTiming>* modes = displayModes(display, current);
    if (!modes) return nullptr;
    ModeRequest request = {static_cast<int>(bitsPerPixel), static_cast<int>(width), static_cast<int>(height), refresh};
    // current is passed in, so bestModeFor can weigh the mode now shown.
    ModeChoice choice = bestModeFor(*modes, current, request);
    if (exactMatch) *exactMatch = choice.exact;
    return modeDictionary(display, (*modes)[choice.index]);
}

CGOpenGLDisplayMask CGDisplayIDToOpenGLDisplayMask(CGDirectDisplayID id) {
    Display* x = randrConnection();
    if (!x) return 0;
    const std::vector<ActiveDisplay>& displays = activeDisplays(x);
    // The i-th active display gets bit i. Only 32 bits exist, so displays after the 32nd get 0.
    for (size_t i = 0; i < displays.size() && i < 32; ++i) {
        if (displays[i].id == id) return 1u << i;
    }
    return 0;
}

// Direct drawing to a display is not offered; this always returns null.
CGContextRef CGDisplayGetDrawingContext(CGDirectDisplayID) { return nullptr; }

CGError CGDisplayWaitForBeamPositionOutsideLines(CGDirectDisplayID display, CGBeamPosition upperScanLine,
                                                 CGBeamPosition lowerScanLine) {
    // Nothing waits here: upper > lower is a range error, an active display succeeds, and anything
    // else is an illegal argument.
    if (upperScanLine > lowerScanLine) return kCGErrorRangeCheck;
    return CGDisplayPixelsHigh(display) > 0 ? kCGErrorSuccess : kCGErrorIllegalArgument;
}

}  // extern "C"
