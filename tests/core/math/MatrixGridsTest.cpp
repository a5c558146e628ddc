/*
 * Checks the grid-building forms of Matrix. The constructors that take a count and an interval put
 * the whole numbers inside the interval along one axis and repeat them along the other. mesh fills
 * two matrices with row and column coordinates. ramp stores the sum of stepped row and column
 * coordinates. Unbounded intervals are refused by the interval throwing its own kind. Counts
 * beyond int throw std::bad_array_new_length, and a refused call on a matrix without storage
 * leaves it without storage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "core/math/MatrixTesting.h"
#include "stimora.h"

using MatrixTesting::matrixOf;
using MatrixTesting::refusal;
using MatrixTesting::Values;
using MatrixTesting::valuesOf;
using Stimora::Exception;
using Stimora::Interval;
using Stimora::Matrix;

namespace {

// The kind that an interval query threw, or UNDEFINED when nothing was thrown.
template <class Call>
Interval::TYPES intervalRefusal(Call call) {
    // The interval throws a bare Interval::TYPES value rather than a Stimora::Exception, so only
    // that type is caught; any other exception leaves the test as an error.
    try {
        call();
    } catch (Interval::TYPES kind) {
        return kind;
    }
    // UNDEFINED is also a kind that can really be thrown (a NaN bound), so the return value alone
    // cannot tell a refusal from none; the added failure does.
    ADD_FAILURE() << "not refused";
    return Interval::UNDEFINED;
}

}  // namespace

TEST(MatrixGrids, GridConstructorsRunThroughTheWholeNumbers) {
    Interval r;
    // Two rows, each holding the whole numbers of 1 <= r <= 3 as its columns.
    EXPECT_EQ(valuesOf(Matrix(2, 1.0 <= r <= 3.0)), (Values{{1, 2, 3}, {1, 2, 3}}));
    // With the interval first, the whole numbers run down the rows: 0.5 < r <= 2 holds 1 and 2,
    // each repeated over 2 columns.
    EXPECT_EQ(valuesOf(Matrix(0.5 < r <= 2.0, 2)), (Values{{1, 1}, {2, 2}}));
    // The open upper bound drops 1, so -1.5 <= r < 1 holds only -1 and 0.
    EXPECT_EQ(valuesOf(Matrix(1, -1.5 <= r < 1.0)), (Values{{-1, 0}}));
    EXPECT_EQ(intervalRefusal([&] { Matrix(2, r >= 1.0); }), Interval::PLUS_INFINITY);
    EXPECT_EQ(intervalRefusal([&] { Matrix(r <= 1.0, 2); }), Interval::MINUS_INFINITY);
    // 1.2 .. 1.8 holds no whole number, so the column count is zero and the Matrix refuses it as a
    // FORMAT ERROR.
    Exception noWhole = refusal([&] { Matrix(2, 1.2 <= r <= 1.8); });
    EXPECT_EQ(noWhole.kind, "FORMAT ERROR");
    EXPECT_EQ(noWhole.message, "Number of columns must be positive integer.");
}

TEST(MatrixGrids, MeshGivesRowAndColumnCoordinates) {
    Interval r;
    Interval c;
    Matrix R;
    Matrix C;
    // R gets each cell's row coordinate, constant along a row, and C its column coordinate,
    // constant down a column; both come out 2 × 3.
    Stimora::mesh(1.0 <= r <= 2.0, R, 1.0 <= c <= 3.0, C);
    EXPECT_EQ(valuesOf(R), (Values{{1, 1, 1}, {2, 2, 2}}));
    EXPECT_EQ(valuesOf(C), (Values{{1, 2, 3}, {1, 2, 3}}));
    // Both matrices already hold 2 × 3 storage, and this grid is also 2 × 3, so their values are
    // simply overwritten.
    Stimora::mesh(3.0 <= r <= 4.0, R, 0.0 <= c <= 2.0, C);
    EXPECT_EQ(valuesOf(R), (Values{{3, 3, 3}, {4, 4, 4}}));
    EXPECT_EQ(valuesOf(C), (Values{{0, 1, 2}, {0, 1, 2}}));
}

TEST(MatrixGrids, MeshRefusals) {
    Interval r;
    Interval c;
    Matrix R;
    Matrix C;
    // The unbounded column interval is refused before either output is assigned, so neither gains
    // storage.
    EXPECT_EQ(intervalRefusal([&] { Stimora::mesh(1.0 <= r <= 2.0, R, c >= 1.0, C); }),
              Interval::PLUS_INFINITY);
    EXPECT_FALSE(R.own);
    EXPECT_FALSE(C.own);
    Matrix narrow(2, 2);
    // narrow already holds 2 × 2 storage while the grid is 2 × 3, so assigning C is refused. R,
    // assigned first, keeps its new coordinates.
    Exception e = refusal([&] { Stimora::mesh(1.0 <= r <= 2.0, R, 1.0 <= c <= 3.0, narrow); });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(valuesOf(R), (Values{{1, 1, 1}, {2, 2, 2}}));
}

TEST(MatrixGrids, RampAddsRowAndColumnCoordinates) {
    Interval r;
    Interval c;
    Matrix m;
    // Rows run 0, 0.5 and columns 0, 1, 2, with each upper bound left out. Each element is the
    // sum, so row 2, column 3 is 0.5 + 2 = 2.5.
    m.ramp(0.0 <= r <= 1.0, 0.5, 0.0 <= c <= 3.0, 1.0);
    EXPECT_EQ(valuesOf(m), (Values{{0, 1, 2}, {0.5, 1.5, 2.5}}));
    // m already owns 2 × 3 storage, and ramp does not resize it, so the row count stays 2.
    m.ramp(0.0 <= r <= 9.0, 1.0, 0.0 <= c <= 9.0, 1.0);
    EXPECT_EQ(m.getRows(), 2);

    Matrix fresh;
    // fresh has no storage; each unbounded side is refused by the interval's kind.
    EXPECT_EQ(intervalRefusal([&] { fresh.ramp(r >= 0.0, 1.0, 0.0 <= c <= 1.0, 1.0); }),
              Interval::PLUS_INFINITY);
    EXPECT_EQ(intervalRefusal([&] { fresh.ramp(0.0 <= r <= 1.0, 1.0, c <= 1.0, 1.0); }),
              Interval::MINUS_INFINITY);
    // Steps that make no row at all, rather than too many.
    for (double step : {-1.0, 2.0, HUGE_VAL, std::nan("")}) {
        // By the counting rule below, each step gives a row count that is not positive: 1 / 2
        // rounds down to 0, 1 / HUGE_VAL is 0, a negative step gives a negative count, and NaN
        // gives none.
        Exception e = refusal([&] { fresh.ramp(0.0 <= r <= 1.0, step, 0.0 <= c <= 1.0, 1.0); });
        EXPECT_EQ(e.message, "Number of rows must be positive integer.") << "step " << step;
    }
    EXPECT_FALSE(fresh.own);
}

TEST(MatrixGrids, RampCountsABoundReachedUpToRoundingAsReached) {
    // The count is the whole steps in the span with the upper bound left out, where a bound
    // reached up to rounding counts as reached. 0.3 / 0.1 evaluates to 2.9999999999999996 yet
    // gives 3, while 0.3 − 1e-12 lies far enough short to give 2.
    struct Case {
        const char* name;
        double lower, upper, step;
        int count;
    } cases[] = {
        {"0 .. 0.3 by 0.1, 0.3 / 0.1 just below 3", 0.0, 0.3, 0.1, 3},
        {"0 .. 0.7 by 0.1, 0.7 / 0.1 just below 7", 0.0, 0.7, 0.1, 7},
        {"-0.3 .. 0 by 0.1", -0.3, 0.0, 0.1, 3},
        {"1000.1 .. 1000.4 by 0.1, the bounds' rounding in the span", 1000.1, 1000.4, 0.1, 3},
        {"0 .. 1 by 0.5, reached exactly", 0.0, 1.0, 0.5, 2},
        {"0 .. 0.35 by 0.1, not reached", 0.0, 0.35, 0.1, 3},
        {"0 .. 0.3 - 1e-12 by 0.1, short of the bound", 0.0, 0.3 - 1e-12, 0.1, 2},
    };
    for (const Case& k : cases) {
        Interval along;
        Interval across;
        Matrix byRows;
        // Each case is run once along the rows and once along the columns, so both axes must
        // follow the same rule.
        byRows.ramp(k.lower <= along <= k.upper, k.step, 0.0 <= across <= 1.0, 1.0);
        EXPECT_EQ(byRows.getRows(), k.count) << k.name;
        Matrix byCols;
        byCols.ramp(0.0 <= across <= 1.0, 1.0, k.lower <= along <= k.upper, k.step);
        EXPECT_EQ(byCols.getCols(), k.count) << k.name;
    }
    Interval r;
    Interval c;
    Matrix m;
    // The three rows of 0 .. 0.3 by 0.1 are 0, 0.1 and 0.2; the reached bound itself makes no row.
    m.ramp(0.0 <= r <= 0.3, 0.1, 0.0 <= c <= 1.0, 1.0);
    EXPECT_EQ(valuesOf(m), (Values{{0}, {0.1}, {0.2}}));
}

TEST(MatrixGrids, RampStepsThatGiveMoreRowsThanAnIntCountsAreRefused) {
    Interval r;
    Interval c;
    struct Case {
        const char* name;
        double upper, step;
    } cases[] = {
        {"zero", 1.0, 0.0},
        {"1e-300", 1.0, 1e-300},
        {"below the normal numbers", 1.0, 1e-310},
        {"1 over 0 .. 1e10", 1e10, 1.0},
    };
    for (const Case& k : cases) {
        Matrix rows;
        // Each case asks for more than INT_MAX rows: 1 / 1e-300 is 1e300, a zero step has no
        // finite count, and 1e10 / 1 exceeds 2147483647. Each is refused as a FORMAT ERROR whose
        // message names the axis.
        Exception e = refusal([&] { rows.ramp(0.0 <= r <= k.upper, k.step, 0.0 <= c <= 1.0, 1.0); });
        EXPECT_EQ(e.kind, "FORMAT ERROR") << k.name;
        EXPECT_EQ(e.message, "Ramp step gives more rows than a matrix can hold.") << k.name;
        Matrix cols;
        e = refusal([&] { cols.ramp(0.0 <= r <= 1.0, 1.0, 0.0 <= c <= k.upper, k.step); });
        EXPECT_EQ(e.kind, "FORMAT ERROR") << k.name;
        EXPECT_EQ(e.message, "Ramp step gives more columns than a matrix can hold.") << k.name;
        // No refused ramp leaves either matrix with storage.
        EXPECT_FALSE(rows.own || cols.own) << k.name;
    }
}

TEST(MatrixGrids, CountsBeyondIntAreRefusedAsStorageTooLarge) {
    Interval r;
    Interval c;
    // Each span holds more whole numbers than an int can count, and here the constructors throw
    // std::bad_array_new_length rather than ramp's FORMAT ERROR.
    const std::vector<std::pair<const char*, std::function<void()>>> grids = {
        {"columns -2e9 .. 2e9", [&] { Matrix(1, -2e9 <= c <= 2e9); }},
        {"columns 0 .. 1e10", [&] { Matrix(1, 0.0 <= c <= 1e10); }},
        {"rows -1e10 .. 0", [&] { Matrix(-1e10 <= r <= 0.0, 1); }},
    };
    for (const auto& grid : grids) EXPECT_THROW(grid.second(), std::bad_array_new_length) << grid.first;

    Matrix R;
    Matrix C;
    // The row grid 1 .. 2 is valid, so the throw comes from the roughly 6e9 columns alone.
    EXPECT_THROW(Stimora::mesh(1.0 <= r <= 2.0, R, -3e9 <= c <= 3e9, C), std::bad_array_new_length);
    EXPECT_FALSE(R.own) << "both counts come before any assignment";
    EXPECT_FALSE(C.own);
}

TEST(MatrixGrids, BoundsAtInfinityOrNaNAreRefusedByTheirRealKind) {
    Interval r;
    Interval c;
    Matrix fresh;
    // An infinite bound given as a value is refused like a missing one, while a NaN bound is
    // refused as UNDEFINED.
    EXPECT_EQ(intervalRefusal([&] { Matrix(2, 1.0 <= c <= INFINITY); }), Interval::PLUS_INFINITY);
    EXPECT_EQ(intervalRefusal([&] { Matrix(std::nan("") <= r <= 2.0, 2); }), Interval::UNDEFINED);
    EXPECT_EQ(intervalRefusal([&] { fresh.ramp(0.0 <= r <= INFINITY, 1.0, 0.0 <= c <= 1.0, 1.0); }),
              Interval::PLUS_INFINITY);
    EXPECT_EQ(intervalRefusal([&] { fresh.ramp(0.0 <= r <= 1.0, 1.0, -INFINITY <= c <= 1.0, 1.0); }),
              Interval::MINUS_INFINITY);
    EXPECT_FALSE(fresh.own);
}
