#pragma once
#include <windows.h>

namespace Stimora {

// The primary display's mode as the system sets and reports it.
namespace DisplayModeSetting {

// The mode the display shows; a record without fields where it cannot be read.
DEVMODEA current();

// The display back in its own mode, the one it showed before the first canvas switched it, set
// as that mode. Not by the null mode, which sets the mode the registry holds: that is not the
// display's own mode once a program has switched the mode without writing it there (under Wine
// the registry's record is rewritten now and then with the mode showing), and under Wine a
// thread that sets it may wait for ever for one that refreshes its view of the displays at that
// moment. Only an own mode that could not be read falls back on the registry's.
void showOwn(const DEVMODEA& own);

}  // namespace DisplayModeSetting
}  // namespace Stimora
