/*
 * Keeps the process's display record behind one lock and turns each change into a record line
 * through change, which applies it and tells the watcher, starting a new watcher with the whole
 * record when telling fails. A mode switch goes holdMode before it and modeShown after it, and a
 * ramp load goes holdRamp then rampShown. givesModeBack and givesRampBack catch a request for the
 * display's own state and give it back through DisplayGiveBack. A capture holds each display of
 * its server until the last capture there ends. A forked child starts with an empty record.
 */
#include "HeldDisplays.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "DisplayGiveBack.h"
#include "DisplayWatcher.h"
#include "ServerGrab.h"

namespace {

// Every entry point takes this lock. It is also held across fork, so a child never copies a record
// that is halfway through a change.
std::mutex recordLock;
// Never destroyed: code that runs as the process exits may still change a display.
DisplayRecord& record = *new DisplayRecord;

// Records are keyed by the display string, so two connections with the same string share their
// records.
std::string serverOf(Display* x) { return DisplayString(x); }

// A child forked from the process starts with no record and no watcher of its own: what the
// parent changed, the parent's watcher gives back.
void lockForFork() { recordLock.lock(); }
void unlockAfterFork() { recordLock.unlock(); }
// Runs in the child while lockForFork's lock is still taken, so the record is reset before
// anything else can reach it.
void startChildAfterFork() {
    record = DisplayRecord();
    DisplayWatcher::forget();
    recordLock.unlock();
}

// The record changes by the line, and the watcher is told it; a watcher that is gone (or none
// yet) is replaced by one told the whole record.
void change(const std::string& line) {
    // Registered once, on the first change. The callers already hold recordLock here.
    static const bool forkHandled = pthread_atfork(lockForFork, unlockAfterFork, startChildAfterFork) == 0;
    (void)forkHandled;
    record.apply(line);
    // A record left empty needs no watcher. Otherwise a failed send means there is none or it is
    // gone, and start tells the new one everything, this line included.
    if (DisplayWatcher::send(line) || record.empty()) return;
    DisplayWatcher::start(record);
}

using DisplayGiveBack::rampOn;

// Half a step of an 8-bit ramp: a ramp that close to the display's own shows the same picture.
bool closeTo(const CrtcRamp& own, const XRRCrtcGamma* ramp) {
    // A ramp of another size is never close.
    const size_t size = static_cast<size_t>(ramp->size);
    if (own.red.size() != size) return false;
    const unsigned short* channels[3] = {ramp->red, ramp->green, ramp->blue};
    const std::vector<unsigned short>* owns[3] = {&own.red, &own.green, &own.blue};
    for (int channel = 0; channel < 3; ++channel) {
        for (size_t i = 0; i < size; ++i) {
            // 128 out of 65535 is half of one 8-bit step of 257. For example, own 32896 against
            // 33000 differs by 104 and is close, while against 33100 it differs by 204 and is not.
            if (std::abs(channels[channel][i] - (*owns[channel])[i]) > 128) return false;
        }
    }
    return true;
}

}  // namespace

namespace HeldDisplays {

void holdMode(Display* x, const ActiveDisplay& shown) {
    std::lock_guard<std::mutex> hold(recordLock);
    // A display already held keeps its first own state, so repeated switches still give back the
    // state from before the first one.
    if (record.mode(serverOf(x), shown.id)) return;
    change(DisplayRecord::holding(HeldMode{serverOf(x), shown, screenSizeOf(x), placementOf(shown)}));
}

void modeShown(Display* x, CGDirectDisplayID display) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldMode* held = record.mode(serverOf(x), display);
    ActiveDisplay shown;
    if (!held || !findActiveDisplay(x, display, shown)) return;
    // Back at its own placement, the hold ends unless a capture on that server still holds it.
    // Otherwise only a changed placement is recorded.
    if (placementOf(shown) == placementOf(held->own) && !record.capturing(serverOf(x))) {
        change(DisplayRecord::givenBackMode(serverOf(x), display));
    } else if (!(placementOf(shown) == held->set)) {
        HeldMode now = *held;
        now.set = placementOf(shown);
        change(DisplayRecord::holding(now));
    }
}

bool ownPlacement(Display* x, CGDirectDisplayID display, ActiveDisplay& own) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldMode* held = record.mode(serverOf(x), display);
    if (held) own = held->own;
    return held != nullptr;
}

