#pragma once
#include <windows.h>

#include <string>

namespace Stimora {

// The gamma ramps and display modes that open canvases have put on the displays, each display
// named by its device ("\\.\DISPLAY1", DisplayRamps.h), and the displays' own ramps and modes
// from before. A display shows what the newest canvas holding it put there, and gets its own back
// when the last lets go, whichever order the canvases close in. The same record puts every
// display back when the program ends without closing its canvases (EndHandlers.h says where).
//
// Any thread may change the displays. Each change is recorded before it is made, under the change
// lock (DisplayChangeLock.h), so that the end of the program, on whichever thread, gives back what
// is on the displays; once it has begun (DisplaysAtEnd.h), no change reaches a display.
namespace DisplayStates {

// Loads the canvas's ramp (red, green, blue, 256 entries each) onto the display, its own ramp
// kept first when no canvas holds it. False when the display refuses the ramp, or the program is
// ending: then nothing changes.
bool loadRamp(const std::string& device, const void* canvas, const WORD* ramp);
// The canvas lets go of the display's ramp.
void releaseRamp(const std::string& device, const void* canvas);

// Switches the primary display to the canvas's mode, the mode it shows kept first when no canvas
// holds it; false when the display refuses it, or the program is ending, and then nothing
// changes.
bool switchMode(const void* canvas, DEVMODEA& mode);
// The canvas lets go of the primary display's mode.
void releaseMode(const void* canvas);
// Whether the primary display is to show the canvas's mode: it switched the display, and no
// canvas has switched it since. Read at every flip, without waiting for a change under way.
bool showsModeOf(const void* canvas);

// Every display back to its own ramp and mode, and standard output and error flushed, for a
// program that is ending with canvases open. A change under way on another thread is waited
// for, within a limit; no change reaches a display after this, and the displays are given back
// once: a second thread that comes here waits, within a limit, until they are, and the thread
// that gives them back, should it come here again (a fault on the way), returns at once.
void restoreAtEnd();

}  // namespace DisplayStates
}  // namespace Stimora
