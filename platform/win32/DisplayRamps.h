#pragma once
#include <windows.h>

#include <string>

#include "core/graphic/GammaRamp.h"

namespace Stimora {

// The gamma ramps of the displays, each display named by its device ("\\.\DISPLAY1"), read and
// written through a device context of the display itself, which lives as long as the display:
// a canvas's own window may be gone by the time its display's ramp must be put back.
namespace DisplayRamps {

struct Ramp {
    WORD entries[3 * GammaRamp::SIZE];  // red, green, blue
};

// The device of the display that shows most of the window.
std::string deviceOf(HWND window);

// The display's ramp; the linear one for a display that cannot report its own.
Ramp read(const std::string& device);
// False when the display refuses the ramp.
bool write(const std::string& device, const WORD* entries);

}  // namespace DisplayRamps
}  // namespace Stimora
