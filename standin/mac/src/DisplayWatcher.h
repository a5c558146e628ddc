#pragma once
// A process's display watcher: a process of the stand-in's own, started by the first change a
// program makes to a display, that keeps the program's record of what it changed and has not
// given back (DisplayRecord.h). Once the program is gone, however it ended (its return, std::exit,
// abort, a crash, SIGKILL), the watcher gives back each display it holds, where the display still
// shows what the program put on it (DisplayGiveBack.h): its own mode at its own place, switching
// a switched-off output on again, the screen its own size where the displays fit in it, and each
// CRTC its own ramp, as the Mac's window server gives a process's displays back. It says on
// standard error what it left or could not give back. It is the program file itself, run anew,
// and does its work before any of the program's own code; it is no child of the program.
// Before a change goes ahead, the program has the watcher's word that it reaches the display's
// X server; where it has none, the change goes ahead all the same, and the program says on
// standard error, once for each display, that what it changes there stays.
#include <string>

#include "DisplayRecord.h"

namespace DisplayWatcher {

// Starts a watcher for this process, in place of any before, and tells it the whole record;
// false where none could start. A record that holds no mode or ramp yet (a capture alone), or
// whose displays have all been reported as staying, starts none.
bool start(const DisplayRecord& record);
// Tells the watcher one line of the record, with its word on an X server that the line tells
// it of first; false where there is no watcher, or it is gone.
bool send(const std::string& line);
// In a child forked from the process: the parent's watcher is the parent's alone.
void forget();

}  // namespace DisplayWatcher
