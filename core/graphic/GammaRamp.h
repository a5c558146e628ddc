#pragma once
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Stimora {

// The display ramp that the hardware calibration modes load: 256 16-bit entries for red, then
// green, then blue, entry i answering input level i. The platform canvases compute it here and
// hand it to the display; errors carry the platform canvas as their thrower.
namespace GammaRamp {

const int SIZE = 256;

// One entry already scaled to 0..65535. Out of range it is refused ("Gamma Table Error") unless
// Color::strict_match is set, and then becomes 0 on either side.
double limitEntry(double v, const std::type_info& thrower);

// 65535 × (i / 255)^(1 / gamma) per channel; a gamma that is not above 0, or not finite, is
// refused ("Gamma Table Error", "Out of Range").
void fromGammaValues(double gammaR, double gammaG, double gammaB, uint16_t* ramp, const std::type_info& thrower);

// 65535 × table[i] per channel; each table must hold exactly 256 entries.
void fromTables(const std::vector<double>& r, const std::vector<double>& g, const std::vector<double>& b,
                uint16_t* ramp, const std::type_info& thrower);

}  // namespace GammaRamp
}  // namespace Stimora
