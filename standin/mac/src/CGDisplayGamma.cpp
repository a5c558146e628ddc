/*
 * Sets and reads display transfer functions through RandR CRTC gamma ramps. The formula and table
 * setters both go through writeRamp, which evaluates a value function at the ramp's evenly spaced
 * inputs and stores 16-bit entries. HeldDisplays keeps the display's earlier ramp before the first
 * change and may take a write as giving that ramp back. The reader samples the current ramp at as
 * many even positions as the caller can hold, using interpolated. gammaOf fails with
 * kCGErrorFailure when the CRTC has no ramp or ramps are withheld.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "EvenSamples.h"
#include "HeldDisplays.h"
#include "RandRDisplays.h"
#include "X11ErrorTrap.h"

namespace {

struct Formula {
    CGGammaValue min, max, gamma;
};

// Rejects zero, negative, infinite and NaN exponents.
bool validGamma(CGGammaValue gamma) { return gamma > 0.0f && std::isfinite(gamma); }

// With min 0, max 1 and gamma 2, an input of 0.5 gives 0.25. min and max are clamped to [0, 1]
// first.
double formulaValue(const Formula& formula, double input) {
    double low = std::clamp(static_cast<double>(formula.min), 0.0, 1.0);
    double high = std::clamp(static_cast<double>(formula.max), 0.0, 1.0);
    return low + (high - low) * std::pow(input, static_cast<double>(formula.gamma));
}

// With STIMORA_STANDIN_NO_GAMMA set (and not "0"), every display answers as one without a
// gamma ramp does, so that the refusal of a transfer can be met on Xvfb, which takes every ramp.
bool rampsWithheld() {
    const char* withheld = std::getenv("STIMORA_STANDIN_NO_GAMMA");
    return withheld && *withheld && std::strcmp(withheld, "0") != 0;
}

// The display's CRTC and its ramp size; kCGErrorSuccess when there is a ramp to work on.
CGError gammaOf(CGDirectDisplayID id, Display*& x, RRCrtc& crtc, int& size) {
    x = randrConnection();
    if (!x) return kCGErrorCannotComplete;
    ActiveDisplay display;
    if (!findActiveDisplay(x, id, display)) return kCGErrorIllegalArgument;
    crtc = display.crtc;
    size = rampsWithheld() ? 0 : XRRGetCrtcGammaSize(x, crtc);
    return size > 0 ? kCGErrorSuccess : kCGErrorFailure;
}

// Gives the CRTC a ramp whose entries valueAt(channel, input) describes, channel 0 red to 2
// blue and input from 0 to 1; values are taken into [0, 1], and one that is not a number is 0.
template <typename ValueAt>
CGError writeRamp(CGDirectDisplayID display, ValueAt valueAt) {
    Display* x;
    RRCrtc crtc;
    int size;
    CGError found = gammaOf(display, x, crtc, size);
    if (found != kCGErrorSuccess) return found;
    XRRCrtcGamma* ramp = XRRAllocGamma(size);
    unsigned short* channels[3] = {ramp->red, ramp->green, ramp->blue};
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < size; ++i) {
            // Inputs run from 0 to 1 inclusive: in a 256-entry ramp, entry 255 gets 1.0. A ramp
            // with one entry gets 1.0.
            double input = size > 1 ? static_cast<double>(i) / (size - 1) : 1.0;
            double value = valueAt(channel, input);
            // NaN fails the comparison and becomes 0.
            value = value > 0.0 ? std::min(value, 1.0) : 0.0;
            // Scales to 16 bits: 0.5 gives lround(32767.5) = 32768.
            channels[channel][i] = static_cast<unsigned short>(std::lround(value * 65535.0));
        }
    }
    // When HeldDisplays takes this ramp as giving the display back, nothing more is written here.
    if (HeldDisplays::givesRampBack(x, display, ramp)) {
        XRRFreeGamma(ramp);
        return kCGErrorSuccess;
    }
    // The earlier ramp is held before the new one is set, so it can be restored.
    HeldDisplays::holdRamp(x, display, crtc);
    bool refused;
    {
        X11ErrorTrap trap(x);
        XRRSetCrtcGamma(x, crtc, ramp);
        // An X error from the set is caught by the trap and reported as kCGErrorFailure.
        refused = trap.firstError() != 0;
    }
    XRRFreeGamma(ramp);
    // HeldDisplays is told only of a ramp that was set.
    if (!refused) HeldDisplays::rampShown(x, display, crtc);
    return refused ? kCGErrorFailure : kCGErrorSuccess;
}

// The CRTC's ramp, or null; the caller frees it with XRRFreeGamma.
XRRCrtcGamma* readRamp(CGDirectDisplayID display, CGError& result) {
    Display* x;
    RRCrtc crtc;
    int size;
    result = gammaOf(display, x, crtc, size);
    if (result != kCGErrorSuccess) return nullptr;
    XRRCrtcGamma* ramp = XRRGetCrtcGamma(x, crtc);
    // An empty ramp counts as a failure.
    if (ramp && ramp->size > 0) return ramp;
    if (ramp) XRRFreeGamma(ramp);
    result = kCGErrorFailure;
    return nullptr;
}

}  // namespace

extern "C" {

CGError CGSetDisplayTransferByFormula(CGDirectDisplayID display, CGGammaValue redMin, CGGammaValue redMax,
                                      CGGammaValue redGamma, CGGammaValue greenMin, CGGammaValue greenMax,
                                      CGGammaValue greenGamma, CGGammaValue blueMin, CGGammaValue blueMax,
                                      CGGammaValue blueGamma) {
    if (!validGamma(redGamma) || !validGamma(greenGamma) || !validGamma(blueGamma)) return kCGErrorIllegalArgument;
    const Formula formulas[3] = {{redMin, redMax, redGamma}, {greenMin, greenMax, greenGamma},
                                 {blueMin, blueMax, blueGamma}};
    return writeRamp(display, [&](int channel, double input) { return formulaValue(formulas[channel], input); });
}

CGError CGSetDisplayTransferByTable(CGDirectDisplayID display, uint32_t tableSize, const CGGammaValue* redTable,
                                    const CGGammaValue* greenTable, const CGGammaValue* blueTable) {
    // Each table must hold tableSize entries.
    if (tableSize == 0 || !redTable || !greenTable || !blueTable) return kCGErrorIllegalArgument;
    const CGGammaValue* tables[3] = {redTable, greenTable, blueTable};
    return writeRamp(display,
                     [&](int channel, double input) { return interpolated(tables[channel], tableSize, input); });
}

CGError CGGetDisplayTransferByTable(CGDirectDisplayID display, uint32_t capacity, CGGammaValue* redTable,
                                    CGGammaValue* greenTable, CGGammaValue* blueTable, uint32_t* sampleCount) {
    *sampleCount = 0;
    if (capacity == 0 || !redTable || !greenTable || !blueTable) return kCGErrorIllegalArgument;
    CGError result;
    XRRCrtcGamma* ramp = readRamp(display, result);
    if (!ramp) return result;
    // Fills at most the ramp's size: a 256-entry ramp read into room for 1024 gives 256 samples.
    uint32_t size = static_cast<uint32_t>(ramp->size), count = std::min(capacity, size);
    const unsigned short* channels[3] = {ramp->red, ramp->green, ramp->blue};
    CGGammaValue* tables[3] = {redTable, greenTable, blueTable};
    for (int channel = 0; channel < 3; ++channel) {
        for (uint32_t i = 0; i < count; ++i) {
            // Positions run from 0 to 1; a single sample takes position 0.
            double position = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
            tables[channel][i] = static_cast<CGGammaValue>(interpolated(channels[channel], size, position) / 65535.0);
        }
    }
    XRRFreeGamma(ramp);
    *sampleCount = count;
    return kCGErrorSuccess;
}

}  // extern "C"
