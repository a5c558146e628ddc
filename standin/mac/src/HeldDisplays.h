#pragma once
// This process's own record of what it changed on the displays and has not given back
// (DisplayRecord.h). Each change is recorded before it is made, and told to the process's
// watcher (DisplayWatcher.h), which gives the displays back once the process is gone. The
// process gives a display back by putting its own state on it again: a switch to its own mode, a
// ramp that is its own. That is done only as DisplayGiveBack.h says, whatever the display was
// asked for: where another program has changed the display since, it is left as it is.
#include "DisplayRecord.h"

namespace HeldDisplays {

// Before the process switches the display's mode: the mode it shows, and where, is kept as its
// own unless the process holds it already.
void holdMode(Display* x, const ActiveDisplay& shown);
// After a switch: what the display shows is what the process put on it; a display that shows its
// own mode at its own place again is held no more, unless the process holds a capture.
void modeShown(Display* x, CGDirectDisplayID display);
// Where and in which mode the display showed before this process first switched it; false for
// a display that the process holds no mode of.
bool ownPlacement(Display* x, CGDirectDisplayID display, ActiveDisplay& own);
// A switch of a held display to its own mode, where the process has put another on it, gives it
// back: true where it was such a switch, and the display has been given back or left.
bool givesModeBack(Display* x, CGDirectDisplayID display, RRMode mode);

// Before the process loads a ramp onto the display's CRTC, the ramp there is kept as its own
// unless the process loaded one before; after, a CRTC that has its own ramp again is held no
// more.
void holdRamp(Display* x, CGDirectDisplayID display, RRCrtc crtc);
void rampShown(Display* x, CGDirectDisplayID display, RRCrtc crtc);
// A ramp for a held display that is its own (within half a step of an 8-bit ramp, as a table
// read from the display and loaded again comes back), where the process has loaded another,
// gives it back: true where it did.
bool givesRampBack(Display* x, CGDirectDisplayID display, const XRRCrtcGamma* ramp);

// The process captures a display through the window: every display of the server is held as it
// shows now, unless the process holds it already, until the last capture on the server ends, when
// they are given back.
void holdCapture(Display* x, Window window);
void releaseCapture(Display* x, Window window);

}  // namespace HeldDisplays
