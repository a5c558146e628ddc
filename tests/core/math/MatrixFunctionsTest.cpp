/*
 * Checks free functions over matrices. sin, cos, tan, exp, sqrt and pow return new matrices and
 * accept plain matrices, expressions and views alike, leaving their argument unchanged. apply
 * changes a matrix or view in place. max and min compare two matrices element by element and
 * refuse mismatched sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

TEST(MatrixFunctions, ElementWiseFunctionsLeaveTheirArgument) {
    Matrix m = matrixOf({{4, 9}});
    struct Case {
        const char* name;
        // The expected elements come from the matching std function at 4 and 9. Exact equality
        // demands the same results bit for bit.
        std::function<Matrix(const Matrix&)> function;
        double (*element)(double);
    } cases[] = {
        {"sin", [](const Matrix& a) { return Stimora::sin(a); }, std::sin},
        {"cos", [](const Matrix& a) { return Stimora::cos(a); }, std::cos},
        {"tan", [](const Matrix& a) { return Stimora::tan(a); }, std::tan},
        {"exp", [](const Matrix& a) { return Stimora::exp(a); }, std::exp},
        {"sqrt", [](const Matrix& a) { return Stimora::sqrt(a); }, std::sqrt},
    };
    for (const Case& each : cases) {
        Matrix result = each.function(m);
        EXPECT_EQ(valuesOf(result), (Values{{each.element(4), each.element(9)}})) << each.name;
        EXPECT_EQ(valuesOf(m), (Values{{4, 9}})) << each.name;
    }
    EXPECT_EQ(valuesOf(Stimora::sqrt(m)), (Values{{2, 3}}));
    EXPECT_EQ(valuesOf(Stimora::pow(m, 2.0)), (Values{{16, 81}}));
}

TEST(MatrixFunctions, FunctionsOfExpressionsAndViews) {
    Matrix a = matrixOf({{1, 2}, {3, 4}});
    Interval r;
    Interval c;
    // a * 4 is evaluated first: sqrt(4) = 2 and sqrt(16) = 4.
    EXPECT_EQ(valuesOf(Stimora::sqrt(a * 4.0)), (Values{{2, std::sqrt(8.0)}, {std::sqrt(12.0), 4}}));
    // Row 2 of a is (3, 4), which squares to (9, 16).
    EXPECT_EQ(valuesOf(Stimora::pow(a(2, c >= 1.0), 2.0)), (Values{{9, 16}}));
    // An empty matrix has no rows, and the refusal says so.
    EXPECT_EQ(refusal([] { Stimora::sqrt(Matrix()); }).message, "Number of rows must be positive integer.");
}

TEST(MatrixFunctions, ApplyWorksInPlace) {
    Matrix a = matrixOf({{1, 4}, {9, 16}});
    Interval r;
    Interval c;
    // Only row 2 is touched: 9 becomes 3 and 16 becomes 4.
    a(r >= 2.0, c >= 1.0).apply(std::sqrt);
    EXPECT_EQ(valuesOf(a), (Values{{1, 4}, {3, 4}}));
    // The extra argument is passed as pow's exponent for each element.
    a.apply(std::pow, 2.0);
    EXPECT_EQ(valuesOf(a), (Values{{1, 16}, {9, 16}}));
}

TEST(MatrixFunctions, ElementWiseExtremes) {
    Matrix a = matrixOf({{1, 5, 2, NAN}});
    Matrix b = matrixOf({{3, 2, 2, 7}});
    // A comparison with NaN is false, so the second argument settles that element: 7 when b is
    // second, and NaN in max(b, a).
    EXPECT_EQ(valuesOf(Stimora::max(a, b)), (Values{{3, 5, 2, 7}}));
    EXPECT_EQ(valuesOf(Stimora::min(a, b)), (Values{{1, 2, 2, 7}}));
    EXPECT_TRUE(std::isnan(valuesOf(Stimora::max(b, a))[0][3]));
    // Equal elements come from b: a signed zero shows which side was taken.
    Matrix zero = matrixOf({{0.0}});
    Matrix negativeZero = matrixOf({{-0.0}});
    EXPECT_TRUE(std::signbit(Stimora::max(zero, negativeZero)(1, 1)));
    EXPECT_FALSE(std::signbit(Stimora::min(negativeZero, zero)(1, 1)));
    // b * 2.0 gives (6, 4, 4, 14) before the comparison with a.
    EXPECT_EQ(valuesOf(Stimora::max(a, b * 2.0)), (Values{{6, 5, 4, 14}}));

    // A 1×4 against a 1×1 is refused, with Matrix as the thrower.
    Exception e = refusal([&] { Stimora::min(a, matrixOf({{1}})); });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(e.message, "Matrix size did not matched");
    EXPECT_EQ(e.thrower, &typeid(Matrix));
}
