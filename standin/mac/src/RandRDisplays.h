#pragma once
// The displays as RandR 1.2 sees them: each active CRTC is one display, named by its output.
#include <CoreGraphics/CGDirectDisplay.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <vector>

#include "DisplayModeMatch.h"

struct ActiveDisplay {
    CGDirectDisplayID id;  // the primary output when it is among the CRTC's outputs, else the first
    RRCrtc crtc;
    RRMode mode;
    Rotation rotation;
    int x;
    int y;
    int width;   // as shown, after rotation
    int height;
    std::vector<RROutput> outputs;
};

// The current configuration, without making the server probe its outputs again.
class ScreenResources {
public:
    explicit ScreenResources(Display* x);
    ~ScreenResources();
    ScreenResources(const ScreenResources&) = delete;
    ScreenResources& operator=(const ScreenResources&) = delete;
    XRRScreenResources* get() const { return resources_; }

private:
    XRRScreenResources* resources_;
};

// The calling thread's connection when its server has RandR 1.2 or later, else null.
Display* randrConnection();

// The main display first, then the others in the server's CRTC order.
std::vector<ActiveDisplay> activeDisplays(Display* x);
bool findActiveDisplay(Display* x, CGDirectDisplayID id, ActiveDisplay& found);

// What the server has for every pixel of the screen's depth: 32 for depth 24.
int bitsPerPixelOf(Display* x);

double refreshRateOf(const XRRModeInfo& mode);

// The modes of the display's output, sized as the display's rotation shows them, and the index
// of the current one among them. Empty when the server no longer knows the display.
std::vector<ModeTiming> modesOf(Display* x, const ActiveDisplay& display, size_t& currentIndex);
