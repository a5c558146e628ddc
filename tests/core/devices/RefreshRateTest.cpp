/*
 * Checks resolve, which keeps a reported refresh rate only when it is finite and above 1 Hz.
 * Otherwise resolve calls a callback for the display's current rate and applies the same rule to
 * that value. If neither rate passes, it falls back to 60 Hz.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/devices/RefreshRate.h"

using Stimora::RefreshRate::resolve;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

}  // namespace

TEST(RefreshRate, AnUnknownRateGivesWayToTheDisplaysThenTo60Hz) {
    struct Case {
        const char* name;
        double reported, current, expected;
    } cases[] = {
        {"a known rate stands", 75.0, 60.0, 75.0},
        {"fractional rates stand", 59.94, 60.0, 59.94},
        {"just above 1 Hz is a rate", 1.5, 60.0, 1.5},
        {"Windows' hardware default (0)", 0.0, 85.0, 85.0},
        {"Windows' hardware default (1)", 1.0, 85.0, 85.0},
        {"below 1 Hz", 0.5, 85.0, 85.0},
        {"negative", -60.0, 85.0, 85.0},
        {"not a number", notANumber, 85.0, 85.0},
        {"infinite", infinity, 85.0, 85.0},
        {"neither known: 60 Hz", 1.0, 1.0, 60.0},
        {"neither known: 60 Hz, whatever they are", 0.0, notANumber, 60.0},
        {"an infinite display rate is unknown too", notANumber, infinity, 60.0},
    };
    for (const Case& c : cases) {
        const double rate = resolve(c.reported, [&] { return c.current; });
        EXPECT_EQ(rate, c.expected) << c.name;
        // Whatever the inputs, the resolved rate gives a finite frame period of 1000 divided by
        // the rate, including for NaN, zero and infinite inputs.
        EXPECT_TRUE(std::isfinite(1000.0 / rate)) << c.name;
    }
}

TEST(RefreshRate, TheDisplayIsAskedOnlyForAnUnknownRate) {
    int asked = 0;
    // Counts its calls, to show that a usable reported rate never asks the display, and that a
    // rejected one asks exactly once.
    auto display = [&] {
        ++asked;
        return 72.0;
    };
    EXPECT_EQ(resolve(60.0, display), 60.0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(resolve(0.0, display), 72.0);
    EXPECT_EQ(asked, 1);
}
