#include <OpenGL/gl.h>

#include "APICanvasPropertiesNative.h"
#include "DestinationAlpha.h"
#include "DisplayModeRate.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/DisplayOverrides.h"

namespace Stimora {

namespace {

// The modes the full-screen canvases have put on their displays, and each display's own.
DisplayOverrides<CGDirectDisplayID, CFDictionaryRef> displayModes;

int numberIn(CFDictionaryRef mode, CFStringRef key) {
    int number = 0;
    if (CFNumberRef value = static_cast<CFNumberRef>(CFDictionaryGetValue(mode, key))) {
        CFNumberGetValue(value, kCFNumberIntType, &number);
    }
    return number;
}

// The mode the display shows; nothing where it shows none (an output switched off).
ShownMode shownOn(CGDirectDisplayID display) {
    CFDictionaryRef mode = CGDisplayCurrentMode(display);
    if (!mode) return ShownMode();
    return ShownMode{numberIn(mode, kCGDisplayWidth), numberIn(mode, kCGDisplayHeight),
                     numberIn(mode, kCGDisplayBitsPerPixel), refreshRateOf(mode)};
}

bool sameBounds(const CGRect& a, const CGRect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

}  // namespace

APICanvasPropertiesFullscreen::APICanvasPropertiesFullscreen() {
    CGDirectDisplayID display = CGMainDisplayID();
    generateCanvasInstance(CGDisplayCurrentMode(display), display);
}

APICanvasPropertiesFullscreen::APICanvasPropertiesFullscreen(int width, int height, int colorDepth,
                                                             double refreshRate) {
    generateCanvasInstance(width, height, colorDepth, refreshRate);
}

APICanvasPropertiesFullscreen::~APICanvasPropertiesFullscreen() { destroyCanvasInstance(); }

void APICanvasPropertiesFullscreen::generateCanvasInstance(int width, int height, int colorDepth,
                                                           double refreshRate) {
    CGDirectDisplayID display = CGMainDisplayID();
    boolean_t exactMatch = false;
    CFDictionaryRef mode =
        CGDisplayBestModeForParametersAndRefreshRate(display, colorDepth, width, height, refreshRate, &exactMatch);
    if (!exactMatch) throw Exception(typeid(*this), "API Error", "Specified display mode was not available.");
    generateCanvasInstance(mode, display);
}

// The display is captured once for all the full-screen canvases on it, and released with the
// last; each shows in its own mode while it is the newest.
void APICanvasPropertiesFullscreen::generateCanvasInstance(const void* mode, unsigned display) {
    native->display = display;
    native->savedMode = CGDisplayCurrentMode(display);
    if (!displayModes.overridden(display)) CGDisplayCapture(display);
    displayModes.put(display, this, static_cast<CFDictionaryRef>(mode), native->savedMode);
    CGDisplaySwitchToMode(display, static_cast<CFDictionaryRef>(mode));
    CGDisplayHideCursor(display);
    readDisplayMetrics(display);
    native->shownMode = shownOn(display);
    native->shownBounds = CGDisplayBounds(display);
    createContext(display);
    native->drawingContext = CGDisplayGetDrawingContext(display);
}

void APICanvasPropertiesFullscreen::readDisplayMetrics(unsigned display) {
    width = static_cast<int>(CGDisplayPixelsWide(display));
    height = static_cast<int>(CGDisplayPixelsHigh(display));
    colorDepth = static_cast<int>(CGDisplayBitsPerPixel(display));
    refreshRate = refreshRateOf(CGDisplayCurrentMode(display));
}

// A display left captured, switched and without a cursor would be lost to the user: when no
// context can be had, everything is given back before the error leaves.
void APICanvasPropertiesFullscreen::createContext(unsigned display) {
    const CGLPixelFormatAttribute attributes[] = {
        kCGLPFADoubleBuffer, kCGLPFAFullScreen, kCGLPFANoRecovery, kCGLPFAAuxBuffers,
        static_cast<CGLPixelFormatAttribute>(2), kCGLPFADisplayMask,
        static_cast<CGLPixelFormatAttribute>(CGDisplayIDToOpenGLDisplayMask(display)),
        static_cast<CGLPixelFormatAttribute>(0)};
    CGLPixelFormatObj pixelFormat = nullptr;
    GLint formats = 0;
    CGLContextObj context = nullptr;
    if (CGLChoosePixelFormat(attributes, &pixelFormat, &formats) != kCGLNoError || !pixelFormat ||
        CGLCreateContext(pixelFormat, nullptr, &context) != kCGLNoError || !context) {
        if (pixelFormat) CGLDestroyPixelFormat(pixelFormat);
        undoCapture();
        throw Exception(typeid(*this), "API ERROR", "API Error (Failed to set OpenGL context).");
    }
    native->context = context;
    const GLint swapInterval = 1;
    vsyncAvailable = CGLSetParameter(context, kCGLCPSwapInterval, &swapInterval) == kCGLNoError;
    CGLSetCurrentContext(context);
    CGLSetFullScreen(context);
    opened = true;
    CGLDestroyPixelFormat(pixelFormat);

    if (!currentContextHasDestinationAlpha()) {
        destroyCanvasInstance();
        throw missingDestinationAlpha(typeid(*this));
    }
}

void APICanvasPropertiesFullscreen::undoCapture() {
    CGDisplayShowCursor(native->display);
    releaseDisplay();
}

// The display goes back to the mode of the newest full-screen canvas still on it, or, after the
// last, to its own mode and out of the capture.
void APICanvasPropertiesFullscreen::releaseDisplay() {
    const auto change = displayModes.take(native->display, this);
    if (change.needed) CGDisplaySwitchToMode(native->display, change.state);
    if (change.toOwn) CGDisplayRelease(native->display);
}

void APICanvasPropertiesFullscreen::destroyCanvasInstance() {
    if (!opened) return;
    destroyGammaSettings();
    CGDisplayShowCursor(native->display);
    CGLSetCurrentContext(nullptr);
    CGLClearDrawable(native->context);
    CGLDestroyContext(native->context);
    native->context = nullptr;
    releaseDisplay();
    opened = false;
}

void APICanvasPropertiesFullscreen::flip() { CGLFlushDrawable(native->context); }

// The display's mode and bounds are read back at every flip. A canvas under a newer full-screen
// canvas of the program, which switched the display to its own mode, has nothing to check.
void APICanvasPropertiesFullscreen::checkDisplayMode() {
    if (!opened || displayModes.holder(native->display) != this) return;
    const ShownMode now = shownOn(native->display);
    if (now == native->shownMode && sameBounds(CGDisplayBounds(native->display), native->shownBounds)) return;
    throw displayModeChanged(typeid(*this), native->shownMode, now);
}

void APICanvasPropertiesFullscreen::waitRefresh() {
    CGDisplayWaitForBeamPositionOutsideLines(native->display, 1, height - 1);
    CGDisplayWaitForBeamPositionOutsideLines(native->display, 0, 1);
}

}  // namespace Stimora
