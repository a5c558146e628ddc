#pragma once
#include <limits>
#include <vector>

#include "core/math/Interval.h"
#include "core/math/Math.h"

namespace Stimora {
namespace ExperimentalMethods {

// The parts of a variable that depend on its type. The generic forms serve int; double and
// float use the raw bound values; bool toggles.
namespace VariableInstanceImpl {

template <typename T>
void initialize(Interval*, std::vector<T>*) {}

// The position of the value within its range: the whole-number ends for int, so that open
// bounds are respected. A range that holds one whole number, or none, has no positions: 0.
// Counted in double, which holds the distance between any two ints, where a range as wide as
// -2e9 <= x <= 2e9 spans more than int can count.
template <typename T>
double getRatio(T* value, Interval range) {
    if (!range.bounded()) return 0;
    const double low = range.int_floor();
    const double high = range.int_ceil();
    if (high <= low) return 0;
    return (*value - low) / (high - low);
}

// A range without any whole number in it leaves the value as it is.
template <typename T>
void setByRatio(T* value, double ratio, Interval range) {
    const double low = range.int_floor();
    const double high = range.int_ceil();
    if (high < low) return;
    *value = static_cast<T>(Math::round(low + (high - low) * ratio));
}

// A step that would leave the range is refused whole, and so is one that would leave the
// variable's type: formed in double, which holds every sum of two ints, the candidate past
// int's end is seen rather than wrapped round to the other end, where an unbounded range would
// take it.
template <typename T>
void stepTo(T* value, double candidate, Interval range) {
    using Limits = std::numeric_limits<T>;
    const bool beyondType = Limits::is_integer && (candidate < Limits::min() || candidate > Limits::max());
    if (!beyondType && range.includes(candidate)) *value = static_cast<T>(candidate);
}

template <typename T>
void increment(T* value, T step, Interval range) {
    stepTo(value, static_cast<double>(*value) + step, range);
}

template <typename T>
void decrement(T* value, T step, Interval range) {
    stepTo(value, static_cast<double>(*value) - step, range);
}

template <typename T>
double floatingRatio(T* value, Interval range) {
    if (!range.bounded()) return 0;
    double span = range.upper.value - range.lower.value;
    if (span == 0) return 0;
    return (*value - range.lower.value) / span;
}

template <>
inline double getRatio<double>(double* value, Interval range) { return floatingRatio(value, range); }
template <>
inline double getRatio<float>(float* value, Interval range) { return floatingRatio(value, range); }

template <>
inline void setByRatio<double>(double* value, double ratio, Interval range) {
    *value = range.lower.value + (range.upper.value - range.lower.value) * ratio;
}
template <>
inline void setByRatio<float>(float* value, double ratio, Interval range) {
    *value = static_cast<float>(range.lower.value + (range.upper.value - range.lower.value) * ratio);
}

template <>
inline void initialize<bool>(Interval* range, std::vector<bool>* steps) {
    0.0 < *range <= 1.0;
    steps->push_back(true);
}
template <>
inline double getRatio<bool>(bool* value, Interval) { return *value ? 1 : 0; }
template <>
inline void setByRatio<bool>(bool* value, double ratio, Interval) { *value = ratio >= 0.5; }
template <>
inline void increment<bool>(bool* value, bool, Interval) { *value = !*value; }
template <>
inline void decrement<bool>(bool* value, bool, Interval) { *value = !*value; }

}  // namespace VariableInstanceImpl
}  // namespace ExperimentalMethods
}  // namespace Stimora
