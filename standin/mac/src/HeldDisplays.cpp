#include "HeldDisplays.h"

#include <pthread.h>

#include <mutex>

#include "DisplayWatcher.h"

namespace {

std::mutex recordLock;
// Never destroyed: code that runs as the process exits may still change a display.
DisplayRecord& record = *new DisplayRecord;

std::string serverOf(Display* x) { return DisplayString(x); }

// A child forked from the process starts with no record and no watcher of its own: what the
// parent changed, the parent's watcher gives back.
void lockForFork() { recordLock.lock(); }
void unlockAfterFork() { recordLock.unlock(); }
void startChildAfterFork() {
    record = DisplayRecord();
    DisplayWatcher::forget();
    recordLock.unlock();
}

// The record changes by the line, and the watcher is told it; a watcher that is gone (or none
// yet) is replaced by one told the whole record.
void change(const std::string& line) {
    static const bool forkHandled = pthread_atfork(lockForFork, unlockAfterFork, startChildAfterFork) == 0;
    (void)forkHandled;
    record.apply(line);
    if (DisplayWatcher::send(line) || (record.modes.empty() && record.ramps.empty())) return;
    DisplayWatcher::start(record);
}

CrtcRamp rampOn(Display* x, RRCrtc crtc) {
    CrtcRamp ramp;
    if (XRRCrtcGamma* gamma = XRRGetCrtcGamma(x, crtc)) {
        ramp.red.assign(gamma->red, gamma->red + gamma->size);
        ramp.green.assign(gamma->green, gamma->green + gamma->size);
        ramp.blue.assign(gamma->blue, gamma->blue + gamma->size);
        XRRFreeGamma(gamma);
    }
    return ramp;
}

}  // namespace

namespace HeldDisplays {

void holdMode(Display* x, const ActiveDisplay& shown) {
    std::lock_guard<std::mutex> hold(recordLock);
    if (record.mode(serverOf(x), shown.id)) return;
    change(DisplayRecord::holding(HeldMode{serverOf(x), shown, screenSizeOf(x)}));
}

void modeShown(Display* x, CGDirectDisplayID display) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldMode* held = record.mode(serverOf(x), display);
    ActiveDisplay shown;
    if (!held || !findActiveDisplay(x, display, shown)) return;
    const ActiveDisplay& own = held->own;
    if (shown.mode == own.mode && shown.x == own.x && shown.y == own.y && shown.rotation == own.rotation) {
        change(DisplayRecord::givenBackMode(serverOf(x), display));
    }
}

bool ownPlacement(Display* x, CGDirectDisplayID display, ActiveDisplay& own) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldMode* held = record.mode(serverOf(x), display);
    if (held) own = held->own;
    return held != nullptr;
}

void holdRamp(Display* x, CGDirectDisplayID display, RRCrtc crtc) {
    std::lock_guard<std::mutex> hold(recordLock);
    if (record.ramp(serverOf(x), display)) return;
    change(DisplayRecord::holding(HeldRamp{serverOf(x), display, rampOn(x, crtc)}));
}

void rampShown(Display* x, CGDirectDisplayID display, RRCrtc crtc) {
    std::lock_guard<std::mutex> hold(recordLock);
    const HeldRamp* held = record.ramp(serverOf(x), display);
    if (held && held->own == rampOn(x, crtc)) change(DisplayRecord::givenBackRamp(serverOf(x), display));
}

}  // namespace HeldDisplays
