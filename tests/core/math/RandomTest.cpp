/*
 * Checks the scalar and array forms of Stimora::random against a seeded generator. A seed replays
 * the same sequence in [0, 1). The scaled, integer and bounded forms each derive from one draw u,
 * and array fills take one draw per element. Bounds that are out of order, NaN or infinite are
 * refused before any draw. Bounds further apart than the largest double still give finite values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "stimora.h"

using Stimora::Exception;
using Stimora::randomize;

TEST(Random, SameSeedSameSequence) {
    randomize(42);
    std::vector<double> first(1000);
    for (double& v : first) v = Stimora::random();
    randomize(42);
    for (double v : first) ASSERT_EQ(Stimora::random(), v);
    // Draws lie in [0, 1): 0 may occur, 1 never does.
    for (double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

TEST(Random, ScaledAndIntegerForms) {
    randomize(7);
    double u = Stimora::random();
    randomize(7);
    // random(3.0) is 3u, random(10) is 10u truncated to an int (so 0 .. 9), and random(−1, 1) is
    // −1 + 2u.
    EXPECT_EQ(Stimora::random(3.0), 3.0 * u);
    randomize(7);
    EXPECT_EQ(Stimora::random(10), static_cast<int>(u * 10));
    randomize(7);
    EXPECT_EQ(Stimora::random(-1.0, 1.0), -1.0 + 2.0 * u);
    for (int i = 0; i < 2000; ++i) {
        int r = Stimora::random(10);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 9);
        // Since u < 1, random(1) can only give 0.
        ASSERT_EQ(Stimora::random(1), 0);
    }
    EXPECT_EQ(Stimora::random(2.0, 2.0), 2.0);
}

TEST(Random, ArrayFillsTakeOneDrawEach) {
    randomize(9);
    double expected[4];
    for (double& v : expected) v = Stimora::random();
    randomize(9);
    double values[4] = {-1, -1, -1, -1};
    Stimora::random(values, 0);
    EXPECT_EQ(values[0], -1);  // nothing written, nothing drawn
    // A count of 0 took no draw, so these fills take draws 1 to 4 in turn: two plain, then 5u,
    // then 1 + 2u.
    Stimora::random(values, 2);
    Stimora::random(values + 2, 1, 5.0);
    Stimora::random(values + 3, 1, 1.0, 3.0);
    EXPECT_EQ(values[0], expected[0]);
    EXPECT_EQ(values[1], expected[1]);
    EXPECT_EQ(values[2], 5.0 * expected[2]);
    EXPECT_EQ(values[3], 1.0 + 2.0 * expected[3]);
}

TEST(Random, BoundsOutOfOrderNotANumberOrInfiniteAreRefusedBeforeDrawing) {
    const double nan = std::nan("");
    const char outOfOrder[] = "min exceeds max in random(min, max)";
    const char infinite[] = "infinite bound in random(min, max)";
    // A NaN bound fails the order test and reports out of order; any infinite bound reports
    // infinite, even two equal infinities.
    struct Case {
        const char* name;
        double min, max;
        const char* message;
    } cases[] = {
        {"min above max", 3.0, 2.0, outOfOrder},
        {"NaN min", nan, 1.0, outOfOrder},
        {"NaN max", 0.0, nan, outOfOrder},
        {"both NaN", nan, nan, outOfOrder},
        {"infinite max", 0.0, INFINITY, infinite},
        {"infinite min", -INFINITY, 0.0, infinite},
        {"both infinite", -INFINITY, INFINITY, infinite},
        {"one infinity twice", INFINITY, INFINITY, infinite},
    };
    randomize(5);
    const double next = Stimora::random();
    for (const Case& c : cases) {
        // Each case is tried in both the scalar form and the array form.
        std::function<void()> forms[] = {[&] { Stimora::random(c.min, c.max); },
                                         [&] {
                                             double v[3];
                                             Stimora::random(v, 3, c.min, c.max);
                                         }};
        for (const auto& refused : forms) {
            // Reseeding before each try makes the following draw comparable with next, and
            // equality shows the refusal took no draw.
            randomize(5);
            try {
                refused();
                ADD_FAILURE() << c.name << ": not refused";
            } catch (Exception& e) {
                EXPECT_EQ(e.message, c.message) << c.name;
                EXPECT_EQ(e.kind, "") << c.name;
                EXPECT_EQ(e.thrower, &typeid(Exception)) << c.name;
            }
            EXPECT_EQ(Stimora::random(), next) << c.name << ": a draw was taken";
        }
    }
}

// Bounds whose difference is beyond the largest double still give values between them, spread
// over the whole range as the draws are.
TEST(Random, BoundsFurtherApartThanTheLargestDoubleGiveValuesBetweenThem) {
    // max − (−max) overflows to infinity, as does 2 · 1.7e308, yet the values must stay finite and
    // lie between the bounds.
    const double max = std::numeric_limits<double>::max();
    randomize(11);
    std::vector<double> u(200);
    for (double& v : u) v = Stimora::random();
    for (double bound : {1.7e308, max}) {
        randomize(11);
        std::vector<double> values(u.size());
        // The array fill and the scalar form must give the same value draw for draw.
        Stimora::random(values.data(), static_cast<int>(values.size()), -bound, bound);
        randomize(11);
        for (size_t i = 0; i < u.size(); ++i) {
            const double single = Stimora::random(-bound, bound);
            EXPECT_EQ(single, values[i]) << bound;
            ASSERT_TRUE(std::isfinite(single)) << bound << " draw " << i;
            EXPECT_GE(single, -bound);
            EXPECT_LE(single, bound);
            // value / bound must match 2u − 1, the draw u mapped onto [−1, 1], to within 1e-12.
            EXPECT_NEAR(single / bound, 2.0 * u[i] - 1.0, 1e-12) << bound << " draw " << i;
        }
    }
}
