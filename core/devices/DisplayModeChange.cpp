/*
 * Compares display modes field by field and turns them into text for the error a canvas raises
 * when its display's mode has changed.
 */
#include "core/devices/DisplayModeChange.h"

#include <sstream>

#include "core/devices/RefreshRate.h"

namespace Stimora {

bool operator==(const ShownMode& a, const ShownMode& b) {
    // Refresh rates are compared as exact doubles, so 59.94 and 60 differ.
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel &&
           a.refreshRate == b.refreshRate;
}

bool operator!=(const ShownMode& a, const ShownMode& b) { return !(a == b); }

std::string describe(const ShownMode& mode) {
    // A mode with no width or height reads as nothing, whatever its other parts hold.
    if (mode.width <= 0 || mode.height <= 0) return "nothing";
    std::ostringstream text;
    text << mode.width << " x " << mode.height;
    const bool bitsKnown = mode.bitsPerPixel > 0;
    if (bitsKnown) text << " at " << mode.bitsPerPixel << " bits";
    // With bits unknown, 1024 x 768 at 60 Hz reads "1024 x 768 at 60 Hz"; the rate shows only when
    // RefreshRate::known accepts it.
    if (RefreshRate::known(mode.refreshRate)) text << (bitsKnown ? " and " : " at ") << mode.refreshRate << " Hz";
    return text.str();
}

Exception displayModeChanged(const std::type_info& thrower, const ShownMode& showed, const ShownMode& shows) {
    return Exception(thrower, "API ERROR",
                     "The display no longer shows the mode of the canvas: it showed " + describe(showed) +
                         ", and shows " + describe(shows) + " now.");
}

}  // namespace Stimora
