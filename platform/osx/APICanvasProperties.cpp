#include "APICanvasPropertiesNative.h"

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

APICanvasProperties::APICanvasProperties()
    : vsyncAvailable(false),
      opened(false),
      gammaResult(0),
      width(0),
      height(0),
      colorDepth(0),
      refreshRate(0),
      native(new Native),
      gammaMode(0) {}

APICanvasProperties::~APICanvasProperties() { delete native; }

// A window's AGL context stands on a CGL one, which is what is current on the Mac.
void APICanvasProperties::makeCurrent() {
    if (opened && native->context && CGLGetCurrentContext() != native->context) CGLSetCurrentContext(native->context);
}

namespace {

// The ramp as the display's transfer table: one value in [0, 1] per entry and channel.
CGError loadRamp(CGDirectDisplayID display, const uint16_t* ramp) {
    CGGammaValue red[GammaRamp::SIZE], green[GammaRamp::SIZE], blue[GammaRamp::SIZE];
    for (int i = 0; i < GammaRamp::SIZE; ++i) {
        red[i] = ramp[i] / 65535.0f;
        green[i] = ramp[GammaRamp::SIZE + i] / 65535.0f;
        blue[i] = ramp[2 * GammaRamp::SIZE + i] / 65535.0f;
    }
    return CGSetDisplayTransferByTable(display, GammaRamp::SIZE, red, green, blue);
}

}  // namespace

void APICanvasProperties::saveTransfer() {
    if (gammaMode != 0) return;
    native->savedEntries = 0;
    CGGetDisplayTransferByTable(native->display, GammaRamp::SIZE, native->savedRed, native->savedGreen,
                                native->savedBlue, &native->savedEntries);
}

// A display that refuses the table (one without a gamma ramp) would otherwise pass for a
// calibrated one: the refusal is an error, after which the gamma mode is as it was, and the
// colours can be calibrated in software instead. The saved table counts only while a table is
// loaded, and is saved only before the first.
void APICanvasProperties::loadTransfer(const uint16_t* ramp, int mode) {
    saveTransfer();
    if (loadRamp(native->display, ramp) != kCGErrorSuccess) {
        throw Exception(typeid(APICanvasProperties), "Gamma Table Error", "The display refused the gamma ramp.");
    }
    gammaMode = mode;
}

void APICanvasProperties::setGammaValue(double gammaR, double gammaG, double gammaB) {
    if (!opened) return;
    uint16_t ramp[3 * GammaRamp::SIZE];
    GammaRamp::fromGammaValues(gammaR, gammaG, gammaB, ramp, typeid(APICanvasProperties));
    loadTransfer(ramp, 1);
}

void APICanvasProperties::setGammaTable(const std::vector<double>& r, const std::vector<double>& g,
                                        const std::vector<double>& b) {
    if (!opened) return;
    uint16_t ramp[3 * GammaRamp::SIZE];
    GammaRamp::fromTables(r, g, b, ramp, typeid(APICanvasProperties));
    loadTransfer(ramp, 2);
}

// Hands the display its transfer table from before the first change, if there was a change.
void APICanvasProperties::destroyGammaSettings() {
    if (!opened || gammaMode == 0) return;
    if (native->savedEntries > 0) {
        gammaResult = CGSetDisplayTransferByTable(native->display, native->savedEntries, native->savedRed,
                                                  native->savedGreen, native->savedBlue);
    }
    gammaMode = 0;
}

}  // namespace Stimora
