#pragma once

namespace Stimora {
namespace StimulusTemplate {

// The density of the normal distribution with mean 0 and standard deviation sigma, at t.
double normalDensity(double sigma, double t);

}  // namespace StimulusTemplate
}  // namespace Stimora
