/*
 * Checks the expression nodes that operators on Matrix build: sums, differences, products,
 * scaling, powers, whole views marked with ~, and slices taken with a pair of Interval ranges. A
 * node is evaluated when assigned into a Matrix or into a view of one. The fixture holds small
 * matrices and reusable Interval objects, which each chain rewrites right before a slice reads
 * them. Refusals are examined through the Exception that refusal returns, checking its kind,
 * message and thrower.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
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
using Stimora::MatrixExpression;

namespace {

class MatrixExpressionTest : public testing::Test {
protected:
    // 2×2 operands whose results are worked out by hand: for example A * B gives 1·5 + 2·7 = 19 in
    // its first element.
    Matrix A = matrixOf({{1, 2}, {3, 4}});
    Matrix B = matrixOf({{5, 6}, {7, 8}});
    // 4 × 4 with element (i, j) = 10 i + j, so every element tells where it came from.
    Matrix M = matrixOf({{11, 12, 13, 14}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}});
    // Row and column ranges, rewritten by each chain inside a slice call.
    Interval r;
    Interval c;
    // A second pair, for a statement that slices with other bounds on both sides: the order in
    // which the two sides' ranges are written is not fixed.
    Interval r2;
    Interval c2;
};

}  // namespace

TEST_F(MatrixExpressionTest, ArithmeticIsEvaluatedIntoTheTarget) {
    // On a plain matrix, * and ^ are the matrix product and power, and A ^ 0 is the identity.
    // Behind ~ they work element by element: ~A * B gives 1·5 = 5 and 2·6 = 12, and ~A ^ 2 squares
    // each element.
    struct Case {
        const char* name;
        std::function<void(Matrix&)> assign;
        Values expected;
    } cases[] = {
        {"A + B", [&](Matrix& C) { C = A + B; }, {{6, 8}, {10, 12}}},
        {"A - B", [&](Matrix& C) { C = A - B; }, {{-4, -4}, {-4, -4}}},
        {"A * B", [&](Matrix& C) { C = A * B; }, {{19, 22}, {43, 50}}},
        {"~A * B", [&](Matrix& C) { C = ~A * B; }, {{5, 12}, {21, 32}}},
        {"A * ~B", [&](Matrix& C) { C = A * ~B; }, {{5, 12}, {21, 32}}},
        {"A - B * 2", [&](Matrix& C) { C = A - B * 2.0; }, {{-9, -10}, {-11, -12}}},
        {"(A + 1) - 1", [&](Matrix& C) { C = (A + 1.0) - 1.0; }, {{1, 2}, {3, 4}}},
        {"A / 2", [&](Matrix& C) { C = A / 2.0; }, {{0.5, 1}, {1.5, 2}}},
        {"~A ^ 2", [&](Matrix& C) { C = ~A ^ 2.0; }, {{1, 4}, {9, 16}}},
        {"A * B + B * 2", [&](Matrix& C) { C = A * B + B * 2.0; }, {{29, 34}, {57, 66}}},
        {"A - (B - A)", [&](Matrix& C) { C = A - (B - A); }, {{-3, -2}, {-1, 0}}},
        {"(A + B) * (A - B)", [&](Matrix& C) { C = (A + B) * (A - B); }, {{-56, -56}, {-88, -88}}},
        {"A - (A * B)", [&](Matrix& C) { C = A - A * B; }, {{-18, -20}, {-40, -46}}},
        {"A ^ 2, the matrix power", [&](Matrix& C) { C = A ^ 2.0; }, {{7, 10}, {15, 22}}},
        {"A ^ 3", [&](Matrix& C) { C = A ^ 3.0; }, {{37, 54}, {81, 118}}},
        {"A ^ 0, the identity", [&](Matrix& C) { C = A ^ 0.0; }, {{1, 0}, {0, 1}}},
        {"~(A + B), the whole view of a sum", [&](Matrix& C) { C = ~(A + B); }, {{6, 8}, {10, 12}}},
    };
    // Each case runs into an empty Matrix and into one full of -7, so results cannot depend on the
    // target's old storage.
    for (const Case& each : cases) {
        Matrix fresh;
        each.assign(fresh);
        EXPECT_EQ(valuesOf(fresh), each.expected) << each.name << " into a matrix without storage";
        Matrix stale = matrixOf({{-7, -7}, {-7, -7}});
        each.assign(stale);
        EXPECT_EQ(valuesOf(stale), each.expected) << each.name << " over old values";
    }
    // Evaluation never writes into its operands.
    EXPECT_EQ(valuesOf(A), (Values{{1, 2}, {3, 4}}));
    EXPECT_EQ(valuesOf(B), (Values{{5, 6}, {7, 8}}));
}

TEST_F(MatrixExpressionTest, CopyConstructionEvaluatesAnExpression) {
    // Initializing evaluates into storage that C owns: 19 - 1 = 18 in the first element.
    Matrix C = A * B - A;
    EXPECT_EQ(valuesOf(C), (Values{{18, 20}, {40, 46}}));
    EXPECT_TRUE(C.own);
}

TEST_F(MatrixExpressionTest, AnExpressionHeldAsAPlainMatrixIsStillEvaluated) {
    // Bound to const Matrix&, the sum stays an expression and is evaluated only when assigned
    // later.
    const Matrix& sum = A + B;
    const Matrix& product = A * B;
    Matrix fresh;
    fresh = sum;
    EXPECT_EQ(valuesOf(fresh), (Values{{6, 8}, {10, 12}}));
    fresh = product;
    EXPECT_EQ(valuesOf(fresh), (Values{{19, 22}, {43, 50}}));
    // The sum lands on rows 2–3 and columns 3–4, replacing 23, 24, 33 and 34 with 6, 8, 10 and 12.
    M(2.0 <= r <= 3.0, 3.0 <= c <= 4.0) = sum;
    EXPECT_EQ(valuesOf(M(2.0 <= r <= 3.0, c >= 1.0)), (Values{{21, 22, 6, 8}, {31, 32, 10, 12}}));
    // A whole-number index picks one row, so the slice is 1×2.
    const Matrix& slice = M(1, 1.0 <= c <= 2.0);
    Matrix row;
    row = slice;
    EXPECT_EQ(valuesOf(row), (Values{{11, 12}}));
}

// A ^ 1.5 is refused. Each of the three forms must leave the empty target with no storage, no
// ownership and a 0×0 shape.
TEST_F(MatrixExpressionTest, FailedAssignmentLeavesAMatrixWithoutStorageWithout) {
    const Matrix& halfPower = A ^ 1.5;
    const std::vector<std::pair<const char*, std::function<void(Matrix&)>>> assignments = {
        {"an expression", [&](Matrix& m) { m = A ^ 1.5; }},
        {"an expression held as a matrix", [&](Matrix& m) { m = halfPower; }},
        {"a view of an operation", [&](Matrix& m) { m = (A + B)(1.0 <= r <= 2.0, 1.0 <= c <= 2.0); }},
    };
    for (const auto& assignment : assignments) {
        Matrix fresh;
        refusal([&] { assignment.second(fresh); });
        EXPECT_FALSE(fresh.own) << assignment.first;
        EXPECT_EQ(fresh.data, nullptr) << assignment.first;
        EXPECT_EQ(fresh.getRows(), 0) << assignment.first;
        EXPECT_EQ(fresh.getCols(), 0) << assignment.first;
    }
}

TEST_F(MatrixExpressionTest, TargetThatTakesPartGetsTheResultOfItsOldValue) {
    // A appears on both sides, yet the result uses A's old value: A * B gives [[19, 22], [43,
    // 50]].
    A = A * B;
    EXPECT_EQ(valuesOf(A), (Values{{19, 22}, {43, 50}}));
    // With the new A: 19 - 2·5 + 5 = 14.
    B = A - B * 2.0 + B;
    EXPECT_EQ(valuesOf(B), (Values{{14, 16}, {36, 42}}));
    // 14·19 + 16·43 = 954, computed from the current A and B.
    A = B * A;
    EXPECT_EQ(valuesOf(A), (Values{{954, 1108}, {2490, 2892}}));
}

// These statements have no target, so shape mismatches are refused while the expression is being
// built. The message names the operator, the kind is empty, and the thrower is Exception.
TEST_F(MatrixExpressionTest, BuildersRefuseUnmatchedShapes) {
    Matrix wide(2, 3);
    Matrix tall(3, 2);
    struct Case {
        std::function<void()> build;
        const char* message;
    } cases[] = {
        {[&] { wide * wide; }, "Argument Error *: Matrix size was unmatched."},
        {[&] { ~wide * tall; }, "Argument Error *~: Matrix size was unmatched."},
        {[&] { wide * ~tall; }, "Argument Error *~: Matrix size was unmatched."},
        {[&] { A + wide; }, "Argument Error +: Matrix size was unmatched."},
        {[&] { A - tall; }, "Argument Error -: Matrix size was unmatched."},
        {[&] { wide ^ 2.0; }, "Argument Error ^: This operator is under testing."},
    };
    for (const Case& each : cases) {
        Exception e = refusal(each.build);
        EXPECT_EQ(e.message, each.message);
        EXPECT_EQ(e.kind, "");
        EXPECT_EQ(e.thrower, &typeid(Exception));
    }
    Matrix product;
    // A 2×3 times a 3×2 gives a 2×2 target.
    product = wide * tall;
    EXPECT_EQ(product.getRows(), 2);
    EXPECT_EQ(product.getCols(), 2);
}

TEST_F(MatrixExpressionTest, PowerRefusesAnythingButAWholeNumber) {
    Matrix C = A;
    for (double n : {1.5, -1.0}) {
        // C already has storage, so the refusal comes from the exponent alone, which must be a
        // whole number that is not negative.
        Exception e = refusal([&] { C = A ^ n; });
        EXPECT_EQ(e.kind, "EXPRESSION ERROR") << n;
        EXPECT_EQ(e.message, "Matrix must powered by int.") << n;
    }
}

TEST_F(MatrixExpressionTest, SlicesAreClampedToTheMatrix) {
    MatrixExpression centre = M(2.0 <= r <= 3.0, 2.0 <= c <= 3.0);
    EXPECT_EQ(valuesOf(centre), (Values{{22, 23}, {32, 33}}));

    // Bounds beyond 1..4 are clamped, so 0..9 takes all four rows.
    MatrixExpression column = M(0.0 <= r <= 9.0, 1.0 <= c <= 1.0);
    EXPECT_EQ(valuesOf(column), (Values{{11}, {21}, {31}, {41}}));

    MatrixExpression halfOpen = M(1.0 < r <= 3.0, 1.0 <= c <= 4.0);
    EXPECT_EQ(valuesOf(halfOpen), (Values{{21, 22, 23, 24}, {31, 32, 33, 34}}));

    // A whole number and a range can be mixed: row 3, columns 2 through 4 (clamped from 9).
    EXPECT_EQ(valuesOf(M(3, 2.0 <= c <= 9.0)), (Values{{32, 33, 34}}));
    EXPECT_EQ(valuesOf(M(r <= 2.0, 4)), (Values{{14}, {24}}));

    // A view of a view lands on the underlying storage.
    MatrixExpression inner = M(2.0 <= r <= 4.0, 2.0 <= c <= 4.0);
    // inner keeps the bounds it was built with, even though r and c are rewritten for this call.
    // Its rows 2–3 and columns 1–2 are M's rows 3–4 and columns 2–3.
    EXPECT_EQ(valuesOf(inner(2.0 <= r <= 3.0, 1.0 <= c <= 2.0)), (Values{{32, 33}, {42, 43}}));
}

// A bound at a whole number is that index when closed and stops short of it when open, on
// either side, and at the matrix's own last index too: there the clamp must not reopen it.
TEST_F(MatrixExpressionTest, SliceBoundsAtWholeNumbersTakeOrLeaveThatIndex) {
    struct Case {
        const char* name;
        void (*range)(Interval&);
        std::vector<int> indexes;
    } cases[] = {
        {"< 4, the last index", [](Interval& i) { i < 4.0; }, {1, 2, 3}},
        {"<= 4, the last index", [](Interval& i) { i <= 4.0; }, {1, 2, 3, 4}},
        {"< 3", [](Interval& i) { i < 3.0; }, {1, 2}},
        {"<= 3", [](Interval& i) { i <= 3.0; }, {1, 2, 3}},
        {"(1, 4)", [](Interval& i) { 1.0 < i < 4.0; }, {2, 3}},
        {"[1, 4]", [](Interval& i) { 1.0 <= i <= 4.0; }, {1, 2, 3, 4}},
        {"(2, 4]", [](Interval& i) { 2.0 < i <= 4.0; }, {3, 4}},
        {"[2, 4)", [](Interval& i) { 2.0 <= i < 4.0; }, {2, 3}},
        {"> 1", [](Interval& i) { i > 1.0; }, {2, 3, 4}},
        {"(0, 5)", [](Interval& i) { 0.0 < i < 5.0; }, {1, 2, 3, 4}},
    };
    for (const Case& k : cases) {
        // Expected values follow from the indexes: in column 1, row i holds 10i + 1, and in row 1,
        // column j holds 10 + j.
        Values rows, cols(1);
        for (int index : k.indexes) {
            rows.push_back({10.0 * index + 1});
            cols[0].push_back(10.0 + index);
        }
        // The range is rewritten before each use, because the same Interval then also serves as
        // the column range.
        k.range(r);
        EXPECT_EQ(valuesOf(M(r, 1)), rows) << k.name << " as rows";
        k.range(c);
        EXPECT_EQ(valuesOf(M(1, c)), cols) << k.name << " as columns";
        k.range(r);
        k.range(c);
        // size() counts the block's rows, which must equal the number of indexes.
        EXPECT_EQ(valuesOf(M(r, c)).size(), k.indexes.size()) << k.name << " as a block";
    }
}

TEST_F(MatrixExpressionTest, SlicesWithBoundsBeyondIntAreClampedOrEmpty) {
    // 3e9 >= c >= 4.0 clamps to column 4 alone, and the huge row bounds clamp to rows 1..4.
    EXPECT_EQ(valuesOf(M(-1e10 <= r <= 1e10, 3e9 >= c >= 4.0)), (Values{{14}, {24}, {34}, {44}}));
    EXPECT_EQ(valuesOf(M(-INFINITY <= r <= 1.0, 1.0 <= c <= INFINITY)), (Values{{11, 12, 13, 14}}));
    struct Case {
        const char* name;
        double from, to;
    } beyond[] = {{"far below", -2e10, -1e10}, {"far above", 1e10, 2e10}, {"both infinities", INFINITY, -INFINITY}};
    for (const Case& b : beyond) {
        MatrixExpression rows = M(b.from <= r <= b.to, c >= 1.0);
        EXPECT_EQ(rows.getRows(), 0) << b.name;
        // An empty slice has zero rows, and filling it is refused with OPERAND ERROR.
        EXPECT_EQ(refusal([&] { rows = 1.0; }).kind, "OPERAND ERROR") << b.name;
        MatrixExpression cols = M(2, b.from <= c <= b.to);
        EXPECT_EQ(cols.getCols(), 0) << b.name;
    }
}

TEST_F(MatrixExpressionTest, AssigningToASliceWritesOnlyTheViewedElements) {
    M(2.0 <= r <= 3.0, 2.0 <= c <= 3.0) = 1.0;
    EXPECT_EQ(valuesOf(M), (Values{{11, 12, 13, 14}, {21, 1, 1, 24}, {31, 1, 1, 34}, {41, 42, 43, 44}}));
    // Row 2 of A (3, 4) plus row 1 of B (5, 6) gives (8, 10) in row 4 of M.
    M(4, 1.0 <= c <= 2.0) = A(2, 1.0 <= c <= 2.0) + B(1, 1.0 <= c <= 2.0);
    EXPECT_EQ(valuesOf(M(4, c >= 1.0)), (Values{{8, 10, 43, 44}}));
    M(r >= 1.0, 1) = matrixOf({{0}, {0}, {0}, {0}});
    EXPECT_EQ(valuesOf(M(r >= 1.0, 1)), (Values{{0}, {0}, {0}, {0}}));
}

TEST_F(MatrixExpressionTest, SliceOfAnotherShapeIsRefusedBeforeWriting) {
    Matrix before = M;
    // A 3×3 block cannot take a 2×2 result. The shape check runs before any element is written, so
    // M still equals its copy.
    Exception e = refusal([&] { M(1.0 <= r <= 3.0, 1.0 <= c <= 3.0) = A + B; });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(e.message, "Matrix size did not matched");
    EXPECT_EQ(e.thrower, &typeid(MatrixExpression));
    EXPECT_EQ(refusal([&] { M(1.0 <= r <= 3.0, 1.0 <= c <= 3.0) = A; }).kind, "EXPRESSION ERROR");
    EXPECT_EQ(valuesOf(M), valuesOf(before));
}

TEST_F(MatrixExpressionTest, SliceReadingItsOwnMatrixIsEvaluatedAside) {
    // The doubled block overlaps the one it is written to: element (2, 2) is read after the
    // target would have been cleared, were the result not built in a copy.
    M(1.0 <= r <= 2.0, 1.0 <= c <= 2.0) = M(2.0 <= r2 <= 3.0, 2.0 <= c2 <= 3.0) * 2.0;
    // The source block 22, 23, 32, 33 doubles to 44, 46, 64, 66 in the top-left corner.
    EXPECT_EQ(valuesOf(M), (Values{{44, 46, 13, 14}, {64, 66, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}}));
    // The block moves down over rows it reads from; every element is read before it is written.
    M(2.0 <= r <= 4.0, c >= 1.0) = M(1.0 <= r2 <= 3.0, c2 >= 1.0);
    EXPECT_EQ(valuesOf(M), (Values{{44, 46, 13, 14}, {44, 46, 13, 14}, {64, 66, 23, 24}, {31, 32, 33, 34}}));
}

TEST_F(MatrixExpressionTest, FailedEvaluationAsideLeavesTheTargetAsItWas) {
    // A view of a sum has no elements to read, so evaluation fails with NO MEMORY ERROR. Because A
    // took part, the result was being built aside, and A keeps its values.
    Exception e = refusal([&] { A = A + (A + B)(1.0 <= r <= 2.0, 1.0 <= c <= 2.0); });
    EXPECT_EQ(e.kind, "NO MEMORY ERROR");
    EXPECT_EQ(valuesOf(A), (Values{{1, 2}, {3, 4}}));
}

TEST_F(MatrixExpressionTest, SliceOutsideTheMatrixIsRefused) {
    Matrix before = M;
    for (int outside : {0, 5}) {
        // Indexes 0 and 5 lie outside 1..4 and are refused, not clamped, when a slice is written.
        EXPECT_EQ(refusal([&] { M(outside, c >= 1.0) = 1.0; }).kind, "OPERAND ERROR") << outside;
        EXPECT_EQ(refusal([&] { M(r >= 1.0, outside) = 1.0; }).kind, "OPERAND ERROR") << outside;
    }
    // A reversed range, 3 through 2, is refused in the same way.
    EXPECT_EQ(refusal([&] { M(2, 3.0 <= c <= 2.0) = 1.0; }).kind, "OPERAND ERROR");
    MatrixExpression centre = M(2.0 <= r <= 3.0, 2.0 <= c <= 3.0);
    // Indexes into a view count within the view, so row 3 of a 2×2 block is out of range.
    EXPECT_EQ(refusal([&] { centre(3, 1); }).kind, "OPERAND ERROR");
    EXPECT_EQ(refusal([&] { centre.reshape(1, 4); }).kind, "OPERAND ERROR");
    // The refused reshape leaves the view at its old shape.
    EXPECT_EQ(centre.getCols(), 2);
    EXPECT_EQ(valuesOf(M), valuesOf(before));
}

TEST_F(MatrixExpressionTest, OperationNodesHaveNoElements) {
    MatrixExpression sum = A + B;
    // Reading an element of an operation node fails because the node has no instance.
    Exception storage = refusal([&] { sum(1, 1); });
    EXPECT_EQ(storage.kind, "MEMORY ERROR");
    EXPECT_EQ(storage.message, "No instance.");
    EXPECT_EQ(storage.thrower, &typeid(MatrixExpression));
    EXPECT_FALSE(sum.hasInstance());
    EXPECT_EQ(sum.getInstance(), nullptr);

    Exception write = refusal([&] { sum = A; });
    EXPECT_EQ(write.kind, "NO MEMORY ERROR");
    EXPECT_EQ(write.message, "Memory not allocated");
    EXPECT_EQ(refusal([&] { sum = A * B; }).kind, "NO MEMORY ERROR");
    // Filling an operation node with a number throws an Exception with empty kind and message.
    Exception fill = refusal([&] { sum = 1.0; });
    EXPECT_EQ(fill.kind, "");
    EXPECT_EQ(fill.message, "");

    Exception slice = refusal([&] {
        Matrix C;
        C = (A + B)(1.0 <= r <= 2.0, 1.0 <= c <= 2.0);
    });
    EXPECT_EQ(slice.kind, "NO MEMORY ERROR");
}

TEST_F(MatrixExpressionTest, WholeViewReadsAndWritesTheWholeMatrix) {
    MatrixExpression whole = ~A;
    EXPECT_TRUE(whole.hasInstance());
    // ~A holds A as its instance, yet element access through it is refused, while assignment
    // through it writes all of A.
    EXPECT_EQ(whole.getInstance(), &A);
    EXPECT_EQ(refusal([&] { whole(1, 1); }).kind, "NO MEMORY ERROR");
    whole = B;
    EXPECT_EQ(valuesOf(A), valuesOf(B));
}

TEST_F(MatrixExpressionTest, ViewsRearrangeInPlaceButNeverChangeShape) {
    MatrixExpression corner = M(r <= 2.0, c <= 2.0);
    // A quarter turn in place: [[11, 12], [21, 22]] becomes [[12, 22], [11, 21]]. Elements outside
    // the corner keep their values.
    corner.rotate(1);
    EXPECT_EQ(valuesOf(M(r <= 2.0, c >= 1.0)), (Values{{12, 22, 13, 14}, {11, 21, 23, 24}}));
    MatrixExpression strip = M(1, c >= 1.0);
    Matrix before = M;
    // A 1×4 strip would change shape if rotated, so it is refused. transpose, shift and catRow are
    // refused as well, and M stays as it was.
    EXPECT_EQ(refusal([&] { strip.rotate(1); }).kind, "EXPRESSION ERROR");
    EXPECT_EQ(refusal([&] { strip.transpose(); }).kind, "NO MEMORY ERROR");
    EXPECT_EQ(refusal([&] { strip.shift(1, 0); }).kind, "NO MEMORY ERROR");
    EXPECT_EQ(refusal([&] { strip.catRow(A); }).message, "Both cols must be same when cat Matrix in row.");
    EXPECT_EQ(valuesOf(M), valuesOf(before));
    // Queries read through the view: 33 + 44 = 77 on the diagonal of the bottom-right block.
    EXPECT_EQ(M(r >= 3.0, c >= 3.0).trace(), 77.0);
    EXPECT_EQ(M(r >= 3.0, c >= 3.0).min(), 33.0);
}

TEST_F(MatrixExpressionTest, SwapOfAViewExchangesElements) {
    MatrixExpression corner = M(r >= 3.0, c >= 3.0);
    // Both sides are 2×2, so their elements are exchanged.
    corner.swap(A);
    EXPECT_EQ(valuesOf(A), (Values{{33, 34}, {43, 44}}));
    EXPECT_EQ(valuesOf(M(r >= 3.0, c >= 3.0)), (Values{{1, 2}, {3, 4}}));
    MatrixExpression column = M(r >= 1.0, 1);
    // A 4×1 column cannot swap with a 2×2 matrix, and an operation node has nothing to swap.
    EXPECT_EQ(refusal([&] { A.swap(column); }).kind, "EXPRESSION ERROR");
    MatrixExpression sum = A + B;
    EXPECT_EQ(refusal([&] { corner.swap(sum); }).kind, "NO MEMORY ERROR");
}

TEST_F(MatrixExpressionTest, NodeConstructorsAcceptOnlyTheirOwnCodes) {
    struct Case {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"sum code with a number", [&] { (void)MatrixExpression(MatrixExpression::SUM_NODE, A, 1.0); }},
        {"slice code with two operands", [&] { (void)MatrixExpression(MatrixExpression::SLICE_VIEW, A, B); }},
        {"number code as a view", [&] { (void)MatrixExpression(MatrixExpression::TIMES_NUMBER_NODE, A, r, c); }},
        {"plain code with whole numbers", [&] { (void)MatrixExpression(MatrixExpression::PLAIN_NODE, 1, 2); }},
    };
    // Each node constructor accepts only its own code. A mismatch throws EXPRESSION ERROR with
    // this message, thrown by MatrixExpression.
    for (const Case& each : cases) {
        Exception e = refusal(each.build);
        EXPECT_EQ(e.kind, "EXPRESSION ERROR") << each.name;
        EXPECT_EQ(e.message, "Operad format was failed.") << each.name;
        EXPECT_EQ(e.thrower, &typeid(MatrixExpression)) << each.name;
    }
    MatrixExpression plain;
    // A default-built expression has op 1 and no first operand.
    EXPECT_EQ(plain.op, 1);
    EXPECT_EQ(plain.operand1, nullptr);
}

TEST_F(MatrixExpressionTest, DumpPrintsTheTree) {
    MatrixExpression sum = A + B;
    testing::internal::CaptureStdout();
    sum.dump(0);
    std::string printed = testing::internal::GetCapturedStdout();
    // Formats a pointer the way operator<< prints it, for comparison with the dump.
    auto address = [](const void* p) {
        std::ostringstream out;
        out << p;
        return out.str();
    };
    // The node prints its operator and address, then each operand on its own line one space
    // deeper, with size and address.
    EXPECT_EQ(printed, "Matrix op+:" + address(&sum) + "\n" + " Matrix 2*2:" + address(&A) + "\n" +
                           " Matrix 2*2:" + address(&B) + "\n");
}
