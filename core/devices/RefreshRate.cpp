/*
 * Judges a refresh rate usable: finite and above 1 Hz.
 */
#include "core/devices/RefreshRate.h"

#include <cmath>

namespace Stimora {

bool RefreshRate::known(double hertz) { return std::isfinite(hertz) && hertz > 1.0; }

}  // namespace Stimora
