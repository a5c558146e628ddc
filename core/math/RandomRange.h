#pragma once

namespace Stimora {

// The bounds of random(min, max) and of its array and matrix fills, checked once before any
// draw: refused when min exceeds max or either is not a number (a NaN bound is no more in order
// than a reversed pair), and when either is infinite, since no value is drawn evenly from an
// unbounded range.
class RandomRange {
public:
    RandomRange(double min, double max);

    // min + (max − min) × u for a draw u in [0, 1), within [min, max] even where max − min is
    // beyond the largest double.
    double at(double u) const;

private:
    double min_;
    double max_;
    double span_;
};

}  // namespace Stimora
