// The display's gamma ramp for the hardware calibration modes: saved before the first change
// and loaded back at close.
#include "APICanvasPropertiesNative.h"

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

// A display that refuses the ramp (Wine's refuses every one) would otherwise pass for a
// calibrated one: the refusal is an error, after which the gamma mode is as it was, and the
// colours can be calibrated in software instead. The saved ramp counts only while a ramp is
// loaded, and is saved only before the first.
void APICanvasProperties::setGammaRamp(const uint16_t* ramp) {
    if (!opened) return;
    saveGammaRamp();
    if (!SetDeviceGammaRamp(native->hdc, const_cast<uint16_t*>(ramp))) {
        throw Exception(typeid(APICanvasProperties), "Gamma Table Error", "The display refused the gamma ramp.");
    }
}

// A display that cannot report its ramp gets the linear ramp back at close, rather than
// whatever the save buffer held.
void APICanvasProperties::saveGammaRamp() {
    if (!opened || gammaMode != 0) return;
    gammaValueRamp(1.0, 1.0, 1.0, savedRamp);
    GetDeviceGammaRamp(native->hdc, savedRamp);
}

void APICanvasProperties::restoreGammaRamp() {
    if (!opened) return;
    if (gammaMode == 1 || gammaMode == 2) SetDeviceGammaRamp(native->hdc, savedRamp);
    gammaMode = 0;
}

}  // namespace Stimora
