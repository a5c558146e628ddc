#pragma once

namespace Stimora {

// The end of a program with canvases open, which may come on any thread, from a fault among
// others, while another thread changes a display.
namespace DisplaysAtEnd {

// Whether the end has begun. From then on the displays are no longer the canvases' to change:
// a change or release that reads this under the change lock (DisplayChangeLock.h) and finds it
// begun makes none.
bool begun();

// Begins the end, once the change lock is held or a change under way on another thread has had
// its time (10 s), and gives the displays back with giveBack, once in the program's life. The
// thread that gives them back returns at once should it come here again (a fault on the way);
// another thread that comes here returns once they are back, or after 10 s at most, so that a
// thread stuck inside the system cannot keep the program from ending.
void giveBackOnce(void (*giveBack)());

}  // namespace DisplaysAtEnd
}  // namespace Stimora
