/*
 * Watches the X server through a connection of its own. `windowsIn` lists the children of the
 * root, or of a given window, with their geometry, override-redirect flag and viewability.
 * `windowsCovering` keeps only the mapped override-redirect root children whose rectangle matches
 * exactly, and `screenPixel` reads one pixel of the root.
 */
#include "XObserver.h"

#include <X11/Xutil.h>

// `XOpenDisplay(nullptr)` uses `DISPLAY`; `x_` can be null, which the destructor checks.
XObserver::XObserver() : x_(XOpenDisplay(nullptr)) {}

XObserver::~XObserver() {
    if (x_) XCloseDisplay(x_);
}

std::vector<WindowSeen> XObserver::windowsIn(Window parent) const {
    std::vector<WindowSeen> seen;
    Window root, itsParent, *children = nullptr;
    unsigned int count = 0;
    // Flushes and waits so that requests already sent are handled before the tree is read.
    XSync(x_, False);
    if (!XQueryTree(x_, parent ? parent : DefaultRootWindow(x_), &root, &itsParent, &children, &count)) return seen;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // A child that vanished between the tree query and this call is skipped.
        if (!XGetWindowAttributes(x_, children[i], &attributes)) continue;
        seen.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height,
                        attributes.override_redirect != 0, attributes.map_state == IsViewable});
    }
    if (children) XFree(children);
    return seen;
}

std::vector<WindowSeen> XObserver::windowsCovering(int left, int top, int width, int height) const {
    std::vector<WindowSeen> covering;
    for (const WindowSeen& window : windowsIn()) {
        if (window.mapped && window.overrideRedirect && window.left == left && window.top == top &&
            window.width == width && window.height == height) {
            covering.push_back(window);
        }
    }
    return covering;
}

uint32_t XObserver::screenPixel(int left, int top) const {
    XSync(x_, False);
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), left, top, 1, 1, AllPlanes, ZPixmap);
    // 0xFFFFFFFF cannot be a masked 24-bit pixel, so it marks a failed read.
    if (!image) return 0xFFFFFFFF;
    uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}
