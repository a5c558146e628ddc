#include <OpenGL/gl.h>

#include "APICanvasPropertiesNative.h"
#include "DisplayModeRate.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

namespace {

// Masks, text and blends work through destination alpha: a context without it would draw
// wrong pictures.
const GLint neededAlphaBits = 8;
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

void APICanvasPropertiesFullscreen::generateCanvasInstance(const void* mode, unsigned display) {
    native->display = display;
    native->savedMode = CGDisplayCurrentMode(display);
    CGDisplayCapture(display);
    CGDisplaySwitchToMode(display, static_cast<CFDictionaryRef>(mode));
    CGDisplayHideCursor(display);
    readDisplayMetrics(display);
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

    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    if (alphaBits < neededAlphaBits) {
        destroyCanvasInstance();
        throw Exception(typeid(*this), "API ERROR",
                        "API Error (the OpenGL context has fewer than 8 bits of destination alpha).");
    }
}

void APICanvasPropertiesFullscreen::undoCapture() {
    CGDisplayShowCursor(native->display);
    releaseDisplay();
}

void APICanvasPropertiesFullscreen::releaseDisplay() {
    CGDisplaySwitchToMode(native->display, native->savedMode);
    CGDisplayRelease(native->display);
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

void APICanvasPropertiesFullscreen::waitRefresh() {
    CGDisplayWaitForBeamPositionOutsideLines(native->display, 1, height - 1);
    CGDisplayWaitForBeamPositionOutsideLines(native->display, 0, 1);
}

APICanvasPropertiesWindow::APICanvasPropertiesWindow(int, int, const Display&) {
    throw Exception(typeid(APICanvasPropertiesWindow), "API Error", "A windowed canvas is not available on the Mac.");
}

APICanvasPropertiesWindow::APICanvasPropertiesWindow(int, int, int, int) {
    throw Exception(typeid(APICanvasPropertiesWindow), "API Error", "A windowed canvas is not available on the Mac.");
}

void APICanvasPropertiesWindow::flip() {}
void APICanvasPropertiesWindow::waitRefresh() {}

}  // namespace Stimora
