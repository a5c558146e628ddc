#pragma once
// A client of its own on the X server, to see from outside what the stand-in did: which windows
// are there, what the screen shows, what ramp a CRTC has.
#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

struct WindowSeen {
    Window id;
    int left, top, width, height;
    bool overrideRedirect;
    bool mapped;
};

class XObserver {
public:
    XObserver();
    ~XObserver();
    XObserver(const XObserver&) = delete;
    XObserver& operator=(const XObserver&) = delete;

    Display* x() const { return x_; }
    // Children of the window (the root when 0), bottom of the stacking order first.
    std::vector<WindowSeen> windowsIn(Window parent = 0) const;
    // The mapped override-redirect windows at the root that cover the area exactly.
    std::vector<WindowSeen> windowsCovering(int left, int top, int width, int height) const;
    // The colour shown at a screen position, as 0xRRGGBB.
    uint32_t screenPixel(int left, int top) const;

private:
    Display* x_;
};
