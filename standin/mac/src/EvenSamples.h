#pragma once
// Ramps and tables of samples spaced evenly over [0, 1], as a CRTC's gamma ramp and a display's
// transfer table are, each of its own size.
#include <algorithm>
#include <cstdint>

// The value at a position between 0 and 1 along the samples, interpolated linearly.
template <typename Sample>
double interpolated(const Sample* samples, uint32_t count, double position) {
    if (count == 1) return samples[0];
    double at = position * (count - 1);
    uint32_t below = std::min(static_cast<uint32_t>(at), count - 2);
    double fraction = at - below;
    return samples[below] + (static_cast<double>(samples[below + 1]) - samples[below]) * fraction;
}
