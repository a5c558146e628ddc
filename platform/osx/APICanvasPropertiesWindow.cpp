#include <AGL/agl.h>
#include <Carbon/Carbon.h>

#include <algorithm>

#include "APICanvasPropertiesNative.h"
#include "DestinationAlpha.h"
#include "DisplayModeRate.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Display.h"

namespace Stimora {

struct APICanvasPropertiesWindow::WindowNative {
    WindowRef window = nullptr;
    AGLContext context = nullptr;
};

namespace {

// The buffers of the full-screen canvas: double-buffered RGBA with destination alpha, and the
// auxiliary buffers that image uploads pass through.
const GLint pixelFormatAttributes[] = {AGL_RGBA,      AGL_DOUBLEBUFFER, AGL_RED_SIZE,   8, AGL_GREEN_SIZE, 8,
                                       AGL_BLUE_SIZE, 8,                AGL_ALPHA_SIZE, 8, AGL_AUX_BUFFERS, 2,
                                       AGL_NONE};

void throwWindowFailure() {
    throw Exception(typeid(APICanvasPropertiesWindow), "API ERROR", "Failed to regist main window.");
}

void throwContextFailure() {
    throw Exception(typeid(APICanvasPropertiesWindow), "API ERROR", "API Error (Failed to set OpenGL context).");
}

}  // namespace

APICanvasPropertiesWindow::APICanvasPropertiesWindow(int width, int height, const Display& display)
    : windowNative(new WindowNative), globalLeft(0), globalTop(0) {
    openWindow(static_cast<int>(display.area.getLeft() + 10), static_cast<int>(display.area.getTop() + 10), width,
               height);
}

APICanvasPropertiesWindow::APICanvasPropertiesWindow(int left, int top, int width, int height)
    : windowNative(new WindowNative), globalLeft(0), globalTop(0) {
    openWindow(left, top, width, height);
}

APICanvasPropertiesWindow::~APICanvasPropertiesWindow() {
    closeWindow();
    delete windowNative;
}

// A failure part-way gives back the window and the context already made, so that a canvas that
// could not open leaves nothing on the screen.
void APICanvasPropertiesWindow::openWindow(int left, int top, int width, int height) {
    globalLeft = left;
    globalTop = top;
    this->width = width;
    this->height = height;
    readDisplayMetrics();
    try {
        createWindow(left, top, width, height);
        createContext();
    } catch (...) {
        closeWindow();
        delete windowNative;
        throw;
    }
}

// A window takes the depth and rate of the display it stands on, as the screen has them now.
void APICanvasPropertiesWindow::readDisplayMetrics() {
    native->display = CGMainDisplayID();
    colorDepth = static_cast<int>(CGDisplayBitsPerPixel(native->display));
    refreshRate = refreshRateOf(CGDisplayCurrentMode(native->display));
}

// A plain window has no frame, so its content is the whole window at the place given. It
// floats with the utility windows, above the windows of every application.
void APICanvasPropertiesWindow::createWindow(int left, int top, int width, int height) {
    Rect bounds;
    bounds.left = static_cast<short>(left);
    bounds.top = static_cast<short>(top);
    bounds.right = static_cast<short>(left + width);
    bounds.bottom = static_cast<short>(top + height);
    if (CreateNewWindow(kPlainWindowClass, kWindowNoShadowAttribute, &bounds, &windowNative->window) != noErr) {
        throwWindowFailure();
    }
    CFStringRef title = CFStringCreateWithCString(kCFAllocatorDefault, "Stimora Window", kCFStringEncodingUTF8);
    SetWindowTitleWithCFString(windowNative->window, title);
    CFRelease(title);
    SetWindowGroup(windowNative->window, GetWindowGroupOfClass(kUtilityWindowClass));
    ShowWindow(windowNative->window);
}

void APICanvasPropertiesWindow::createContext() {
    AGLPixelFormat pixelFormat = aglChoosePixelFormat(nullptr, 0, pixelFormatAttributes);
    if (!pixelFormat) {
        throw Exception(typeid(APICanvasPropertiesWindow), "API ERROR", "API Error (Failed to set pixel format).");
    }
    windowNative->context = aglCreateContext(pixelFormat, nullptr);
    aglDestroyPixelFormat(pixelFormat);
    if (!windowNative->context) throwContextFailure();
    aglGetCGLContext(windowNative->context, reinterpret_cast<void**>(&native->context));
    if (!aglSetDrawable(windowNative->context, GetWindowPort(windowNative->window)) ||
        !aglSetCurrentContext(windowNative->context)) {
        throwContextFailure();
    }
    const GLint swapInterval = 1;
    vsyncAvailable = aglSetInteger(windowNative->context, AGL_SWAP_INTERVAL, &swapInterval) == GL_TRUE;
    opened = true;
    if (!currentContextHasDestinationAlpha()) throw missingDestinationAlpha(typeid(APICanvasPropertiesWindow));
}

// Gives back whatever exists of the canvas: the display's gamma, then the context, then the
// window.
void APICanvasPropertiesWindow::closeWindow() {
    destroyGammaSettings();
    if (windowNative->context) {
        aglSetCurrentContext(nullptr);
        aglSetDrawable(windowNative->context, nullptr);
        aglDestroyContext(windowNative->context);
        windowNative->context = nullptr;
        native->context = nullptr;
    }
    if (windowNative->window) {
        DisposeWindow(windowNative->window);
        windowNative->window = nullptr;
    }
    opened = false;
}

void APICanvasPropertiesWindow::flip() { aglSwapBuffers(windowNative->context); }

// The display that holds the window's centre, in the mode it shows now: a window takes its
// depth and rate from the main display, which need not be the one it is on.
double APICanvasPropertiesWindow::displayRefreshRate() const {
    const double x = globalLeft + width / 2.0, y = globalTop + height / 2.0;
    CGDirectDisplayID displays[16];
    uint32_t count = 0;
    if (CGGetActiveDisplayList(16, displays, &count) != kCGErrorSuccess) return 0;
    for (uint32_t i = 0; i < count; ++i) {
        const CGRect bounds = CGDisplayBounds(displays[i]);
        if (x >= bounds.origin.x && x < bounds.origin.x + bounds.size.width && y >= bounds.origin.y &&
            y < bounds.origin.y + bounds.size.height) {
            return refreshRateOf(CGDisplayCurrentMode(displays[i]));
        }
    }
    return 0;
}

// Only the window's own rows need the beam away from them; rows above the display are none.
void APICanvasPropertiesWindow::waitRefresh() {
    CGRect display = CGDisplayBounds(native->display);
    int firstRow = globalTop - static_cast<int>(display.origin.y);
    CGDisplayWaitForBeamPositionOutsideLines(native->display, std::max(firstRow, 0),
                                             std::max(firstRow + height - 1, 0));
}

}  // namespace Stimora
