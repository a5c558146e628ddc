#pragma once
// What the stand-in says on standard error of the displays it gives back, leaves, or cannot have
// given back, in the program as in its watcher: a line of its own for each, a display named by
// its output and by its X server as DISPLAY names it, so that a user who runs several programs
// on several servers knows which display it was.
#include <CoreGraphics/CGDirectDisplay.h>

#include <string>

namespace DisplayReport {

// One line on standard error, after "stand-in: ".
void say(const std::string& text);
// "display 78 of the X server :0".
std::string nameOf(const std::string& server, CGDirectDisplayID display);

}  // namespace DisplayReport
