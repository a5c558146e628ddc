/*
 * Evaluates exp(−t²/2σ²) / (σ√(2π)); with sigma 1 at t = 0 it gives about 0.399.
 */
#include "extension/standard/stimulus_templates/NormalDensity.h"

#include <cmath>

#include "core/math/Pi.h"

namespace Stimora {
namespace StimulusTemplate {

double normalDensity(double sigma, double t) {
    return std::exp(-t * t / (2.0 * sigma * sigma)) / (sigma * std::sqrt(2.0 * PI));
}

}  // namespace StimulusTemplate
}  // namespace Stimora
