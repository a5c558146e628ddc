/*
 * Builds ranges from chained comparisons and answers membership and whole-number questions about
 * them. A comparison with the range on its right sets both bounds of the range and returns an
 * Interval_acc tied to it; the next comparison on that temporary writes only the other bound, so
 * `1.0 <= rng <= 6.0` ends with rng at [1, 6]. The whole-number queries step a finite bound inward
 * to a whole number before converting it.
 */
#include "core/math/Interval.h"

#include <cmath>

#include "core/math/WholeNumbers.h"

namespace Stimora {

// The infinite bounds: includes tests only their kind, so their value 0.0 and open flag never
// decide anything.
const Interval::BOUND Interval::unboundedBelow = {Interval::MINUS_INFINITY, 0, 0.0};
const Interval::BOUND Interval::unboundedAbove = {Interval::PLUS_INFINITY, 0, 0.0};

namespace {

// A finite bound at x, or a bound of kind t with value 0 for the TYPES overloads.
Interval::BOUND finite(double x, int open) { return {Interval::VALUE, open, x}; }
Interval::BOUND ofKind(Interval::TYPES t, int open) { return {t, open, 0.0}; }

Interval& setBoth(Interval& rng, const Interval::BOUND& lower, const Interval::BOUND& upper) {
    rng.lower = lower;
    rng.upper = upper;
    return rng;
}

// The smallest whole number at or above a finite lower bound, and the largest at or below an
// upper; stepped past an open bound before the conversion, so that no int can overflow.
int wholeFrom(const Interval::BOUND& lower) {
    double r = std::ceil(lower.value);
    // An open bound at a whole number excludes it: lower (3 gives ceil 3, stepped to 4, while
    // lower (2.5 gives 3 with no step.
    if (lower.open == 1 && r == lower.value) r += 1.0;
    return saturatedInt(r);
}

int wholeUpTo(const Interval::BOUND& upper) {
    double r = std::floor(upper.value);
    // Likewise upper 6) gives 5 and upper 6.5] gives 6.
    if (upper.open == 1 && r == upper.value) r -= 1.0;
    return saturatedInt(r);
}

}  // namespace

Interval::Interval() : lower(unboundedBelow), upper(unboundedAbove) {}

Interval& Interval::operator<(double x) { return setBoth(*this, unboundedBelow, finite(x, 1)); }
Interval& Interval::operator<=(double x) { return setBoth(*this, unboundedBelow, finite(x, 0)); }
Interval& Interval::operator>(double x) { return setBoth(*this, finite(x, 1), unboundedAbove); }
Interval& Interval::operator>=(double x) { return setBoth(*this, finite(x, 0), unboundedAbove); }
Interval& Interval::operator<(TYPES t) { return setBoth(*this, unboundedBelow, ofKind(t, 1)); }
Interval& Interval::operator<=(TYPES t) { return setBoth(*this, unboundedBelow, ofKind(t, 0)); }
Interval& Interval::operator>(TYPES t) { return setBoth(*this, ofKind(t, 1), unboundedAbove); }
Interval& Interval::operator>=(TYPES t) { return setBoth(*this, ofKind(t, 0), unboundedAbove); }

bool Interval::includes(double x) const {
    // An UNDEFINED bound makes it throw a TYPES value instead of answering.
    if (lower.kind == UNDEFINED || upper.kind == UNDEFINED) throw upper.kind;
    if (lower.kind != MINUS_INFINITY) {
        if (lower.open == 0 && x < lower.value) return false;
        if (lower.open == 1 && x <= lower.value) return false;
    }
    if (upper.kind == PLUS_INFINITY) return true;
    if (upper.open == 0 && x > upper.value) return false;
    if (upper.open == 1 && x >= upper.value) return false;
    return true;
}

// Tests the stored kinds only, so a VALUE bound whose value is infinite still counts as bounded.
bool Interval::bounded() const { return lower.kind == VALUE && upper.kind == VALUE; }

Interval::TYPES Interval::kindOf(const BOUND& bound) {
    if (bound.kind != VALUE) return bound.kind;
    if (std::isnan(bound.value)) return UNDEFINED;
    if (std::isinf(bound.value)) return bound.value > 0 ? PLUS_INFINITY : MINUS_INFINITY;
    return VALUE;
}

// The range's first whole number, e.g. 3 for lower [2.5; any lower bound that kindOf does not call
// VALUE is thrown as its kind.
int Interval::int_floor() const {
    const TYPES kind = kindOf(lower);
    if (kind != VALUE) throw kind;
    return wholeFrom(lower);
}

int Interval::int_ceil() const {
    const TYPES kind = kindOf(upper);
    if (kind != VALUE) throw kind;
    return wholeUpTo(upper);
}

// a raised to the range's first whole number: with lower (3, a = 3 gives 4 and a = 5 stays 5; a
// range unbounded below returns a.
int Interval::int_floor(int a) const {
    const TYPES kind = kindOf(lower);
    if (kind == UNDEFINED) throw kind;
    if (kind == MINUS_INFINITY) return a;
    if (a > lower.value) return a;
    return wholeFrom(lower);
}

// a lowered to the range's last whole number: with upper 6), a = 6 gives 5 and a = 2 stays 2.
int Interval::int_ceil(int a) const {
    const TYPES kind = kindOf(upper);
    if (kind == UNDEFINED) throw kind;
    if (kind == PLUS_INFINITY) return a;
    if (a < upper.value) return a;
    return wholeUpTo(upper);
}

// Copies target's bounds so that the temporary reads as the range so far, and keeps the reference
// that the second comparison writes through.
Interval_acc::Interval_acc(Interval& target) : Interval(), target_(target) {
    lower = target.lower;
    upper = target.upper;
}

// Each writes one bound of target, keeps the other from the first comparison and returns target;
// the temporary's own copy stays unchanged.
Interval& Interval_acc::operator<(double x) { target_.upper = finite(x, 1); return target_; }
Interval& Interval_acc::operator<=(double x) { target_.upper = finite(x, 0); return target_; }
Interval& Interval_acc::operator>(double x) { target_.lower = finite(x, 1); return target_; }
Interval& Interval_acc::operator>=(double x) { target_.lower = finite(x, 0); return target_; }
Interval& Interval_acc::operator<(TYPES t) { target_.upper = ofKind(t, 1); return target_; }
Interval& Interval_acc::operator<=(TYPES t) { target_.upper = ofKind(t, 0); return target_; }
Interval& Interval_acc::operator>(TYPES t) { target_.lower = ofKind(t, 1); return target_; }
Interval& Interval_acc::operator>=(TYPES t) { target_.lower = ofKind(t, 0); return target_; }

// `x < rng` puts rng above x, so x becomes an open lower bound.
Interval_acc operator<(double x, Interval& rng) {
    setBoth(rng, finite(x, 1), Interval::unboundedAbove);
    return Interval_acc(rng);
}
Interval_acc operator<=(double x, Interval& rng) {
    setBoth(rng, finite(x, 0), Interval::unboundedAbove);
    return Interval_acc(rng);
}
// `x > rng` puts rng below x: `5.0 > rng > 1.0` gives (1, 5).
Interval_acc operator>(double x, Interval& rng) {
    setBoth(rng, Interval::unboundedBelow, finite(x, 1));
    return Interval_acc(rng);
}
Interval_acc operator>=(double x, Interval& rng) {
    setBoth(rng, Interval::unboundedBelow, finite(x, 0));
    return Interval_acc(rng);
}
Interval_acc operator<(Interval::TYPES t, Interval& rng) {
    setBoth(rng, ofKind(t, 1), Interval::unboundedAbove);
    return Interval_acc(rng);
}
Interval_acc operator<=(Interval::TYPES t, Interval& rng) {
    setBoth(rng, ofKind(t, 0), Interval::unboundedAbove);
    return Interval_acc(rng);
}
Interval_acc operator>(Interval::TYPES t, Interval& rng) {
    setBoth(rng, Interval::unboundedBelow, ofKind(t, 1));
    return Interval_acc(rng);
}
Interval_acc operator>=(Interval::TYPES t, Interval& rng) {
    setBoth(rng, Interval::unboundedBelow, ofKind(t, 0));
    return Interval_acc(rng);
}

}  // namespace Stimora
