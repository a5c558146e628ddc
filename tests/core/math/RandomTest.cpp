#include <gtest/gtest.h>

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
    for (double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

TEST(Random, ScaledAndIntegerForms) {
    randomize(7);
    double u = Stimora::random();
    randomize(7);
    EXPECT_EQ(Stimora::random(3.0), 3.0 * u);
    randomize(7);
    EXPECT_EQ(Stimora::random(10), static_cast<int>(u * 10));
    randomize(7);
    EXPECT_EQ(Stimora::random(-1.0, 1.0), -1.0 + 2.0 * u);
    for (int i = 0; i < 2000; ++i) {
        int r = Stimora::random(10);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 9);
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
    Stimora::random(values, 2);
    Stimora::random(values + 2, 1, 5.0);
    Stimora::random(values + 3, 1, 1.0, 3.0);
    EXPECT_EQ(values[0], expected[0]);
    EXPECT_EQ(values[1], expected[1]);
    EXPECT_EQ(values[2], 5.0 * expected[2]);
    EXPECT_EQ(values[3], 1.0 + 2.0 * expected[3]);
}

TEST(Random, MinAboveMaxIsRefusedBeforeDrawing) {
    randomize(5);
    double next = Stimora::random();
    randomize(5);
    for (auto refused : {+[] { Stimora::random(3.0, 2.0); }, +[] {
             double v[3];
             Stimora::random(v, 3, 3.0, 2.0);
         }}) {
        try {
            refused();
            ADD_FAILURE() << "not refused";
        } catch (Exception& e) {
            EXPECT_EQ(e.message, "min exceeds max in random(min, max)");
            EXPECT_EQ(e.kind, "");
            EXPECT_EQ(e.thrower, &typeid(Exception));
        }
    }
    EXPECT_EQ(Stimora::random(), next);
}
