/*
 * Captures displays by covering each one with a black override-redirect window on the RandR
 * connection. The captures map, guarded by captureLock, holds each capture's window and blank
 * cursor. One hide count, shared by all displays, decides the cursor over every capture window.
 * captureWindowOf and fitCaptureWindow let other code find a capture window and fit it, with its
 * child windows, to a display's new place. A release hands the displays back through HeldDisplays
 * before the window is destroyed.
 */
#include <X11/Xatom.h>

#include <map>
#include <mutex>

#include "DisplayCapture.h"
#include "DisplayGiveBack.h"
#include "HeldDisplays.h"
#include "RandRDisplays.h"

namespace {

struct Capture {
    Display* x;
    Window window;
    Cursor blankCursor;
};

std::mutex captureLock;
// Holds at most one capture for each display id.
std::map<CGDirectDisplayID, Capture> captures;
int cursorHideCount = 0;  // one count for every display, as the Mac keeps it

// A 1×1 bitmap of zero bits serves as both source and mask, so the cursor draws nothing.
Cursor makeBlankCursor(Display* x, Window window) {
    char noBits[1] = {0};
    Pixmap empty = XCreateBitmapFromData(x, window, noBits, 1, 1);
    XColor black = {};
    Cursor cursor = XCreatePixmapCursor(x, empty, empty, &black, &black, 0, 0);
    XFreePixmap(x, empty);
    return cursor;
}

void showCursorOver(const Capture& capture) {
    // Any positive count hides the cursor; nesting two hides needs two shows.
    if (cursorHideCount > 0) {
        XDefineCursor(capture.x, capture.window, capture.blankCursor);
    } else {
        XUndefineCursor(capture.x, capture.window);
    }
    XFlush(capture.x);
}

// The displays come back as the capture found them before its window goes, so that no other
// program takes them for its own in between.
void destroy(const Capture& capture) {
    HeldDisplays::releaseCapture(capture.x, capture.window);
    XDestroyWindow(capture.x, capture.window);
    XFreeCursor(capture.x, capture.blankCursor);
    XSync(capture.x, False);
}

// A compositing window manager would otherwise draw the picture again in its own frame, a
// frame late and on its own schedule.
void askToBypassCompositor(Display* x, Window window) {
    long bypass = 1;
    XChangeProperty(x, window, XInternAtom(x, "_NET_WM_BYPASS_COMPOSITOR", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&bypass), 1);
}

}  // namespace

// Gives {nullptr, 0} when the display is not captured.
CaptureWindow captureWindowOf(CGDirectDisplayID display) {
    std::lock_guard<std::mutex> hold(captureLock);
    auto found = captures.find(display);
    if (found == captures.end()) return {nullptr, 0};
    return {found->second.x, found->second.window};
}

void fitCaptureWindow(CGDirectDisplayID display, int left, int top, int width, int height) {
    std::lock_guard<std::mutex> hold(captureLock);
    auto found = captures.find(display);
    if (found == captures.end()) return;
    Display* x = found->second.x;
    XMoveResizeWindow(x, found->second.window, left, top, width, height);
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x, found->second.window, &root, &parent, &children, &count)) {
        // Child windows, such as a GL drawable, are kept filling the capture window from its own
        // origin.
        for (unsigned int i = 0; i < count; ++i) XMoveResizeWindow(x, children[i], 0, 0, width, height);
        if (children) XFree(children);
    }
    XSync(x, False);
}

extern "C" {

CGError CGDisplayCapture(CGDirectDisplayID id) {
    Display* x = randrConnection();
    if (!x) return kCGErrorCannotComplete;
    ActiveDisplay display;
    // The display is looked up before taking the lock; a display captured a second time succeeds
    // without a new window.
    if (!findActiveDisplay(x, id, display)) return kCGErrorIllegalArgument;
    std::lock_guard<std::mutex> hold(captureLock);
    if (captures.count(id)) return kCGErrorSuccess;

    XSetWindowAttributes attributes = {};
    // Override-redirect keeps the window manager from framing or moving the window.
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(x, DefaultScreen(x));
    Window window = XCreateWindow(x, DefaultRootWindow(x), display.x, display.y, display.width, display.height, 0,
                                  CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel,
                                  &attributes);
    askToBypassCompositor(x, window);
    // The window is marked and held before it is mapped, so the displays are held from its first
    // appearance.
    DisplayGiveBack::markCapture(x, window, id);
    HeldDisplays::holdCapture(x, window);
    Capture capture = {x, window, makeBlankCursor(x, window)};
    // The cursor is set before mapping, so a hidden cursor never shows over the new window.
    showCursorOver(capture);
    XMapRaised(x, window);
    XSync(x, False);
    captures[id] = capture;
    return kCGErrorSuccess;
}

// An id that is not captured still succeeds.
CGError CGDisplayRelease(CGDirectDisplayID id) {
    std::lock_guard<std::mutex> hold(captureLock);
    auto found = captures.find(id);
    if (found != captures.end()) {
        destroy(found->second);
        captures.erase(found);
    }
    return kCGErrorSuccess;
}

CGError CGReleaseAllDisplays(void) {
    std::lock_guard<std::mutex> hold(captureLock);
    for (const auto& entry : captures) destroy(entry.second);
    captures.clear();
    return kCGErrorSuccess;
}

// The display is ignored: the count is global and applies to every capture window.
CGError CGDisplayHideCursor(CGDirectDisplayID) {
    std::lock_guard<std::mutex> hold(captureLock);
    ++cursorHideCount;
    for (const auto& entry : captures) showCursorOver(entry.second);
    return kCGErrorSuccess;
}

CGError CGDisplayShowCursor(CGDirectDisplayID) {
    std::lock_guard<std::mutex> hold(captureLock);
    // The count never drops below zero, so extra shows do nothing.
    if (cursorHideCount > 0) --cursorHideCount;
    for (const auto& entry : captures) showCursorOver(entry.second);
    return kCGErrorSuccess;
}

}  // extern "C"
