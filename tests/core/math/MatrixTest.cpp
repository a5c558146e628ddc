/*
 * Checks Matrix storage and element rules. Elements are addressed 1-based as (row, col) and kept
 * row by row in data. Storage once owned is never resized by set or allocate. A matrix without
 * storage refuses access, assignment and most operations. Also covered are the operations that
 * move elements or change the shape (rotate, shift, transpose, reshape, catRow), the extremes,
 * trace, and the text and dump outputs. Refusals are Stimora::Exception values, and the tests
 * compare their kind, message and thrower.
 */
#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/math/MatrixTesting.h"
#include "stimora.h"

using MatrixTesting::matrixOf;
using MatrixTesting::refusal;
using MatrixTesting::Values;
using MatrixTesting::valuesOf;
using Stimora::Exception;
using Stimora::Matrix;

TEST(Matrix, SizedMatrixHoldsZerosStoredRowByRow) {
    Matrix m(2, 3);
    EXPECT_EQ(valuesOf(m), (Values{{0, 0, 0}, {0, 0, 0}}));
    m(2, 3) = 5.0;
    m(1, 1) = 7.0;
    m(1, 2) = 8.0;
    // (r, c) lands at data[(r − 1) · cols + (c − 1)], so (2, 3) of a 2 × 3 matrix is index 1 · 3 +
    // 2 = 5.
    EXPECT_EQ(m.data[5], 5.0);
    EXPECT_EQ(m.data[0], 7.0);
    EXPECT_EQ(m.data[1], 8.0);
    // size counts the stored elements: 2 · 3 = 6.
    EXPECT_EQ(m.size, 6);
    EXPECT_TRUE(m.own);
    EXPECT_EQ(m.op, 1);
}

TEST(Matrix, SetRefusesEmptyShapesAndNeverResizesOwnedStorage) {
    struct Case {
        const char* name;
        int rows, cols;
        const char* message;
    } cases[] = {
        {"no rows", 0, 3, "Number of rows must be positive integer."},
        {"negative rows and cols", -1, -1, "Number of rows must be positive integer."},
        {"no cols", 2, 0, "Number of columns must be positive integer."},
    };
    for (const Case& c : cases) {
        Matrix m;
        // Rows are checked before columns, so −1 × −1 reports the rows. The thrower is
        // typeid(Matrix), and a refused set leaves no storage.
        Exception e = refusal([&] { m.set(c.rows, c.cols); });
        EXPECT_EQ(e.kind, "FORMAT ERROR") << c.name;
        EXPECT_EQ(e.message, c.message) << c.name;
        EXPECT_EQ(e.thrower, &typeid(Matrix)) << c.name;
        EXPECT_FALSE(m.own) << c.name;
    }
    Matrix m = matrixOf({{1, 2}, {3, 4}});
    double* storage = m.data;
    // m already owns 2 × 2 storage, so neither set(4, 4) nor allocate(5, 5) changes the block or
    // its values.
    m.set(4, 4);
    m.allocate(5, 5);
    EXPECT_EQ(m.data, storage);
    EXPECT_EQ(valuesOf(m), (Values{{1, 2}, {3, 4}}));
    // release drops the storage and zeroes the shape, after which allocate takes the new shape and
    // zero-fills it.
    m.release();
    EXPECT_EQ(m.data, nullptr);
    EXPECT_EQ(m.getRows(), 0);
    m.allocate(1, 2);
    EXPECT_EQ(valuesOf(m), (Values{{0, 0}}));
}

TEST(Matrix, MatrixWithoutStorageRefusesUse) {
    Matrix empty;
    // Access without storage is an OPERAND ERROR and scalar assignment a NO MEMORY ERROR. Copying
    // and transposing fail on the zero row count.
    Exception access = refusal([&] { empty(1, 1); });
    EXPECT_EQ(access.kind, "OPERAND ERROR");
    EXPECT_EQ(access.message, "This operated matrix has no instance");
    Exception assign = refusal([&] { empty = 1.0; });
    EXPECT_EQ(assign.kind, "NO MEMORY ERROR");
    EXPECT_EQ(assign.message, "Memory not allocated");
    EXPECT_EQ(refusal([&] { Matrix copy(empty); }).message, "Number of rows must be positive integer.");
    EXPECT_EQ(refusal([&] { empty.transpose(); }).message, "Number of rows must be positive integer.");
    EXPECT_EQ(refusal([&] { empty.max(); }).kind, "OPERAND ERROR");
    // Unlike max, trace of an empty matrix gives 0 rather than a refusal, and printing it writes
    // nothing.
    EXPECT_EQ(empty.trace(), 0.0);
    std::ostringstream out;
    out << empty;
    EXPECT_EQ(out.str(), "");
}

