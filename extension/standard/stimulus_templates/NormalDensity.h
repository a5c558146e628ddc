#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"

namespace Stimora {
namespace StimulusTemplate {

// The density of the normal distribution with mean 0 and standard deviation sigma, at t.
STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::StimulusTemplate::normalDensity")
double normalDensity(double sigma, double t);

}  // namespace StimulusTemplate
}  // namespace Stimora
