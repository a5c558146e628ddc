/*
 * Checks Length, Angle and the constant PI. Length reports pixels exactly as given. Angle keeps
 * tenths of a degree internally: set(450) reads back as 45 degrees, while constructors and
 * setDegrees take degrees. The tests also cover conversions to and from radians, folding into one
 * turn, sums, setters and trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stimora.h"

using Stimora::Angle;
using Stimora::Length;
using Stimora::PI;

// Exact comparison: PI is this 15-digit literal, and the exact radian checks below depend on that
// value.
TEST(Pi, IsTheFrameworksOneValue) { EXPECT_EQ(PI, 3.14159265358979); }

TEST(Length, InPixels) {
    EXPECT_EQ(Length().inPixels(), 0);
    EXPECT_EQ((12.0 * Stimora::pixels).inPixels(), 12);
    EXPECT_EQ(Length(5).inPixels(), 5);
    EXPECT_EQ(Length(2.5).inPixels(), 2.5);
    EXPECT_EQ(Length(7.0, Stimora::pixels).inPixels(), 7);
    Length l;
    // set returns the Length, so a read can follow in the same expression.
    EXPECT_EQ(l.set(-3).inPixels(), -3);
}

TEST(Angle, HeldInTenthsOfADegree) {
    Angle probe;
    // set takes tenths of a degree, unlike Angle(90), which takes degrees.
    probe.set(450.0);
    EXPECT_EQ(probe.inDegrees(), 45);
    const Angle a = 45.0 * Stimora::degrees;
    EXPECT_EQ(a.inDegrees(), 45);
    EXPECT_DOUBLE_EQ(a.inRadians(), PI / 4);
    // Exact equality fixes the order of operations: tenths times PI, then divided by 1800. Another
    // order could differ in the last bit.
    EXPECT_EQ(a.inRadians(), 450.0 * PI / 1800.0) << "pi applied first, 1800 divided last";
    EXPECT_DOUBLE_EQ((PI * Stimora::radians).inDegrees(), 180);
    // Radians become tenths through 1800 / PI, then degrees through / 10. The expected expression
    // repeats that order exactly.
    EXPECT_EQ(Angle(PI, Stimora::radians).inDegrees(), 1800.0 * PI / PI / 10.0);
    EXPECT_EQ(Angle(90).inDegrees(), 90);
    EXPECT_EQ(Angle(12.5, Stimora::degrees).inDegrees(), 12.5);
}

TEST(Angle, NormalizedIntoOneTurn) {
    struct Case {
        double degrees;
        double normalized;
    } cases[] = {
        {-90, 270},  {720, 0},   {300, 300},   {360, 0},    {-360, 0},
        {-0.5, 359.5}, {1085, 5}, {0, 0},      {-0.0, 0},   {-1e-15, 0},
        {-1e-300, 0}, {1e17, 280}, {-1e17, 80}, {359.9999, 359.9999},
    };
    for (const Case& c : cases) {
        const double normalized = Angle(c.degrees).normalizedDegrees();
        EXPECT_DOUBLE_EQ(normalized, c.normalized) << c.degrees;
        // Results must lie in [0, 360) without a negative zero: -0.0 and -1e-15 come out as +0
        // rather than 360, and 1e17 folds to 280.
        EXPECT_TRUE(normalized >= 0 && normalized < 360 && !std::signbit(normalized)) << c.degrees;
    }
    // NaN has no place in a turn and passes through.
    EXPECT_TRUE(std::isnan(Angle(std::nan("")).normalizedDegrees()));
}

TEST(Angle, SumsAreNotFolded) {
    EXPECT_EQ((Angle(30.0) + Angle(20.0)).inDegrees(), 50);
    const Angle past = Angle(350.0) + Angle(20.0);
    // Sums keep values past a full turn. Only normalizedDegrees folds 370 to 10.
    EXPECT_EQ(past.inDegrees(), 370);
    EXPECT_DOUBLE_EQ(past.normalizedDegrees(), 10);
    EXPECT_EQ((Angle(10.0) - Angle(30.0)).inDegrees(), -20);
    Angle a(10.0);
    a += Angle(5.0);
    EXPECT_EQ(a.inDegrees(), 15);
    a -= Angle(20.0);
    EXPECT_EQ(a.inDegrees(), -5);
}

TEST(Angle, SettersAndTrigonometry) {
    Angle a;
    // Assigning a double sets degrees and yields the angle.
    EXPECT_EQ((a = 30.0).inDegrees(), 30);
    EXPECT_NEAR(a.sin(), 0.5, 1e-14);
    EXPECT_NEAR(a.cos(), std::sqrt(3.0) / 2, 1e-14);
    EXPECT_NEAR(a.tan(), 1 / std::sqrt(3.0), 1e-14);
    a.setRadians(PI / 2);
    EXPECT_DOUBLE_EQ(a.inDegrees(), 90);
    a.setDegrees(-45);
    EXPECT_EQ(a.inDegrees(), -45);
}
