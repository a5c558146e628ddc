#pragma once
// Giving a display back what a process held of it (DisplayRecord.h), in the process as it gives
// the display back and in its watcher once it has gone. One rule serves both: a display comes
// back only where it still shows what the process put on it. Where another program has changed it
// since, it is left as that program set it, the process says so on standard error, and hands its
// record over (HandedOver.h) to the program that changed it.
//
// A captured display is the process's own while it holds the capture, as on the Mac, where no
// other program may change a captured display: what was done to the displays of the server
// under the capture is undone as the capture ends, and they come back as they were when the
// process took them. That holds until another program of the stand-in captures a display of the
// server in its turn: the displays are then that program's, and the process leaves them to it
// and hands its record over, so that they come back as they were before both once both have
// gone. Ramps are the calibration of whichever program loaded them last and are not held by a
// capture. Each display is looked at and given back or left with the server grabbed, so that two
// programs that end at once do not both find their own state under the other's.
#include "DisplayRecord.h"

namespace DisplayGiveBack {

// The ramp on the CRTC, empty where the server keeps none.
CrtcRamp rampOn(Display* x, RRCrtc crtc);

// Marks the window as one that stands for a display the process has captured.
void markCapture(Display* x, Window window, CGDirectDisplayID display);

// How the process holds the server's displays as it gives them back.
struct Holding {
    bool captured;         // the process holds a capture on the server
    bool anotherCaptured;  // another process has a capture window on the server
    // Once the process has gone: the server's displays were last configured by another program
    // of the stand-in giving them back, so that where a display no longer shows what the process
    // set, that program put back what was there before both. Two programs that captured one
    // display in turn and ended at once, the earlier one's watcher first, after the later one's
    // capture had gone with its connection: the later one holds the earlier one's mode as its
    // own. While the process lives its capture keeps others from giving back under it.
    bool givenBackByAnother;
};

// Read under a grab that lasts until the displays are given back, so that what it tells still
// holds then.
Holding holdingOf(Display* x, const DisplayRecord& record, const std::string& server, bool processGone);

// Gives the display back its own mode at its own place, or leaves it as the rule says; true where
// it was given back, `held` then holding the display's own state as the programs that had it
// before handed it over, and what it shows now as set.
bool giveModeBack(Display* x, HeldMode& held, const Holding& holding);
// The screen as it was before the process's first switch, where every display fits in it.
void giveScreenBack(Display* x, const ScreenSize& own);
// Every display of the server that the record holds a mode of, and then the screen.
void giveModesBack(Display* x, const DisplayRecord& record, const std::string& server, bool processGone);
// The ramp onto the CRTC that shows the display now, fitted to its size, where it still shows
// the ramp that the process loaded.
void giveRampBack(Display* x, const HeldRamp& held);

}  // namespace DisplayGiveBack
