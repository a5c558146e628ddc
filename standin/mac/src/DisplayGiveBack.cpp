#include "DisplayGiveBack.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <sstream>

#include "DisplayReport.h"
#include "EvenSamples.h"
#include "HandedOver.h"
#include "ServerGrab.h"
#include "X11ErrorTrap.h"

namespace {

using DisplayReport::nameOf;
using DisplayReport::say;

// For example, 1024 x 768 at 60 Hz; the rate is left out when it is not positive.
std::string describe(const ModeTiming& mode) {
    std::ostringstream text;
    text << mode.width << " x " << mode.height;
    if (mode.refreshRate > 0) text << " at " << mode.refreshRate << " Hz";
    return text.str();
}

// Passing False to XInternAtom creates the atom when missing, so every connection gets the same
// one.
Atom captureAtom(Display* x) { return XInternAtom(x, "STIMORA_STANDIN_CAPTURE", False); }

bool isCaptureWindow(Display* x, Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // Only the presence of a CARDINAL property counts; its value is not read.
    const bool marked = XGetWindowProperty(x, window, captureAtom(x), 0, 1, False, XA_CARDINAL, &type, &format,
                                           &count, &after, &data) == Success &&
                        type == XA_CARDINAL;
    if (data) XFree(data);
    return marked;
}

// A marked window that is not among the process's own, the ones the record has.
bool capturedByAnother(Display* x, const DisplayRecord& record, const std::string& server) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    // A window can be destroyed between XQueryTree and the property read, and the trap absorbs the
    // resulting error.
    X11ErrorTrap trap(x);  // a window may go while it is looked at
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            // Only this process's capture windows on the same server are excluded.
            const bool ours = std::any_of(record.captures.begin(), record.captures.end(), [&](const HeldCapture& held) {
                return held.server == server && held.window == children[i];
            });
            found = !ours && isCaptureWindow(x, children[i]);
        }
        if (children) XFree(children);
    }
    return found;
}

// When the server's displays were last configured, as RandR tells it.
Time lastConfigured(Display* x) {
    // RandR's timestamp changes with every configuration. CurrentTime stands for unknown when the
    // resources cannot be read.
    const ScreenResources resources(x);
    return resources.get() ? resources.get()->timestamp : CurrentTime;
}

Atom givenBackAtom(Display* x) { return XInternAtom(x, "STIMORA_STANDIN_GIVEN_BACK", False); }

// Marks the server's configuration as one that a program of the stand-in gave back: until the
// displays are configured again, the mark and the server's time of the last configuration agree.
void markGivenBack(Display* x) {
    // Xlib takes format-32 property data as longs, hence the long.
    long value = static_cast<long>(lastConfigured(x));
    XChangeProperty(x, DefaultRootWindow(x), givenBackAtom(x), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&value), 1);
}

bool lastConfiguredByGiveBack(Display* x) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Time marked = CurrentTime;
    if (XGetWindowProperty(x, DefaultRootWindow(x), givenBackAtom(x), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_CARDINAL && count == 1) {
        marked = static_cast<Time>(*reinterpret_cast<long*>(data));
    }
    if (data) XFree(data);
    // The mark counts only when known and equal to the latest configuration time; any later
    // reconfiguration breaks the match.
    return marked != CurrentTime && marked == lastConfigured(x);
}

void showOwnMode(Display* x, const HeldMode& held) {
    const ActiveDisplay& own = held.own;
    size_t current;
    const std::vector<ModeTiming> modes = modesOf(x, own, current);
    auto mode = std::find_if(modes.begin(), modes.end(), [&](const ModeTiming& each) { return each.id == own.mode; });
    const std::string name = nameOf(held.server, own.id);
    // Failures are only reported, so the give-back goes on with the other displays.
    if (mode == modes.end()) {
        say(name + " could not be given back its own mode: the server no longer has it");
    } else if (!showMode(x, own, *mode)) {
        say(name + " could not be given back its own mode, " + describe(*mode) + ": the server refused it");
    }
}

}  // namespace

namespace DisplayGiveBack {

CrtcRamp rampOn(Display* x, RRCrtc crtc) {
    CrtcRamp ramp;
    // A display without gamma gives empty channels, and such a ramp never equals a held one.
    if (XRRCrtcGamma* gamma = XRRGetCrtcGamma(x, crtc)) {
        ramp.red.assign(gamma->red, gamma->red + gamma->size);
        ramp.green.assign(gamma->green, gamma->green + gamma->size);
        ramp.blue.assign(gamma->blue, gamma->blue + gamma->size);
        XRRFreeGamma(gamma);
    }
    return ramp;
}

void markCapture(Display* x, Window window, CGDirectDisplayID display) {
    // The display id is stored so the window is found by capturedByAnother.
    long value = display;
    XChangeProperty(x, window, captureAtom(x), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&value), 1);
}

Holding holdingOf(Display* x, const DisplayRecord& record, const std::string& server, bool processGone) {
    // The check for another program's give-back applies only once the process has gone.
    return Holding{record.capturing(server), capturedByAnother(x, record, server),
                   processGone && lastConfiguredByGiveBack(x)};
}

