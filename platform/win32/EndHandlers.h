#pragma once

namespace Stimora {

// The ends of a program that pass by the closing of its canvases, each of which gives the
// displays back (DisplayStates::restoreAtEnd) before the process ends: a calibration or a mode
// left on the monitor would falsify whatever is shown or measured on it after the program. The
// message pump's own end (a closed window, Alt+F4) gives them back itself.
namespace EndHandlers {

// From now on:
// - a fault that nobody handles ends the process with the fault's own status, a stack overflow
//   among them, whatever its thread;
// - std::terminate names its exception on standard error and ends with abort's status, 3;
// - a failed assertion and abort write their text to standard error, and end with status 3;
// - the C runtime's exit (std::exit, the return from the program) keeps its status, and gives
//   back what canvases never closed still hold.
// The program's own unhandled-exception filter, SIGABRT handler and terminate handler, set before
// the first canvas, are kept, and run once the displays are back; each may end the process as
// it will. Done once, by the first canvas.
void install();

}  // namespace EndHandlers
}  // namespace Stimora
