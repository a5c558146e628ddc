/*
 * Carbon windows are implemented as override-redirect X windows on the creating thread's
 * connection. Each window belongs to one of two shared groups, plain or utility, and only the
 * utility group floats. liveWindows keeps every window in creation order. After a group change or
 * a show, restack raises the floating windows in that order and then every captured display's
 * capture window. DisposeWindow detaches AGL contexts, destroys the X window and drops the window
 * from liveWindows before freeing it.
 */
#include <X11/Xatom.h>

#include <algorithm>
#include <string>

#include "CarbonWindowObjects.h"
#include "DisplayCapture.h"
#include "RandRDisplays.h"
#include "X11Connection.h"

namespace {

// GetWindowGroupOfClass returns the addresses of these statics. Every window of a class therefore
// shares one group object, and groups are never freed.
OpaqueWindowGroupRef plainWindows = {kPlainWindowClass, false};
OpaqueWindowGroupRef utilityWindows = {kUtilityWindowClass, true};

// Every window not yet disposed, oldest first. Windows serve the main thread, as on the Mac.
std::vector<WindowRef> liveWindows;

// Floating windows go above the others, in the order they were made; the capture windows of
// captured displays go above them all, as the Mac's shield does.
void restack(Display* x) {
    // Each raise puts a window above all others, so raising in creation order leaves the newest
    // floating window on top.
    for (WindowRef window : liveWindows) {
        if (window->group->floating) XRaiseWindow(x, window->id);
    }
    // The displays are listed through the RandR connection, but the raises go out on x. X window
    // ids are valid on any connection to the same server.
    if (Display* displays = randrConnection()) {
        for (const ActiveDisplay& display : activeDisplays(displays)) {
            CaptureWindow capture = captureWindowOf(display.id);
            if (capture.window) XRaiseWindow(x, capture.window);
        }
    }
    // XSync makes the new stacking take effect on the server before the call returns.
    XSync(x, False);
}

std::string utf8Of(CFStringRef text) {
    // CFStringGetLength counts UTF-16 units, and each unit needs at most 4 UTF-8 bytes, plus 1 for
    // the terminator. For example, "é" has length 1, so room is 5, and it needs 2 bytes and a NUL.
    CFIndex room = CFStringGetLength(text) * 4 + 1;
    std::string bytes(static_cast<size_t>(room), '\0');
    // A failed conversion gives an empty title rather than part of one.
    if (!CFStringGetCString(text, &bytes[0], room, kCFStringEncodingUTF8)) return std::string();
    bytes.resize(bytes.find('\0'));
    return bytes;
}

}  // namespace

extern "C" {

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow) {
    if (!contentBounds || !outWindow) return paramErr;
    *outWindow = nullptr;
    WindowGroupRef group = GetWindowGroupOfClass(windowClass);
    if (!group) return errUnrecognizedWindowClass;
    // Any attribute other than no-shadow is refused. No-shadow is accepted, but nothing here acts
    // on it.
    if (attributes & ~static_cast<WindowAttributes>(kWindowNoShadowAttribute)) {
        return errUnsupportedWindowAttributesForClass;
    }
    // For example, bounds with left 20, top 10, right 220 and bottom 110 give a 200 x 100 window
    // at (20, 10).
    int width = contentBounds->right - contentBounds->left;
    int height = contentBounds->bottom - contentBounds->top;
    // Empty or inverted bounds are refused before they reach XCreateWindow, which rejects a zero
    // size.
    if (width <= 0 || height <= 0) return paramErr;
    Display* x = x11ForThisThread();
    if (!x) return windowManagerInternalErr;

    // Override-redirect: no window manager frames, moves or resizes it.
    XSetWindowAttributes settings = {};
    settings.override_redirect = True;
    settings.background_pixel = BlackPixel(x, DefaultScreen(x));
    Window id = XCreateWindow(x, DefaultRootWindow(x), contentBounds->left, contentBounds->top,
                              static_cast<unsigned int>(width), static_cast<unsigned int>(height), 0, CopyFromParent,
                              InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &settings);
    // XSync makes the window exist on the server before its id can be used by other connections.
    XSync(x, False);
    WindowRef window = new OpaqueWindowPtr{x, id, group, {nullptr}, {}};
    // The port points back to its window, which can only be set once the object's address is
    // known.
    window->port.window = window;
    // The window is recorded for restack but stays unmapped until ShowWindow.
    liveWindows.push_back(window);
    *outWindow = window;
    return noErr;
}

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title) {
    if (!window) return errInvalidWindowRef;
    if (!title) return paramErr;
    std::string name = utf8Of(title);
    XStoreName(window->x, window->id, name.c_str());
    // The title goes into both WM_NAME and _NET_WM_NAME as UTF8_STRING, so readers of either
    // property see it.
    XChangeProperty(window->x, window->id, XInternAtom(window->x, "_NET_WM_NAME", False),
                    XInternAtom(window->x, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    XFlush(window->x);
    return noErr;
}

WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass) {
    switch (windowClass) {
        case kPlainWindowClass: return &plainWindows;
        case kUtilityWindowClass: return &utilityWindows;
        default: return nullptr;
    }
}

OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group) {
    if (!window) return errInvalidWindowRef;
    if (!group) return windowGroupInvalidErr;
    window->group = group;
    // Restacking is needed because a window that moved into the utility group must now rise above
    // the plain ones.
    restack(window->x);
    return noErr;
}

void ShowWindow(WindowRef window) {
    if (!window) return;
    // XMapRaised puts the window above everything, and restack then puts the floating and capture
    // windows back above it.
    XMapRaised(window->x, window->id);
    restack(window->x);
}

void DisposeWindow(WindowRef window) {
    if (!window) return;
    // Contexts are detached first, so that no AGL context keeps the destroyed X window as its
    // drawable.
    detachDrawingContexts(window);
    XDestroyWindow(window->x, window->id);
    XSync(window->x, False);
    // The window leaves liveWindows before it is deleted, so restack never touches a freed window.
    liveWindows.erase(std::remove(liveWindows.begin(), liveWindows.end(), window), liveWindows.end());
    delete window;
}

// The port is stored inside the window, so the returned pointer is valid only until DisposeWindow.
CGrafPtr GetWindowPort(WindowRef window) { return window ? &window->port : nullptr; }

}  // extern "C"
