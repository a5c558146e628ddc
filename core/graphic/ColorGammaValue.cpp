#include "core/graphic/Color.h"

#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

double Color::gamma_r_ = 1.0;
double Color::gamma_g_ = 1.0;
double Color::gamma_b_ = 1.0;
double Color::inverse_gamma_r_ = 1.0;
double Color::inverse_gamma_g_ = 1.0;
double Color::inverse_gamma_b_ = 1.0;

namespace {

// An exponent of 0 or below would black out or whiten the picture, and one that is not finite
// has no inverse.
bool usableGamma(double gamma) { return std::isfinite(gamma) && gamma > 0.0; }

}  // namespace

// The range rule runs on the intensity before the power: a negative intensity would otherwise
// become a NaN that no later rule catches.
void Color::set_soft_gamma(Color* target, double r, double g, double b, double a) {
    target->r = std::pow(limitvalue(r), inverse_gamma_r_);
    target->g = std::pow(limitvalue(g), inverse_gamma_g_);
    target->b = std::pow(limitvalue(b), inverse_gamma_b_);
    target->a = limitvalue(a);
}

void Color::get_soft_gamma(const Color& source, double& r, double& g, double& b, double& a) {
    r = std::pow(source.r, gamma_r_);
    g = std::pow(source.g, gamma_g_);
    b = std::pow(source.b, gamma_b_);
    a = source.a;
}

void Color::setGammaValue(double gamma_r, double gamma_g, double gamma_b, CALIBRATION_MODE mode) {
    if (mode != GAMMA_VALUE && mode != SOFTWARE_GAMMA_VALUE && mode != BITS_MONO)
        throw Exception("Color::setGammaValue: Specified color calibration mode and value type are mismatched.");
    if (!usableGamma(gamma_r) || !usableGamma(gamma_g) || !usableGamma(gamma_b))
        throw Exception(typeid(Color), "ARGUMENT ERROR",
                        "Color::setGammaValue: Gamma values must be positive and finite.");
    calibrateByGammaValue_(gamma_r, gamma_g, gamma_b, mode != GAMMA_VALUE);
    if (mode == BITS_MONO) install_(&set_bitspp, &get_bitspp, BITS_MONO);
}

// The display takes the exponents unless software calibration is asked for; without it, and
// not under strict matching, the colour values are corrected instead. Nothing is stored before
// one of the two has taken the calibration.
void Color::calibrateByGammaValue_(double gamma_r, double gamma_g, double gamma_b, bool software) {
    const bool onDisplay = !software && displayTookGammaValue_(gamma_r, gamma_g, gamma_b);
    if (!onDisplay) {
        refuseSoftwareUnderStrictMatch_();
        linearRampBeforeSoftware_();
    }
    force_software_calibration_ = software;
    gamma_r_ = gamma_r;
    gamma_g_ = gamma_g;
    gamma_b_ = gamma_b;
    if (onDisplay)
        install_(&set_direct, &get_direct, GAMMA_VALUE);
    else
        installSoftGamma_();
}

// The colour values are corrected with the stored exponents.
void Color::installSoftGamma_() {
    inverse_gamma_r_ = 1.0 / gamma_r_;
    inverse_gamma_g_ = 1.0 / gamma_g_;
    inverse_gamma_b_ = 1.0 / gamma_b_;
    install_(&set_soft_gamma, &get_soft_gamma, SOFTWARE_GAMMA_VALUE);
}

}  // namespace Stimora
