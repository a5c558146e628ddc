#include "core/math/RandomRange.h"

#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

RandomRange::RandomRange(double min, double max) : min_(min), max_(max), span_(max - min) {
    if (!(min <= max)) throw Exception("min exceeds max in random(min, max)");
    if (std::isinf(min) || std::isinf(max)) throw Exception("infinite bound in random(min, max)");
}

// Finite bounds whose difference overflows lie on either side of 0; weighted apart, neither
// product can leave its bound's side, so their sum stays between the bounds.
double RandomRange::at(double u) const {
    if (std::isfinite(span_)) return min_ + span_ * u;
    return min_ * (1.0 - u) + max_ * u;
}

}  // namespace Stimora