TEST(Matrix, ElementAccessOutsideTheShapeIsRefused) {
    Matrix m(2, 3);
    // Rows and columns start at 1, so 0, rows + 1, cols + 1 and negatives are all out of range.
    for (auto [row, col] : std::initializer_list<std::pair<int, int>>{{0, 1}, {3, 1}, {1, 0}, {1, 4}, {-1, -1}}) {
        Exception e = refusal([&] { m(row, col); });
        EXPECT_EQ(e.kind, "OPERAND ERROR") << row << ", " << col;
    }
}

TEST(Matrix, AssignmentTakesTheShapeOnlyWhenThereIsNoStorage) {
    Matrix a = matrixOf({{1, 2}, {3, 4}});
    Matrix fresh;
    // fresh has no storage, so it takes a's shape and its own copy of the values.
    fresh = a;
    EXPECT_EQ(valuesOf(fresh), valuesOf(a));
    EXPECT_NE(fresh.data, a.data);

    Matrix bigger = matrixOf({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
    // Against storage of another shape, assignment is refused and the target keeps its shape and
    // values.
    Exception e = refusal([&] { bigger = a; });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(e.message, "Matrix size did not matched");
    EXPECT_EQ(bigger.getRows(), 3);
    EXPECT_EQ(valuesOf(bigger)[2][2], 9);

    // Scalar assignment fills every element whatever the shape.
    bigger = 2.5;
    EXPECT_EQ(valuesOf(bigger), (Values{{2.5, 2.5, 2.5}, {2.5, 2.5, 2.5}, {2.5, 2.5, 2.5}}));
}

TEST(Matrix, SwapOfPlainMatricesExchangesStorageAndShape) {
    Matrix a = matrixOf({{1, 2, 3}});
    Matrix b = matrixOf({{4}, {5}});
    double* aStorage = a.data;
    // swap exchanges the storage pointers and shapes instead of copying elements.
    a.swap(b);
    EXPECT_EQ(valuesOf(a), (Values{{4}, {5}}));
    EXPECT_EQ(valuesOf(b), (Values{{1, 2, 3}}));
    EXPECT_EQ(b.data, aStorage);
    Matrix empty;
    // Swapping with a matrix that has no storage is a NO MEMORY ERROR.
    EXPECT_EQ(refusal([&] { a.swap(empty); }).kind, "NO MEMORY ERROR");
}

TEST(Matrix, RotationByQuarterTurns) {
    struct Case {
        int turns;
        Values expected;
    } cases[] = {
        {0, {{1, 2}, {3, 4}}},  {4, {{1, 2}, {3, 4}}},  {1, {{2, 4}, {1, 3}}}, {-3, {{2, 4}, {1, 3}}},
        {5, {{2, 4}, {1, 3}}},  {2, {{4, 3}, {2, 1}}},  {-2, {{4, 3}, {2, 1}}}, {3, {{3, 1}, {4, 2}}},
        {-1, {{3, 1}, {4, 2}}},
    };
    // Turns are taken modulo 4, with negatives turning the other way: 5 and −3 act as 1, −2 as 2,
    // −1 as 3. One turn is counter-clockwise, so the top row {1, 2} becomes the left column read
    // upwards.
    for (const Case& c : cases) {
        Matrix m = matrixOf({{1, 2}, {3, 4}});
        m.rotate(c.turns);
        EXPECT_EQ(valuesOf(m), c.expected) << "turns " << c.turns;
    }
    Matrix wide = matrixOf({{1, 2, 3}, {4, 5, 6}});
    // A non-square matrix swaps its row and column counts: 2 × 3 becomes 3 × 2.
    wide.rotate(1);
    EXPECT_EQ(valuesOf(wide), (Values{{3, 6}, {2, 5}, {1, 4}}));
    wide.rotate(-1);
    EXPECT_EQ(valuesOf(wide), (Values{{1, 2, 3}, {4, 5, 6}}));
}

TEST(Matrix, CircularShift) {
    struct Case {
        const char* name;
        int down, right;
        Values expected;
    } cases[] = {
        {"down one", 1, 0, {{5, 6}, {1, 2}, {3, 4}}},
        {"up one", -1, 0, {{3, 4}, {5, 6}, {1, 2}}},
        {"full turn", 3, 2, {{1, 2}, {3, 4}, {5, 6}}},
        {"down four, right one", 4, 1, {{6, 5}, {2, 1}, {4, 3}}},
        {"INT_MIN each way: up 2^31 is down one, left 2^31 nothing", INT_MIN, INT_MIN, {{5, 6}, {1, 2}, {3, 4}}},
        {"INT_MAX each way: down one, right one", INT_MAX, INT_MAX, {{6, 5}, {2, 1}, {4, 3}}},
    };
    for (const Case& c : cases) {
        Matrix m = matrixOf({{1, 2}, {3, 4}, {5, 6}});
        // Rows move down and columns right, wrapping round, by counts reduced modulo the shape.
        // INT_MIN must reduce without overflow: 2^31 mod 3 is 2, so up 2^31 is down one, and 2^31
        // mod 2 is 0.
        m.shift(c.down, c.right);
        EXPECT_EQ(valuesOf(m), c.expected) << c.name;
    }
    Matrix row = matrixOf({{1, 2, 3}});
    // A negative right moves left: {1, 2, 3} becomes {2, 3, 1}.
    row.shift(0, -1);
    EXPECT_EQ(valuesOf(row), (Values{{2, 3, 1}}));
    row.shift(0, 2);
    EXPECT_EQ(valuesOf(row), (Values{{3, 1, 2}}));
}

TEST(Matrix, TransposeAndReshape) {
    Matrix m = matrixOf({{1, 2, 3}, {4, 5, 6}});
    m.transpose();
    EXPECT_EQ(valuesOf(m), (Values{{1, 4}, {2, 5}, {3, 6}}));
    // reshape keeps the row-by-row order 1, 4, 2, 5, 3, 6 and rereads it as 2 × 3.
    m.reshape(2, 3);
    EXPECT_EQ(valuesOf(m), (Values{{1, 4, 2}, {5, 3, 6}}));
    // A smaller shape keeps the storage, with size still 6, and shows its first 4 elements.
    m.reshape(1, 4);
    EXPECT_EQ(valuesOf(m), (Values{{1, 4, 2, 5}}));
    EXPECT_EQ(m.size, 6);
    // A shape of more elements than the storage holds is refused, and so is a zero count; neither
    // changes the 1 × 4 shape.
    EXPECT_EQ(refusal([&] { m.reshape(3, 3); }).kind, "OPERAND ERROR");
    EXPECT_EQ(refusal([&] { m.reshape(0, 3); }).message, "Number of rows must be positive integer.");
    EXPECT_EQ(m.getRows(), 1);
    EXPECT_EQ(m.getCols(), 4);
}

TEST(Matrix, CatRowAppendsRowsOfEqualWidth) {
    Matrix top = matrixOf({{1, 2, 3}, {4, 5, 6}});
    top.catRow(matrixOf({{7, 8, 9}}));
    EXPECT_EQ(valuesOf(top), (Values{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));

    // Widths must match; after the refusal top keeps its 3 rows.
    Exception e = refusal([&] { top.catRow(matrixOf({{1, 2}})); });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(e.message, "Both cols must be same when cat Matrix in row.");
    EXPECT_EQ(top.getRows(), 3);

    Matrix empty;
    // An empty matrix has 0 columns, so appending reports the column count.
    EXPECT_EQ(refusal([&] { empty.catRow(matrixOf({{1, 2}})); }).message,
              "Number of columns must be positive integer.");
}

TEST(Matrix, ExtremesAndTrace) {
    Matrix m = matrixOf({{3, -1}, {NAN, 8}});
    // The NaN element is passed over by both max and min.
    EXPECT_EQ(m.max(), 8.0);
    EXPECT_EQ(m.min(), -1.0);
    // trace sums the diagonal, 1 + 4 = 5; a non-square matrix is refused.
    EXPECT_EQ(matrixOf({{1, 2}, {3, 4}}).trace(), 5.0);
    Exception e = refusal([] { Matrix(2, 3).trace(); });
    EXPECT_EQ(e.kind, "EXPRESSION ERROR");
    EXPECT_EQ(e.thrower, &typeid(Matrix));
}

TEST(Matrix, TextOutputEndsEachRowWithCarriageReturn) {
    std::ostringstream out;
    out << matrixOf({{1, 2}, {3, 4.5}});
    // Each value is followed by a tab and each row by \r, with no newline anywhere.
    EXPECT_EQ(out.str(), "1\t2\t\r3\t4.5\t\r");
}

TEST(Matrix, DumpNamesShapeAndAddress) {
    Matrix m(2, 3);
    testing::internal::CaptureStdout();
    m.dump(2);
    std::string line = testing::internal::GetCapturedStdout();
    std::ostringstream address;
    address << static_cast<const void*>(&m);
    // The indent is as many spaces as the argument, then the shape as rows*cols and the matrix's
    // address as a stream prints a pointer.
    EXPECT_EQ(line, "  Matrix 2*3:" + address.str() + "\n");
}
