#include <algorithm>
#include <mutex>

#include "DisplayCapture.h"
#include "DisplayModeDictionaries.h"
#include "RandRDisplays.h"
#include "X11ErrorTrap.h"

namespace {

struct ScreenSize {
    int width, height, widthMM, heightMM;
};

// The screen's size before a switch first had to grow it, so that it shrinks back once the
// displays fit in it again.
std::mutex screenSizeLock;
bool screenWasGrown = false;
ScreenSize sizeBeforeGrowing;

ScreenSize currentScreenSize(Display* x) {
    int screen = DefaultScreen(x);
    return {DisplayWidth(x, screen), DisplayHeight(x, screen), DisplayWidthMM(x, screen), DisplayHeightMM(x, screen)};
}

// The screen must hold every display, the switched one in its new size.
void sizeNeeded(Display* x, const ActiveDisplay& switched, const ModeTiming& mode, int& width, int& height) {
    width = switched.x + mode.width;
    height = switched.y + mode.height;
    for (const ActiveDisplay& other : activeDisplays(x)) {
        if (other.crtc == switched.crtc) continue;
        width = std::max(width, other.x + other.width);
        height = std::max(height, other.y + other.height);
    }
}

void setScreenSize(Display* x, const ScreenSize& size) {
    XRRSetScreenSize(x, DefaultRootWindow(x), size.width, size.height, size.widthMM, size.heightMM);
}

// Keeps the screen's pixels per millimetre.
ScreenSize grown(const ScreenSize& now, int width, int height) {
    int newWidth = std::max(now.width, width), newHeight = std::max(now.height, height);
    return {newWidth, newHeight, now.widthMM * newWidth / now.width, now.heightMM * newHeight / now.height};
}

bool setCrtcMode(Display* x, const ActiveDisplay& display, const ModeTiming& mode) {
    std::lock_guard<std::mutex> hold(screenSizeLock);
    int neededWidth, neededHeight;
    sizeNeeded(x, display, mode, neededWidth, neededHeight);
    ScreenSize before = currentScreenSize(x);
    bool mustGrow = neededWidth > before.width || neededHeight > before.height;

    X11ErrorTrap trap(x);
    XGrabServer(x);  // other clients see the old configuration or the new one, nothing between
    if (mustGrow) setScreenSize(x, grown(before, neededWidth, neededHeight));
    Status status;
    {
        ScreenResources resources(x);
        std::vector<RROutput> outputs = display.outputs;
        status = resources.get() ? XRRSetCrtcConfig(x, resources.get(), display.crtc, CurrentTime, display.x,
                                                    display.y, mode.id, display.rotation, outputs.data(),
                                                    static_cast<int>(outputs.size()))
                                 : RRSetConfigFailed;
    }
    bool switched = status == RRSetConfigSuccess && trap.firstError() == 0;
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
    XUngrabServer(x);
    return switched;
}

}  // namespace

extern "C" CGError CGDisplaySwitchToMode(CGDirectDisplayID id, CFDictionaryRef mode) {
    CGDirectDisplayID modeDisplay;
    ModeTiming timing;
    if (!mode || !modeOfDictionary(mode, modeDisplay, timing) || modeDisplay != id) return kCGErrorIllegalArgument;
    Display* x = randrConnection();
    if (!x) return kCGErrorCannotComplete;
    ActiveDisplay display;
    if (!findActiveDisplay(x, id, display)) return kCGErrorIllegalArgument;
    if (display.mode == timing.id) return kCGErrorSuccess;
    if (!setCrtcMode(x, display, timing)) return kCGErrorFailure;
    if (findActiveDisplay(x, id, display)) fitCaptureWindow(id, display.x, display.y, display.width, display.height);
    return kCGErrorSuccess;
}
