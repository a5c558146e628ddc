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

// What these answer is the configuration that RandR last told the connection of (see
// RandRDisplays.cpp), read from the server only after a notification; references and pointers
// into it stay valid until the connection's next question. They allocate nothing while the
// configuration stays, since a canvas asks of its display at every frame.

// The main display first, then the others in the server's CRTC order.
const std::vector<ActiveDisplay>& activeDisplays(Display* x);
// The next question reads the configuration from the server, as a change of it by this
// connection needs: the server's notification of the change may not have arrived yet.
void forgetConfiguration(Display* x);
// The display if it is active, else null; and the same as a copy.
const ActiveDisplay* activeDisplay(Display* x, CGDirectDisplayID id);
bool findActiveDisplay(Display* x, CGDirectDisplayID id, ActiveDisplay& found);

// What the server has for every pixel of the screen's depth: 32 for depth 24.
int bitsPerPixelOf(Display* x);

double refreshRateOf(const XRRModeInfo& mode);

// The modes of the display's output, sized as the display's rotation shows them, and the index
// of the current one among them. Empty when the server no longer knows the display.
const std::vector<ModeTiming>& modesOf(Display* x, const ActiveDisplay& display, size_t& currentIndex);