bool givesModeBack(Display* x, CGDirectDisplayID display, RRMode mode) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldMode* held = record.mode(serverOf(x), display);
    // It is a give-back only when the request is the held own mode and the display shows something
    // else now.
    if (!held || held->own.mode != mode || held->set == placementOf(held->own)) return false;
    // Held through the check and the give-back, so no other client changes the display in between.
    ServerGrab grab(x);
    const DisplayGiveBack::Holding holding = DisplayGiveBack::holdingOf(x, record, serverOf(x), false);
    HeldMode given = *held;
    // On false the display was left as another program set it, and the hold is dropped all the
    // same.
    if (!DisplayGiveBack::giveModeBack(x, given, holding)) {
        change(DisplayRecord::givenBackMode(serverOf(x), display));
    } else if (holding.captured) {
        change(DisplayRecord::holding(given));  // given back for now: the capture holds it still
    } else {
        change(DisplayRecord::givenBackMode(serverOf(x), display));
        // The screen size is given back only once no held mode remains in the record.
        if (record.modes.empty()) DisplayGiveBack::giveScreenBack(x, given.screen);
    }
    return true;
}

void holdRamp(Display* x, CGDirectDisplayID display, RRCrtc crtc) {
    std::lock_guard<std::mutex> hold(recordLock);
    if (record.ramp(serverOf(x), display)) return;
    // Own and set start out equal; rampShown records what the load put there.
    const CrtcRamp own = rampOn(x, crtc);
    change(DisplayRecord::holding(HeldRamp{serverOf(x), display, own, own}));
}

void rampShown(Display* x, CGDirectDisplayID display, RRCrtc crtc) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldRamp* held = record.ramp(serverOf(x), display);
    if (!held) return;
    HeldRamp now = *held;
    now.set = rampOn(x, crtc);
    // An exact match ends the hold. The near match applies only in givesRampBack.
    if (now.set == held->own) {
        change(DisplayRecord::givenBackRamp(serverOf(x), display));
    } else if (!(now.set == held->set)) {
        change(DisplayRecord::holding(now));
    }
}

bool givesRampBack(Display* x, CGDirectDisplayID display, const XRRCrtcGamma* ramp) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldRamp* held = record.ramp(serverOf(x), display);
    // The request must lie within half a step of the own ramp, and something else must be loaded
    // now.
    if (!held || held->set == held->own || !closeTo(held->own, ramp)) return false;
    DisplayGiveBack::giveRampBack(x, *held);
    change(DisplayRecord::givenBackRamp(serverOf(x), display));
    return true;
}

void holdCapture(Display* x, Window window) {
    std::lock_guard<std::mutex> hold(recordLock);
    change(DisplayRecord::holding(HeldCapture{serverOf(x), window}));
    // Displays already held keep the own state from before the earlier switch.
    const std::vector<ActiveDisplay> displays = activeDisplays(x);
    for (const ActiveDisplay& display : displays) {
        if (record.mode(serverOf(x), display.id)) continue;
        change(DisplayRecord::holding(HeldMode{serverOf(x), display, screenSizeOf(x), placementOf(display)}));
    }
}

// The server's displays come back as the capture found them once its last capture ends.
void releaseCapture(Display* x, Window window) {
    std::lock_guard<std::mutex> hold(recordLock);
    const std::string server = serverOf(x);
    const HeldCapture capture{server, window};
    if (std::none_of(record.captures.begin(), record.captures.end(),
                     [&](const HeldCapture& held) { return held.server == server && held.window == window; })) {
        return;
    }
    // Counted before this capture is released, so a count of 1 means it is the server's last
    // capture.
    size_t onServer = 0;
    for (const HeldCapture& held : record.captures) onServer += held.server == server;
    if (onServer == 1) {
        DisplayGiveBack::giveModesBack(x, record, server, false);
        // A copy is walked because change removes entries from record.modes.
        const std::vector<HeldMode> modes = record.modes;
        for (const HeldMode& held : modes) {
            if (held.server == server) change(DisplayRecord::givenBackMode(server, held.own.id));
        }
    }
    change(DisplayRecord::released(capture));
}

}  // namespace HeldDisplays
