#include "APICanvasPropertiesNative.h"

#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/DisplayOverrides.h"
#include "core/graphic/GammaRamp.h"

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

// A display's transfer table as CoreGraphics reads and writes it.
struct TransferTable {
    CGGammaValue red[GammaRamp::SIZE], green[GammaRamp::SIZE], blue[GammaRamp::SIZE];
    uint32_t entries = 0;  // 0: the display reported none
};

// Every canvas's table on its display, and each display's own from before the first.
DisplayOverrides<CGDirectDisplayID, TransferTable> transfers;

// The ramp as the display's transfer table: one value in [0, 1] per entry and channel.
TransferTable tableOf(const uint16_t* ramp) {
    TransferTable table;
    for (int i = 0; i < GammaRamp::SIZE; ++i) {
        table.red[i] = ramp[i] / 65535.0f;
        table.green[i] = ramp[GammaRamp::SIZE + i] / 65535.0f;
        table.blue[i] = ramp[2 * GammaRamp::SIZE + i] / 65535.0f;
    }
    table.entries = GammaRamp::SIZE;
    return table;
}

TransferTable tableOn(CGDirectDisplayID display) {
    TransferTable table;
    CGGetDisplayTransferByTable(display, GammaRamp::SIZE, table.red, table.green, table.blue, &table.entries);
    return table;
}

CGError load(CGDirectDisplayID display, const TransferTable& table) {
    return CGSetDisplayTransferByTable(display, table.entries, table.red, table.green, table.blue);
}

}  // namespace

// A display that refuses the table (one without a gamma ramp) would otherwise pass for a
// calibrated one: the refusal is an error, after which the gamma mode is as it was, and the
// colours can be calibrated in software instead. The display's own table is kept for it before
// the first canvas changes it, and comes back when the last lets go.
void APICanvasProperties::loadTransfer(const uint16_t* ramp, int mode) {
    const TransferTable own = transfers.overridden(native->display) ? TransferTable() : tableOn(native->display);
    const TransferTable table = tableOf(ramp);
    if (load(native->display, table) != kCGErrorSuccess) {
        throw Exception(typeid(APICanvasProperties), "Gamma Table Error", "The display refused the gamma ramp.");
    }
    transfers.put(native->display, this, table, own);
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

// Lets go of the display's table: the display shows the newest table another canvas still
// holds, or its own once none does (where it reported one).
void APICanvasProperties::destroyGammaSettings() {
    if (!opened || gammaMode == 0) return;
    const auto change = transfers.take(native->display, this);
    if (change.needed && change.state.entries > 0) gammaResult = load(native->display, change.state);
    gammaMode = 0;
}

}  // namespace Stimora
