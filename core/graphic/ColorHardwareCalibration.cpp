#include "core/graphic/Color.h"

#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Display.h"

namespace Stimora {

bool Color::force_software_calibration_ = false;

// The display front end returns normally when the display took the calibration and throws an
// Exception when no display took it: the display refused it, or there is no canvas to reach one.
bool Color::displayTookGammaValue_(double gamma_r, double gamma_g, double gamma_b) {
    try {
        Display::setGammaValue(gamma_r, gamma_g, gamma_b);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool Color::displayTookGammaTable_(const std::vector<double>& r, const std::vector<double>& g,
                                   const std::vector<double>& b) {
    try {
        Display::setGammaTable(r, g, b);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// Strict matching accepts a calibration only where it is exact: in the display's own ramp.
void Color::refuseSoftwareUnderStrictMatch_() {
    if (strict_match)
        throw Exception(typeid(Color), "API ERROR", "Failed to set color calibration table for the video renderer.");
}

// Colours corrected in software must not pass through a ramp that corrects them again (nor
// Bits++ words through one that changes them): the ramp of a hardware calibration in force goes
// back to linear before the colour values take over. A display that refuses even that keeps the
// hardware calibration, and the request fails.
void Color::linearRampBeforeSoftware_() {
    if (calibration_mode_ == GAMMA_VALUE || calibration_mode_ == TABLE) Display::setGammaValue(1.0, 1.0, 1.0);
}

void Color::displayReleased() {
    if (calibration_mode_ != GAMMA_VALUE && calibration_mode_ != TABLE) return;
    if (strict_match)
        install_(&set_direct, &get_direct, NOTHING);
    else if (calibration_mode_ == GAMMA_VALUE)
        installSoftGamma_();
    else
        install_(&set_soft_table, &get_soft_table, SOFTWARE_TABLE);
}

void Color::forceSoftwareCalibration(bool on) {
    if (on) {
        linearRampBeforeSoftware_();
        force_software_calibration_ = true;
        if (calibration_mode_ == GAMMA_VALUE)
            installSoftGamma_();
        else if (calibration_mode_ == TABLE)
            install_(&set_soft_table, &get_soft_table, SOFTWARE_TABLE);
        return;
    }
    // Back to the display, which is tried again with the calibration in use.
    if (calibration_mode_ == SOFTWARE_GAMMA_VALUE)
        calibrateByGammaValue_(gamma_r_, gamma_g_, gamma_b_, false);
    else if (calibration_mode_ == SOFTWARE_TABLE)
        calibrateByTable_(table_r_, table_g_, table_b_, false);
    else
        force_software_calibration_ = false;
}

}  // namespace Stimora
