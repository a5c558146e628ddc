#include "core/graphic/Color.h"

#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

namespace {

constexpr double levels16 = 65535.0;  // the Bits++ luminance is 16 bits wide
constexpr double levels8 = 255.0;     // each carrying channel holds 8 of them

}  // namespace

// One luminance from the red intensity alone, gamma-corrected, as a 16-bit value: its high byte
// in red, its low byte in green, blue 0 and full opacity.
void Color::set_bitspp(Color* target, double r, double, double, double a) {
    if (a != 1.0) throw new Exception("Color.set : alpha value is disabled for Bits++.");
    const double luminance = std::pow(limitvalue(r), inverse_gamma_r_);
    // A NaN has no integer value; it is shown as black.
    const int level = std::isnan(luminance) ? 0 : static_cast<int>(luminance * levels16);
    target->r = (level >> 8) / levels8;
    target->g = (level & 0xFF) / levels8;
    target->b = 0.0;
    target->a = 1.0;
}

void Color::get_bitspp(const Color& source, double& r, double& g, double& b, double& a) {
    const double level = 256.0 * std::trunc(source.r * levels8) + std::trunc(source.g * levels8);
    r = g = b = std::pow(level / levels16, gamma_r_);
    a = 1.0;
}

}  // namespace Stimora
