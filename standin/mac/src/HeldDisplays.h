#pragma once
// This process's own record of what it changed on the displays and has not given back
// (DisplayRecord.h). Each change is recorded before it is made, and told to the process's
// watcher (DisplayWatcher.h), which gives the displays back once the process is gone.
#include "DisplayRecord.h"

namespace HeldDisplays {

// Before the process switches the display's mode: the mode it shows, and where, is kept as its
// own unless the process switched it before.
void holdMode(Display* x, const ActiveDisplay& shown);
// After a switch: a display that shows its own mode at its own place again is held no more.
void modeShown(Display* x, CGDirectDisplayID display);
// Where and in which mode the display showed before this process first switched it; false for
// a display that the process holds no mode of.
bool ownPlacement(Display* x, CGDirectDisplayID display, ActiveDisplay& own);

// Before the process loads a ramp onto the display's CRTC, the ramp there is kept as its own
// unless the process loaded one before; after, a CRTC that has its own ramp again is held no
// more.
void holdRamp(Display* x, CGDirectDisplayID display, RRCrtc crtc);
void rampShown(Display* x, CGDirectDisplayID display, RRCrtc crtc);

}  // namespace HeldDisplays
