#include "CrtcModeSetting.h"

#include <algorithm>
#include <mutex>

#include "ServerGrab.h"
#include "X11ErrorTrap.h"

namespace {

// The screen's size before a switch first had to grow it, so that it shrinks back once the
// displays fit in it again.
std::mutex screenSizeLock;
bool screenWasGrown = false;
ScreenSize sizeBeforeGrowing;

// The screen must hold every display, the switched one in its new size.
void sizeNeeded(Display* x, RRCrtc switched, const ActiveDisplay& display, const ModeTiming& mode, int& width,
                int& height) {
    width = display.x + mode.width;
    height = display.y + mode.height;
    for (const ActiveDisplay& other : activeDisplays(x)) {
        if (other.crtc == switched) continue;
        width = std::max(width, other.x + other.width);
        height = std::max(height, other.y + other.height);
    }
}

ScreenSize grown(const ScreenSize& now, int width, int height) {
    int newWidth = std::max(now.width, width), newHeight = std::max(now.height, height);
    return {newWidth, newHeight, now.widthMM * newWidth / now.width, now.heightMM * newHeight / now.height};
}

bool isFree(Display* x, XRRScreenResources* resources, RRCrtc crtc) {
    XRRCrtcInfo* info = XRRGetCrtcInfo(x, resources, crtc);
    const bool free = info && info->mode == None && info->noutput == 0;
    if (info) XRRFreeCrtcInfo(info);
    return free;
}

// The CRTC that shows the display's output, else its own where that is free, else any that is
// free for the output; 0 when there is none.
RRCrtc crtcFor(Display* x, XRRScreenResources* resources, const ActiveDisplay& display) {
    XRROutputInfo* output = XRRGetOutputInfo(x, resources, display.id);
    if (!output) return 0;
    std::vector<RRCrtc> possible(output->crtcs, output->crtcs + output->ncrtc);
    RRCrtc crtc = output->crtc;
    XRRFreeOutputInfo(output);
    if (crtc != None) return crtc;
    if (std::find(possible.begin(), possible.end(), display.crtc) != possible.end() &&
        isFree(x, resources, display.crtc)) {
        return display.crtc;
    }
    for (RRCrtc candidate : possible) {
        if (isFree(x, resources, candidate)) return candidate;
    }
    return 0;
}

}  // namespace

ScreenSize screenSizeOf(Display* x) {
    Window root;
    int left, top;
    unsigned int width = 0, height = 0, border, depth;
    XGetGeometry(x, DefaultRootWindow(x), &root, &left, &top, &width, &height, &border, &depth);
    // Xlib's size in millimetres may be as stale as its size in pixels, but the two keep the
    // screen's pixels per millimetre, which RandR's clients keep when they resize it.
    int screen = DefaultScreen(x);
    return {static_cast<int>(width), static_cast<int>(height),
            static_cast<int>(static_cast<long>(DisplayWidthMM(x, screen)) * width / DisplayWidth(x, screen)),
            static_cast<int>(static_cast<long>(DisplayHeightMM(x, screen)) * height / DisplayHeight(x, screen))};
}

void setScreenSize(Display* x, const ScreenSize& size) {
    XRRSetScreenSize(x, DefaultRootWindow(x), size.width, size.height, size.widthMM, size.heightMM);
}

bool showMode(Display* x, const ActiveDisplay& display, const ModeTiming& mode) {
    std::lock_guard<std::mutex> hold(screenSizeLock);
    X11ErrorTrap trap(x);
    ServerGrab grab(x);
    forgetConfiguration(x);  // read under the grab, as no one else can change it
    bool switched = false;
    ScreenResources resources(x);
    if (RRCrtc crtc = resources.get() ? crtcFor(x, resources.get(), display) : 0) {
        int neededWidth, neededHeight;
        sizeNeeded(x, crtc, display, mode, neededWidth, neededHeight);
        ScreenSize before = screenSizeOf(x);
        bool mustGrow = neededWidth > before.width || neededHeight > before.height;
        if (mustGrow) setScreenSize(x, grown(before, neededWidth, neededHeight));
        ScreenResources grownResources(x);  // a grown screen has a configuration of its own
        std::vector<RROutput> outputs = display.outputs;
        Status status = grownResources.get()
                            ? XRRSetCrtcConfig(x, grownResources.get(), crtc, CurrentTime, display.x, display.y,
                                               mode.id, display.rotation, outputs.data(),
                                               static_cast<int>(outputs.size()))
                            : RRSetConfigFailed;
        switched = status == RRSetConfigSuccess && trap.firstError() == 0;
        if (!switched && mustGrow) {
            setScreenSize(x, before);
        } else if (switched && mustGrow && !screenWasGrown) {
            screenWasGrown = true;
            sizeBeforeGrowing = before;
        } else if (switched && screenWasGrown && neededWidth <= sizeBeforeGrowing.width &&
                   neededHeight <= sizeBeforeGrowing.height) {
            setScreenSize(x, sizeBeforeGrowing);
            screenWasGrown = false;
        }
    }
    forgetConfiguration(x);
    return switched;
}
