/*
 * Checks an interval that is set by writing chained comparisons around an Interval object. Each
 * side holds a kind, an open flag and a value. expectBounds compares all six fields against
 * expected Bound triples. thrownBy runs a query and reports which Interval::TYPES it threw. The
 * tests cover chained and one-sided forms, membership, whole-number floors and ceilings with and
 * without a default, saturation at int limits, and refusals for infinite, undefined and NaN
 * bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "stimora.h"

using Stimora::Interval;

namespace {

// The expected state of one side, mirroring the kind, open and value fields that the tests read
// from rng.lower and rng.upper.
struct Bound {
    Interval::TYPES kind;
    // Compared against the interval's own flag: the chains below expect 1 after a strict
    // comparison and 0 after a non-strict one.
    int open;
    double value;
};

void expectBounds(const Interval& rng, Bound lower, Bound upper) {
    EXPECT_EQ(rng.lower.kind, lower.kind);
    EXPECT_EQ(rng.lower.open, lower.open);
    // The expected values are the literals written in the chains, so exact double equality is
    // intended here.
    EXPECT_EQ(rng.lower.value, lower.value);
    EXPECT_EQ(rng.upper.kind, upper.kind);
    EXPECT_EQ(rng.upper.open, upper.open);
    EXPECT_EQ(rng.upper.value, upper.value);
}

// Only a thrown Interval::TYPES is caught. Any other exception type escapes and fails the test.
template <typename Query>
Interval::TYPES thrownBy(Query query) {
    try {
        query();
    } catch (Interval::TYPES t) {
        return t;
    }
    // VALUE serves as "no refusal" because no test expects a query to throw VALUE itself.
    return Interval::VALUE;  // nothing was thrown
}

// A default Interval holds these on both sides: closed, value 0.0, kinds minus and plus infinity,
// as the first test checks.
const Bound below = {Interval::MINUS_INFINITY, 0, 0.0};
const Bound above = {Interval::PLUS_INFINITY, 0, 0.0};

}  // namespace

TEST(Interval, ChainsSetBothBounds) {
    Interval rng;
    expectBounds(rng, below, above);

    // One chain sets both bounds of rng, and the strictness of each operator becomes that side's
    // open flag.
    1.0 <= rng <= 6.0;
    expectBounds(rng, {Interval::VALUE, 0, 1.0}, {Interval::VALUE, 0, 6.0});
    0.0 < rng <= 1.0;
    expectBounds(rng, {Interval::VALUE, 1, 0.0}, {Interval::VALUE, 0, 1.0});
    // With >= the larger number becomes the upper bound, so this gives the same [1, 6] as the <=
    // form.
    6.0 >= rng >= 1.0;
    expectBounds(rng, {Interval::VALUE, 0, 1.0}, {Interval::VALUE, 0, 6.0});
    4.0 > rng > 1.5;
    expectBounds(rng, {Interval::VALUE, 1, 1.5}, {Interval::VALUE, 1, 4.0});
    // A kind can stand where a number would. It is stored with the operator's open flag, and the
    // value stays 0.0.
    Interval::MINUS_INFINITY < rng <= 5.0;
    expectBounds(rng, {Interval::MINUS_INFINITY, 1, 0.0}, {Interval::VALUE, 0, 5.0});
    1.0 <= rng < Interval::PLUS_INFINITY;
    expectBounds(rng, {Interval::VALUE, 0, 1.0}, {Interval::PLUS_INFINITY, 1, 0.0});
}

TEST(Interval, OneSidedFormsResetTheOtherBound) {
    Interval rng;
    3.0 <= rng <= 10.0;
    // A single comparison sets one side and resets the other: the upper bound of 10 set above goes
    // back to plus infinity.
    0.0 <= rng;
    expectBounds(rng, {Interval::VALUE, 0, 0.0}, above);
    1.0 <= rng <= 6.0;
    rng <= 5.0;
    expectBounds(rng, below, {Interval::VALUE, 0, 5.0});
    rng > 2.0;
    expectBounds(rng, {Interval::VALUE, 1, 2.0}, above);
    // UNDEFINED can be written as a bound like an infinity. With rng on the left, the lower side
    // resets to minus infinity.
    rng < Interval::UNDEFINED;
    expectBounds(rng, below, {Interval::UNDEFINED, 1, 0.0});
}

TEST(Interval, AccumulatorIsACopyOfTheTarget) {
    Interval rng;
    // The intermediate result of the first comparison already holds lower [2.0 with upper still at
    // plus infinity.
    Interval copy = (2.0 <= rng);
    expectBounds(copy, {Interval::VALUE, 0, 2.0}, above);
}

TEST(Interval, IncludesAndWholeNumbers) {
    struct Case {
        const char* name;
        void (*build)(Interval&);
        double inside, outsideLow, outsideHigh;
        int floor, ceil;
    } cases[] = {
        {"[1, 6]", [](Interval& r) { 1.0 <= r <= 6.0; }, 6.0, 0.999, 6.001, 1, 6},
        {"(0, 1]", [](Interval& r) { 0.0 < r <= 1.0; }, 1.0, 0.0, 1.001, 1, 1},
        {"[1.5, 4)", [](Interval& r) { 1.5 <= r < 4.0; }, 1.5, 1.49, 4.0, 2, 3},
        {"(0.5, 3.5)", [](Interval& r) { 0.5 < r < 3.5; }, 3.49, 0.5, 3.5, 1, 3},
    };
    // Each case is built through a function pointer, which the captureless lambdas convert to, and
    // is named in failure messages.
    for (const Case& c : cases) {
        Interval rng;
        c.build(rng);
        EXPECT_TRUE(rng.includes(c.inside)) << c.name;
        EXPECT_FALSE(rng.includes(c.outsideLow)) << c.name;
        EXPECT_FALSE(rng.includes(c.outsideHigh)) << c.name;
        EXPECT_TRUE(rng.bounded()) << c.name;
        // int_floor is the smallest whole number in the range and int_ceil the largest. For [1.5,
        // 4) that gives 2 and 3, since the open bound excludes 4. For (0, 1] both are 1.
        EXPECT_EQ(rng.int_floor(), c.floor) << c.name;
        EXPECT_EQ(rng.int_ceil(), c.ceil) << c.name;
    }
}

TEST(Interval, WholeNumbersWithADefault) {
    Interval rng;
    1.0 <= rng <= 6.0;
    // A default below the range is raised to its smallest whole number, and one inside is kept: 0
    // gives 1 and 3 stays 3. int_ceil mirrors this, so 10 gives 6.
    EXPECT_EQ(rng.int_floor(0), 1);
    EXPECT_EQ(rng.int_floor(3), 3);
    EXPECT_EQ(rng.int_ceil(10), 6);
    EXPECT_EQ(rng.int_ceil(3), 3);
    rng <= 5.0;
    // Once the lower bound is minus infinity, the default comes back as given, even 7, which lies
    // above the upper bound of 5.
    EXPECT_EQ(rng.int_floor(7), 7);
    1.0 <= rng;
    EXPECT_EQ(rng.int_floor(), 1);
    EXPECT_EQ(rng.int_ceil(10), 10);
    // A default at an open bound is outside the range; at a closed one, inside.
    1.0 < rng < 4.0;
    // In (1, 4) the whole numbers are 2 and 3, so the default 1 becomes 2 and the default 4
    // becomes 3.
    EXPECT_EQ(rng.int_floor(1), 2);
    EXPECT_EQ(rng.int_ceil(4), 3);
    1.0 <= rng <= 4.0;
    EXPECT_EQ(rng.int_floor(1), 1);
    EXPECT_EQ(rng.int_ceil(4), 4);
}

TEST(Interval, UnusableBoundsThrowTheirKind) {
    Interval whole;
    EXPECT_TRUE(whole.includes(-1e300));
    EXPECT_FALSE(whole.bounded());
    // Without a default, int_floor throws the lower bound's kind and int_ceil throws the upper
    // bound's kind.
    EXPECT_EQ(thrownBy([&] { whole.int_floor(); }), Interval::MINUS_INFINITY);
    EXPECT_EQ(thrownBy([&] { whole.int_ceil(); }), Interval::PLUS_INFINITY);

    Interval undefined;
    undefined < Interval::UNDEFINED;
    EXPECT_EQ(thrownBy([&] { undefined.includes(0.0); }), Interval::UNDEFINED);
    EXPECT_EQ(thrownBy([&] { undefined.int_ceil(3); }), Interval::UNDEFINED);
    // int_floor reads only the lower bound, which is minus infinity, so the default 3 returns.
    // int_ceil still throws, because an UNDEFINED bound is not taken as "none".
    EXPECT_EQ(undefined.int_floor(3), 3);
    EXPECT_FALSE(undefined.bounded());
    EXPECT_EQ(undefined.upper.kind, Interval::UNDEFINED);  // a failing query changes nothing
}

// Bounds beyond int clamp to INT_MIN or INT_MAX instead of wrapping. Even (INT_MAX, 1e300] yields
// INT_MAX on both sides, and an open bound at exactly INT_MIN yields INT_MIN + 1.
TEST(Interval, WholeNumbersBeyondIntSaturate) {
    struct Case {
        const char* name;
        void (*build)(Interval&);
        int floor, ceil;
    } cases[] = {
        {"[0, 1e10]", [](Interval& r) { 0.0 <= r <= 1e10; }, 0, INT_MAX},
        {"[-1e10, 0]", [](Interval& r) { -1e10 <= r <= 0.0; }, INT_MIN, 0},
        {"(-3e9, 3e9)", [](Interval& r) { -3e9 < r < 3e9; }, INT_MIN, INT_MAX},
        {"(INT_MAX, 1e300]", [](Interval& r) { 2147483647.0 < r <= 1e300; }, INT_MAX, INT_MAX},
        {"[-1e300, INT_MIN)", [](Interval& r) { -1e300 <= r < -2147483648.0; }, INT_MIN, INT_MIN},
        {"(INT_MIN, INT_MAX)", [](Interval& r) { -2147483648.0 < r < 2147483647.0; }, INT_MIN + 1, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        Interval rng;
        c.build(rng);
        EXPECT_EQ(rng.int_floor(), c.floor) << c.name;
        EXPECT_EQ(rng.int_ceil(), c.ceil) << c.name;
        // Passing the expected result as the default must return it unchanged, so saturated limits
        // also work as defaults.
        EXPECT_EQ(rng.int_floor(c.floor), c.floor) << c.name;
        EXPECT_EQ(rng.int_ceil(c.ceil), c.ceil) << c.name;
    }
}

TEST(Interval, BoundsAtInfinityOrNaNAreRefusedByTheirRealKind) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case {
        const char* name;
        double lower, upper;
        Interval::TYPES floorRefusal, ceilRefusal;  // VALUE: not refused
    } cases[] = {
        {"[NaN, 3]", nan, 3.0, Interval::UNDEFINED, Interval::VALUE},
        {"[0, NaN]", 0.0, nan, Interval::VALUE, Interval::UNDEFINED},
        {"[-inf, 3]", -inf, 3.0, Interval::MINUS_INFINITY, Interval::VALUE},
        {"[0, inf]", 0.0, inf, Interval::VALUE, Interval::PLUS_INFINITY},
        {"[inf, inf]", inf, inf, Interval::PLUS_INFINITY, Interval::PLUS_INFINITY},
    };
    for (const Case& c : cases) {
        Interval rng;
        // Chaining plain doubles stores both sides with kind VALUE, yet the whole-number queries
        // refuse with the kind that the value really is.
        c.lower <= rng <= c.upper;
        EXPECT_EQ(thrownBy([&] { rng.int_floor(); }), c.floorRefusal) << c.name;
        EXPECT_EQ(thrownBy([&] { rng.int_ceil(); }), c.ceilRefusal) << c.name;
        EXPECT_EQ(rng.lower.kind, Interval::VALUE) << c.name << ": a failing query changes nothing";
    }
    // The forms with a default take an infinite bound as none, and still refuse a NaN one.
    Interval rng;
    -inf <= rng <= inf;
    // With a default, an infinite bound counts as no bound, so -7 and 7 come back unchanged.
    EXPECT_EQ(rng.int_floor(-7), -7);
    EXPECT_EQ(rng.int_ceil(7), 7);
    nan <= rng <= 3.0;
    EXPECT_EQ(thrownBy([&] { rng.int_floor(1); }), Interval::UNDEFINED);
    // The finite upper bound of 3 lowers the default 7, while the NaN lower bound still makes
    // int_floor throw UNDEFINED.
    EXPECT_EQ(rng.int_ceil(7), 3);
}
