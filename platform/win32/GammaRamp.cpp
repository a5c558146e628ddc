// The display's gamma ramp for the hardware calibration modes: the display's own ramp kept
// before the first change, and loaded back when the last canvas that changed it closes.
#include "APICanvasPropertiesNative.h"
#include "DisplayStates.h"

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/GammaRamp.h"

namespace Stimora {

double APICanvasProperties::limitGammaEntry(double v) {
    return GammaRamp::limitEntry(v, typeid(APICanvasProperties));
}

void APICanvasProperties::gammaValueRamp(double gammaR, double gammaG, double gammaB, uint16_t* ramp) {
    GammaRamp::fromGammaValues(gammaR, gammaG, gammaB, ramp, typeid(APICanvasProperties));
}

void APICanvasProperties::gammaTableRamp(const std::vector<double>& r, const std::vector<double>& g,
                                         const std::vector<double>& b, uint16_t* ramp) {
    GammaRamp::fromTables(r, g, b, ramp, typeid(APICanvasProperties));
}

void APICanvasProperties::setGammaValue(double gammaR, double gammaG, double gammaB) {
    if (!opened) return;
    uint16_t ramp[3 * GammaRamp::SIZE];
    gammaValueRamp(gammaR, gammaG, gammaB, ramp);
    setGammaRamp(ramp);
    gammaMode = 1;
}

void APICanvasProperties::setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                                        const std::vector<double>& b) {
    if (!opened) return;
    uint16_t ramp[3 * GammaRamp::SIZE];
    gammaTableRamp(r, g, b, ramp);
    setGammaRamp(ramp);
    gammaMode = 2;
}

// A display that refuses the ramp (Wine's on Xvfb refuses every one) would otherwise pass for a
// calibrated one: the refusal is an error, after which the gamma mode is as it was, and the
// colours can be calibrated in software instead. The display's own ramp is kept for it before
// the first canvas changes it, and comes back when the last lets go.
void APICanvasProperties::setGammaRamp(const uint16_t* ramp) {
    if (!opened) return;
    if (!DisplayStates::loadRamp(native->displayDevice, this, ramp)) {
        throw Exception(typeid(APICanvasProperties), "Gamma Table Error", "The display refused the gamma ramp.");
    }
}

void APICanvasProperties::restoreGammaRamp() {
    if (!opened) return;
    DisplayStates::releaseRamp(native->displayDevice, this);
    gammaMode = 0;
}

}  // namespace Stimora
