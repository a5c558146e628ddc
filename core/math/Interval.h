#pragma once

namespace Stimora {

class Interval_acc;

// A range of doubles written as a chained comparison: `1.0 <= rng <= 6.0` makes rng [1, 6].
class Interval {
public:
    enum TYPES { UNDEFINED = 0, VALUE = 1, PLUS_INFINITY = 2, MINUS_INFINITY = 3 };

    struct BOUND {
        TYPES kind;
        int open;     // 0: the value belongs to the range; 1: it does not
        double value; // meaningful only when kind is VALUE
    };

    BOUND lower;
    BOUND upper;

    Interval();
    virtual ~Interval() {}

    // One-sided ranges: each rewrites both bounds.
    Interval& operator<(double x);
    Interval& operator<=(double x);
    Interval& operator>(double x);
    Interval& operator>=(double x);
    Interval& operator<(TYPES t);
    Interval& operator<=(TYPES t);
    Interval& operator>(TYPES t);
    Interval& operator>=(TYPES t);

    bool includes(double x) const;
    bool bounded() const;
    // The whole-number queries: a bound beyond int gives INT_MIN or INT_MAX. A VALUE bound at an
    // infinity is refused as unbounded on that side, and one at NaN, which holds no number, as
    // UNDEFINED (kindOf).
    int int_floor() const;
    int int_ceil() const;
    int int_floor(int a) const;
    int int_ceil(int a) const;

    // What a bound really is: its kind, except that a VALUE bound at an infinity has no limit
    // that way and a VALUE bound at NaN sets no limit at all.
    static TYPES kindOf(const BOUND& bound);

    static const BOUND unboundedBelow;
    static const BOUND unboundedAbove;
};

// The temporary of a chain: a copy of the target that completes the chain on the target itself.
class Interval_acc : public Interval {
public:
    explicit Interval_acc(Interval& target);
    virtual ~Interval_acc() {}

    Interval& operator<(double x);
    Interval& operator<=(double x);
    Interval& operator>(double x);
    Interval& operator>=(double x);
    Interval& operator<(TYPES t);
    Interval& operator<=(TYPES t);
    Interval& operator>(TYPES t);
    Interval& operator>=(TYPES t);

private:
    Interval& target_;
};

Interval_acc operator<(double x, Interval& rng);
Interval_acc operator<=(double x, Interval& rng);
Interval_acc operator>(double x, Interval& rng);
Interval_acc operator>=(double x, Interval& rng);
Interval_acc operator<(Interval::TYPES t, Interval& rng);
Interval_acc operator<=(Interval::TYPES t, Interval& rng);
Interval_acc operator>(Interval::TYPES t, Interval& rng);
Interval_acc operator>=(Interval::TYPES t, Interval& rng);

}  // namespace Stimora
