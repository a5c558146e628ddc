/*
 * Checks Math::round and Math::shuffle. round sends ties to the even neighbour on both sides of
 * zero, clamps results outside int to INT_MIN or INT_MAX, and maps NaN to 0. shuffle must fill an
 * array with a permutation of 0..n-1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "stimora.h"

namespace StimoraMath = Stimora::Math;

TEST(Round, HalfToEvenBothSidesOfZero) {
    struct Case {
        double x;
        int rounded;
    } cases[] = {
        {0.0, 0},   {0.5, 0},   {1.5, 2},   {2.5, 2},   {2.4999, 2}, {2.5001, 3}, {3.0, 3},
        {0.6, 1},   {-0.6, -1}, {-1.5, -2}, {-2.5, -2}, {-1.7, -2},  {-0.5, 0},   {-3.0, -3},
        {-0.4, 0},  {1e6 + 0.5, 1000000},
    };
    // Ties go to even: 0.5 and -0.5 give 0, and 2.5 gives 2, not 3.
    for (const Case& c : cases) EXPECT_EQ(StimoraMath::round(c.x), c.rounded) << c.x;
}

TEST(Round, BeyondIntSaturatesAndNaNGivesZero) {
    struct Case {
        double x;
        int rounded;
    } cases[] = {
        {3e9, INT_MAX},
        {-3e9, INT_MIN},
        {INFINITY, INT_MAX},
        {-INFINITY, INT_MIN},
        {std::nan(""), 0},
        {2147483646.5, 2147483646},
        {2147483647.4, INT_MAX},
        {2147483647.5, INT_MAX},  // rounds to 2^31, just beyond
        {-2147483648.5, INT_MIN},  // ties to even: -2^31 itself
        {-2147483647.5, INT_MIN},
        {-2147483649.0, INT_MIN},
    };
    // Saturation follows the rounded value, so 2147483646.5 still fits, while -2147483648.5 ties
    // to -2^31 and lands exactly on INT_MIN.
    for (const Case& c : cases) EXPECT_EQ(StimoraMath::round(c.x), c.rounded) << c.x;
}

TEST(Shuffle, PermutesEveryIndexOnce) {
    // Seeds std::rand, so every run sees the same sequence.
    std::srand(3);
    for (unsigned n : {1u, 5u, 100u}) {
        // Filled with 99, so shuffle must write the indexes itself rather than permute old
        // contents.
        std::vector<int> order(n, 99);
        Stimora::Math::shuffle(order.data(), n);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (unsigned i = 0; i < n; ++i) EXPECT_EQ(sorted[i], static_cast<int>(i)) << n;
    }
}
