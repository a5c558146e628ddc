/*
 * Checks Color's value rules: the named constants, and the range rule that either clamps each
 * component into 0 … 1 or, with the static strict_match set, throws a message. It also checks the
 * constructors, setters, arithmetic and equality built on that rule. Every test runs under a
 * fixture whose TearDown clears strict_match, because every Color shares that flag. Colours are
 * read back through their public r, g, b and a fields and compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/graphic/PointerThrow.h"
#include "stimora.h"

using Stimora::Color;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const char* const under = "Color.set : STRICT MATCH FAILED : Argument was under 0.0 .";
const char* const over = "Color.set : STRICT MATCH FAILED : Argument was over 1.0 .";

// Exact double equality is intended: each expected value is either the literal the colour was
// given or a sum that is exact in binary, so no rounding enters.
void expectStored(const Color& c, double r, double g, double b, double a, const char* name) {
    EXPECT_EQ(c.r, r) << name;
    EXPECT_EQ(c.g, g) << name;
    EXPECT_EQ(c.b, b) << name;
    EXPECT_EQ(c.a, a) << name;
}

// This program never changes the calibration: every colour here is set in the initial mode.
class ColorValue : public testing::Test {
protected:
    // strict_match is static. Without this reset, a test that leaves it true would make the
    // clamping expectations of later tests throw instead.
    void TearDown() override { Color::strict_match = false; }
};

}  // namespace

TEST_F(ColorValue, StartsUncalibratedWithTheNamedConstants) {
    EXPECT_EQ(Color::getCalibrationMode(), Color::NOTHING);
    struct Case {
        const char* name;
        const Color& color;
        double r, g, b, a;
    } cases[] = {
        {"white", Color::white, 1, 1, 1, 1},     {"black", Color::black, 0, 0, 0, 1},
        {"gray", Color::gray, 0.5, 0.5, 0.5, 1}, {"red", Color::red, 1, 0, 0, 1},
        {"green", Color::green, 0, 1, 0, 1},     {"blue", Color::blue, 0, 0, 1, 1},
        {"cyan", Color::cyan, 0, 1, 1, 1},       {"magenta", Color::magenta, 1, 0, 1, 1},
        {"yellow", Color::yellow, 1, 1, 0, 1},   {"null_color", Color::null_color, 0, 0, 0, 0},
    };
    // null_color differs from black only in its alpha, 0 against 1.
    for (const Case& c : cases) expectStored(c.color, c.r, c.g, c.b, c.a, c.name);
}

TEST_F(ColorValue, RangeRuleClampsOrRefuses) {
    struct Case {
        double v;
        double clamped;
        const char* strictRefusal;  // null: the value passes under strict matching too
    } cases[] = {
        {-0.2, 0.0, under}, {-1e-300, 0.0, under}, {0.0, 0.0, nullptr},  {0.25, 0.25, nullptr},
        {1.0, 1.0, nullptr}, {1.0000001, 1.0, over}, {1e300, 1.0, over},
    };
    for (const Case& c : cases) {
        // Each case resets the flag first, so its clamping check runs without strict matching
        // whatever the previous case left.
        Color::strict_match = false;
        EXPECT_EQ(Color::limitvalue(c.v), c.clamped) << c.v;
        Color::strict_match = true;
        // Under strict matching even -1e-300 and 1.0000001 are refused, while 0.0 and 1.0
        // themselves pass.
        if (c.strictRefusal)
            EXPECT_EQ(messageThrownAsPointer([&] { Color::limitvalue(c.v); }), c.strictRefusal) << c.v;
        else
            EXPECT_EQ(Color::limitvalue(c.v), c.clamped) << c.v;
    }
}

TEST_F(ColorValue, NaNPassesTheRangeRuleInBothSenses) {
    // NaN comes back as NaN and is never refused, with or without strict matching.
    EXPECT_TRUE(std::isnan(Color::limitvalue(notANumber)));
    Color::strict_match = true;
    EXPECT_TRUE(std::isnan(Color::limitvalue(notANumber)));
}

TEST_F(ColorValue, ComponentsOutOfRange) {
    expectStored(Color(1.5, -0.2, 0.5, 1), 1, 0, 0.5, 1, "clamped");
    // The fifth argument does not lift the range rule: 1.5 and -0.2 are still clamped to 1 and 0.
    expectStored(Color(1.5, -0.2, 0.5, 1, true), 1, 0, 0.5, 1, "uncalibrated, clamped");
    Color::strict_match = true;
    // Red 1.5 and green -0.2 are both out of range, yet the message is the one for over 1.0, so
    // red is checked before green.
    EXPECT_EQ(messageThrownAsPointer([] { Color(1.5, -0.2, 0.5, 1); }), over);
    // The constructor's values are all in range; only the alpha of -1 given to set is refused.
    EXPECT_EQ(messageThrownAsPointer([] { Color(0.5, 0.5, 0.5, 1, true).set(0.5, 0.5, 0.5, -1, true); }), under);
    // The components before the first offending one are already stored.
    Color partly(0.1, 0.2, 0.3, 1.0);
    EXPECT_EQ(messageThrownAsPointer([&] { partly.set(0.7, 1.2, 0.9, 1.0); }), over);
    // Red took 0.7 before green's 1.2 was refused, so green, blue and alpha keep 0.2, 0.3 and 1.0.
    expectStored(partly, 0.7, 0.2, 0.3, 1.0, "partly written");
}

TEST_F(ColorValue, ConstructorsAndSetters) {
    // The default colour is opaque black, and a single argument gives a grey with alpha 1.
    expectStored(Color(), 0, 0, 0, 1, "default");
    expectStored(Color(0.25), 0.25, 0.25, 0.25, 1, "grey");
    expectStored(Color(0.1, 0.2, 0.3, 0.4), 0.1, 0.2, 0.3, 0.4, "four");
    Color c;
    // set returns the colour itself, so its result can be checked directly.
    expectStored(c.set(0.75), 0.75, 0.75, 0.75, 1, "set grey");
    expectStored(c.set(0.1, 0.2, 0.3, 0.4, true), 0.1, 0.2, 0.3, 0.4, "set uncalibrated");
    double r, g, b, a;
    c.get(r, g, b, a);
    EXPECT_EQ(r, 0.1);
    EXPECT_EQ(g, 0.2);
    EXPECT_EQ(b, 0.3);
    EXPECT_EQ(a, 0.4);
    EXPECT_EQ(c.getR(), 0.1);
    EXPECT_EQ(c.getG(), 0.2);
    EXPECT_EQ(c.getB(), 0.3);
    EXPECT_EQ(c.getA(), 0.4);
}

TEST_F(ColorValue, ArithmeticOnDeviceValuesIsNotClamped) {
    const Color sum = Color(0.75) + Color(0.5, 0.25, 0.0, 1.0);
    // Sums are stored as computed: 0.75 + 0.5 = 1.25, and the alphas give 1 + 1 = 2.
    expectStored(sum, 1.25, 1.0, 0.75, 2.0, "sum");
    const Color difference = Color(0.25) - Color(0.5, 0.25, 0.0, 0.5);
    expectStored(difference, -0.25, 0.0, 0.25, 0.5, "difference");
    // Each added component passes the range rule first.
    Color c(0.5);
    // The operand comes from a clamping constructor, so it holds (1, 0, 0.5, 0). Added to (0.5,
    // 0.5, 0.5, 1), it gives 1.5, 0.5, 1.0, 1.0, and the red above 1 is kept.
    c += Color(2.0, -1.0, 0.5, 0.0, true);
    expectStored(c, 1.5, 0.5, 1.0, 1.0, "added");
    c -= Color(0.5, 0.5, 0.5, 0.5);
    // (1.5, 0.5, 1.0, 1.0) minus 0.5 in each component.
    expectStored(c, 1.0, 0.0, 0.5, 0.5, "subtracted");
}

TEST_F(ColorValue, EqualityComparesAllFourStoredValues) {
    EXPECT_TRUE(Color(0.5) == Color::gray);
    EXPECT_FALSE(Color(0.5, 0.5, 0.5, 0.99) == Color::gray);
    EXPECT_FALSE(Color(0.5, 0.5, 0.51, 1) == Color::gray);
    // These two differ only in alpha, and that alone makes them unequal.
    EXPECT_FALSE(Color::black == Color::null_color);
}