bool giveModeBack(Display* x, HeldMode& held, const Holding& holding) {
    ServerGrab grab(x);
    // Reading under the grab keeps the check and the change below atomic for other clients.
    forgetConfiguration(x);  // read under the grab, as no one else can change it
    ActiveDisplay shown;
    const bool on = findActiveDisplay(x, held.own.id, shown);
    const bool showsSet = on && placementOf(shown) == held.set;
    const bool showsOwn = on && placementOf(shown) == placementOf(held.own);
    // Showing its own placement rather than the set one means someone already restored it.
    if (showsOwn && !showsSet) return false;  // given back already, by whoever changed it since
    if (!showsSet && holding.givenBackByAnother) return false;
    // Another program's capture, or a changed display this process no longer captures, is left
    // untouched. The entry is handed over only when it actually changed something.
    if (holding.anotherCaptured || (!showsSet && !holding.captured)) {
        if (!showsSet) {
            say(nameOf(held.server, held.own.id) +
                   " is left as another program set it: it no longer shows the mode this program put on it");
        }
        if (!(held.set == placementOf(held.own))) HandedOver::mode(x, held);
        return false;
    }
    // The own state restored below is the one HandedOver::beneath returns, which may differ from
    // the recorded one.
    held = HandedOver::beneath(x, held);
    // showMode also switches a display that is off back on.
    if (!on || !(placementOf(shown) == placementOf(held.own))) {
        showOwnMode(x, held);
        // The mark keeps later give-backs from other programs from undoing this one.
        markGivenBack(x);
    }
    // set now follows what is shown, for the caller's check below.
    if (findActiveDisplay(x, held.own.id, shown)) held.set = placementOf(shown);
    return true;
}

void giveScreenBack(Display* x, const ScreenSize& own) {
    const ScreenSize now = screenSizeOf(x);
    if (now.width == own.width && now.height == own.height) return;
    for (const ActiveDisplay& display : activeDisplays(x)) {
        // The screen shrinks only if every display fits. For example, with an own size of 1920 x
        // 1080, a display at x 1920 and 1280 wide ends at 3200, so the screen stays grown.
        if (display.x + display.width > own.width || display.y + display.height > own.height) return;
    }
    X11ErrorTrap trap(x);
    setScreenSize(x, own);
    if (trap.firstError() != 0) {
        say("the X server " + std::string(DisplayString(x)) + " could not be given back its own size, " +
               std::to_string(own.width) + " x " + std::to_string(own.height));
    }
}

// The earliest record has the screen from before any switch.
void giveModesBack(Display* x, const DisplayRecord& record, const std::string& server, bool processGone) {
    ServerGrab grab(x);
    const Holding holding = holdingOf(x, record, server, processGone);
    bool screenKnown = false;
    ScreenSize screen{};
    // Each entry is copied because giveModeBack rewrites it while the record stays const.
    for (HeldMode held : record.modes) {
        if (held.server != server) continue;
        // Only the first entry given back supplies the screen size.
        if (giveModeBack(x, held, holding) && !screenKnown) {
            screen = held.screen;
            screenKnown = true;
        }
    }
    if (screenKnown) giveScreenBack(x, screen);
}

void giveRampBack(Display* x, const HeldRamp& held) {
    ServerGrab grab(x);
    const std::string name = nameOf(held.server, held.display);
    ActiveDisplay shown;
    // The size is 0 when the display is inactive or its CRTC has no ramp.
    const int size = findActiveDisplay(x, held.display, shown) ? XRRGetCrtcGammaSize(x, shown.crtc) : 0;
    if (size <= 0 || held.own.red.empty()) {
        say(name + " could not be given back its own gamma ramp: it shows on no CRTC with a ramp");
        return;
    }
    const CrtcRamp now = rampOn(x, shown.crtc);
    if (now == held.own) return;  // given back already, by whoever changed it since
    // A ramp that differs from both the own and the set ramp was changed by someone else.
    if (!(now == held.set)) {
        say(name + " is left as another program set it: its gamma ramp is no longer the one this program loaded");
        HandedOver::ramp(x, held);
        return;
    }
    const CrtcRamp own = HandedOver::beneath(x, held).own;
    const uint32_t ownSize = static_cast<uint32_t>(own.red.size());
    XRRCrtcGamma* ramp = XRRAllocGamma(size);
    const std::vector<unsigned short>* channelsOwn[3] = {&own.red, &own.green, &own.blue};
    unsigned short* channels[3] = {ramp->red, ramp->green, ramp->blue};
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < size; ++i) {
            // The own ramp is resampled to the CRTC's current size. For example, with 256 own
            // entries and a size of 1024, entry i reads position i/1023 of the 256 samples; a size
            // of 1 reads position 0.
            const double position = size > 1 ? static_cast<double>(i) / (size - 1) : 0.0;
            channels[channel][i] =
                static_cast<unsigned short>(interpolated(channelsOwn[channel]->data(), ownSize, position) + 0.5);
        }
    }
    X11ErrorTrap trap(x);
    XRRSetCrtcGamma(x, shown.crtc, ramp);
    if (trap.firstError() != 0) say(name + " could not be given back its own gamma ramp: the server refused it");
    XRRFreeGamma(ramp);
}

}  // namespace DisplayGiveBack
