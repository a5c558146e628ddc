#pragma once
#include <string>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// A display mode as a platform canvas reads it back; a part it cannot read is 0, and a display
// that shows nothing at all (an output switched off) is all 0.
struct ShownMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    double refreshRate = 0;
};

bool operator==(const ShownMode& a, const ShownMode& b);
bool operator!=(const ShownMode& a, const ShownMode& b);

// "800 x 600 at 32 bits and 60 Hz", each part there only when it is known; "nothing" for a display
// that shows no mode.
std::string describe(const ShownMode& mode);

// The error of a full-screen canvas whose display, switched by another program or the system,
// no longer shows the mode the canvas draws for: drawn on, its pictures would be cut, shrunk or
// timed by another refresh, with nothing to tell the program so.
Exception displayModeChanged(const std::type_info& thrower, const ShownMode& showed, const ShownMode& shows);

}  // namespace Stimora
