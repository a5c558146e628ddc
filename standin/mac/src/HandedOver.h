#pragma once
// What programs that have gone left on a display under another program's change, kept on the X
// server itself, where every program of the stand-in that uses the display finds it. A program
// that comes to give a display back, and finds another program's change on it, leaves the display
// as it is and hands its record over: the state it put there lies over the display's own. The
// program whose change covers it then gives the display back the state from before both, where it
// would have given back what it found. So two programs that overlap leave the display as the
// second set it while it runs, and as it was before both once both have gone, whichever ends
// first.
#include "DisplayRecord.h"

namespace HandedOver {

void mode(Display* x, const HeldMode& held);
void ramp(Display* x, const HeldRamp& held);

// The held display with its own state as it was before the programs that have gone changed it:
// each record handed over whose state the own one is stands for the state beneath it, and is
// taken off the server.
HeldMode beneath(Display* x, HeldMode held);
HeldRamp beneath(Display* x, HeldRamp held);

}  // namespace HandedOver
