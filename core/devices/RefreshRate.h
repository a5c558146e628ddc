#pragma once

namespace Stimora {

// What a canvas times its frames by. Windows reports 0 or 1 for a display's "hardware default"
// rate and a Mac mode may carry no rate at all: such a rate, or one that is not finite, says
// nothing of the refresh, and taken as it stands it would make a frame last a second or forever.
namespace RefreshRate {

// The rate of nearly every display, for when neither the mode nor the display knows its own.
const double assumed = 60.0;

bool known(double hertz);

// The reported rate where it is known, else the display's current rate (asked only then) where
// that is known, else the assumed 60 Hz.
template <typename CurrentRate>
double resolve(double reported, CurrentRate displayCurrent) {
    if (known(reported)) return reported;
    const double current = displayCurrent();
    return known(current) ? current : assumed;
}

}  // namespace RefreshRate
}  // namespace Stimora
