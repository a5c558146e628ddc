/*
 * Checks the matrix forms of Stimora::random. Each fill takes one draw per element, in row order,
 * from the same generator as the scalar forms, and scales it the same way. A view fill writes only
 * the viewed elements, and bad bounds or storage are refused before any draw. The tests reseed
 * with randomize and compare against draws taken directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "core/math/MatrixTesting.h"
#include "stimora.h"

using MatrixTesting::matrixOf;
using MatrixTesting::refusal;
using MatrixTesting::Values;
using MatrixTesting::valuesOf;
using Stimora::Exception;
using Stimora::Interval;
using Stimora::Matrix;
using Stimora::MatrixExpression;
using Stimora::randomize;

namespace {

// The next count draws of a generator seeded with seed.
Values drawsAfter(int seed, int rows, int cols) {
    // Reseeding fixes the start of the sequence; a caller that reseeds with the same seed replays
    // these draws.
    randomize(seed);
    Values draws(rows, std::vector<double>(cols));
    for (auto& row : draws)
        for (double& value : row) value = Stimora::random();
    return draws;
}

}  // namespace

TEST(RandomMatrix, FillsTakeOneDrawPerElementInRowOrder) {
    // The seventh draw is the one just after the 6 that a 2 × 3 fill takes, so it shows the fill
    // drew exactly 6.
    double seventh = drawsAfter(11, 1, 7)[0][6];
    Values u = drawsAfter(11, 2, 3);
    randomize(11);
    Matrix m(2, 3);
    Stimora::random(m);
    EXPECT_EQ(valuesOf(m), u);
    EXPECT_EQ(Stimora::random(), seventh);

    randomize(11);
    // random(m, 4) stores 4 · u, and random(m, −1, 3) stores −1 + (3 − (−1)) · u.
    Stimora::random(m, 4.0);
    randomize(11);
    Matrix scaled(2, 3);
    Stimora::random(scaled, -1.0, 3.0);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(valuesOf(m)[r][c], 4.0 * u[r][c]);
            EXPECT_EQ(valuesOf(scaled)[r][c], -1.0 + 4.0 * u[r][c]);
        }
    }
    // Equal bounds put the bound itself in every element.
    Stimora::random(scaled, 2.0, 2.0);
    EXPECT_EQ(valuesOf(scaled), (Values{{2, 2, 2}, {2, 2, 2}}));
}

TEST(RandomMatrix, ViewFillWritesOnlyTheViewedElements) {
    Values u = drawsAfter(3, 2, 2);
    Matrix m(4, 4);
    Interval r;
    Interval c;
    MatrixExpression centre = m(2.0 <= r <= 3.0, 2.0 <= c <= 3.0);
    randomize(3);
    // The view's four elements take the draws in row order, and the rest of m stays zero.
    Stimora::random(centre);
    EXPECT_EQ(valuesOf(m), (Values{{0, 0, 0, 0}, {0, u[0][0], u[0][1], 0}, {0, u[1][0], u[1][1], 0}, {0, 0, 0, 0}}));
}

TEST(RandomMatrix, RefusalsComeBeforeAnyDraw) {
    double next = drawsAfter(5, 1, 1)[0][0];
    randomize(5);
    Matrix m = matrixOf({{7, 7}});
    // Bound refusals have an empty kind, are thrown as Exception, and leave m untouched.
    Exception bounds = refusal([&] { Stimora::random(m, 3.0, 2.0); });
    EXPECT_EQ(bounds.message, "min exceeds max in random(min, max)");
    EXPECT_EQ(bounds.kind, "");
    EXPECT_EQ(bounds.thrower, &typeid(Exception));
    EXPECT_EQ(refusal([&] { Stimora::random(m, std::nan(""), 2.0); }).message, bounds.message);
    EXPECT_EQ(refusal([&] { Stimora::random(m, 0.0, INFINITY); }).message, "infinite bound in random(min, max)");
    EXPECT_EQ(valuesOf(m), (Values{{7, 7}}));

    // Without storage the matrix's own error comes first, even with bounds the wrong way round.
    Matrix empty;
    EXPECT_EQ(refusal([&] { Stimora::random(empty, 3.0, 2.0); }).kind, "NO MEMORY ERROR");
    EXPECT_EQ(refusal([&] { Stimora::random(empty); }).kind, "NO MEMORY ERROR");
    EXPECT_EQ(refusal([&] { Stimora::random(empty, 2.0); }).kind, "NO MEMORY ERROR");
    Matrix a(2, 2);
    MatrixExpression sum = a + a;
    // A sum expression has no storage of its own to fill, which is a MEMORY ERROR.
    EXPECT_EQ(refusal([&] { Stimora::random(sum); }).kind, "MEMORY ERROR");
    // After every refusal the next draw is still the first after seeding 5, so none drew.
    EXPECT_EQ(Stimora::random(), next);
}
