#include "core/graphic/GammaRamp.h"

#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Color.h"

namespace Stimora {
namespace GammaRamp {

namespace {

uint16_t entry(double scaled, const std::type_info& thrower) {
    return static_cast<uint16_t>(limitEntry(scaled, thrower));
}

void checkSize(const std::vector<double>& table, const std::type_info& thrower) {
    if (table.size() != static_cast<size_t>(SIZE)) {
        throw Exception(thrower, "Gamma Table Error", "Table size is out of order (not 256).");
    }
}

}  // namespace

// The opposite sense of strict_match to the colour components': by default a ramp entry out of
// range is an error. A NaN is in no range; cast to an entry it would be undefined.
double limitEntry(double v, const std::type_info& thrower) {
    if (!(v >= 0 && v <= 65535)) {
        if (!Color::strict_match) throw Exception(thrower, "Gamma Table Error", "Out of Range");
        return 0;
    }
    return v;
}

// A gamma of 0 or below, or one that is not finite, has no ramp: its entries would all be 0 but
// the last (or run the other way), blacking out the channel, whatever strict matching says.
void fromGammaValues(double gammaR, double gammaG, double gammaB, uint16_t* ramp, const std::type_info& thrower) {
    for (double gamma : {gammaR, gammaG, gammaB}) {
        if (!std::isfinite(gamma) || gamma <= 0) throw Exception(thrower, "Gamma Table Error", "Out of Range");
    }
    const double exponents[3] = {1.0 / gammaR, 1.0 / gammaG, 1.0 / gammaB};
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < SIZE; ++i) {
            ramp[channel * SIZE + i] = entry(65535 * std::pow(i / 255.0, exponents[channel]), thrower);
        }
    }
}

void fromTables(const std::vector<double>& r, const std::vector<double>& g, const std::vector<double>& b,
                uint16_t* ramp, const std::type_info& thrower) {
    checkSize(r, thrower);
    checkSize(g, thrower);
    checkSize(b, thrower);
    const std::vector<double>* tables[3] = {&r, &g, &b};
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < SIZE; ++i) ramp[channel * SIZE + i] = entry((*tables[channel])[i] * 65535, thrower);
    }
}

}  // namespace GammaRamp
}  // namespace Stimora
