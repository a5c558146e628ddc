#include "core/math/MatrixGrids.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/math/MatrixErrors.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

void requireFinite(const Interval::BOUND& bound) {
    const Interval::TYPES kind = Interval::kindOf(bound);
    if (kind != Interval::VALUE) throw kind;
}

// The steps that fit between the bounds, as a quotient to be truncated; when the steps reach the
// upper bound within the bounds' own rounding, exactly the whole number that reaches it, as
// MATLAB's colon operator counts. 0.3 / 0.1 is 2.9999999999999996, yet three steps of 0.1 from 0
// reach 0.3: truncated, the quotient alone would lose the row at 0.2.
double rampCount(const Interval& range, double step) {
    const double lower = range.lower.value;
    const double upper = range.upper.value;
    const double quotient = (upper - lower) / step;
    const double nearest = std::round(quotient);
    const double rounding = 2 * DBL_EPSILON * std::max(std::fabs(lower), std::fabs(upper));
    return std::fabs(lower + nearest * step - upper) <= rounding ? nearest : quotient;
}

}  // namespace

Matrix::Matrix(int rows, Interval cols) : Matrix() {
    int lo = cols.int_floor();
    int hi = cols.int_ceil();
    set(rows, wholeNumbersFrom(lo, hi));
    for (int r = 0; r < this->rows; ++r)
        for (int c = 0; c < this->cols; ++c) data[r * this->cols + c] = lo + c;
}

Matrix::Matrix(Interval rows, int cols) : Matrix() {
    int lo = rows.int_floor();
    int hi = rows.int_ceil();
    set(wholeNumbersFrom(lo, hi), cols);
    for (int r = 0; r < this->rows; ++r)
        for (int c = 0; c < this->cols; ++c) data[r * this->cols + c] = lo + r;
}

Matrix& Matrix::ramp(Interval rows, double rowStep, Interval cols, double colStep) {
    requireFinite(rows.upper);
    requireFinite(rows.lower);
    requireFinite(cols.upper);
    requireFinite(cols.lower);
    if (own) return *this;
    const double rowCount = rampCount(rows, rowStep);
    const double colCount = rampCount(cols, colStep);
    // More steps than an int counts (a zero step asks for infinitely many) are the caller's to
    // mend, not storage that could not be had.
    if (countBeyondInt(rowCount)) throw MatrixErrors::tooManyRampRows(typeid(*this));
    if (countBeyondInt(colCount)) throw MatrixErrors::tooManyRampCols(typeid(*this));
    set(elementCount(rowCount), elementCount(colCount));
    // Both coordinates grow by repeated addition, as a loop over the grid would compute them.
    double rowValue = rows.lower.value - rowStep;
    for (int r = 0; r < this->rows; ++r) {
        rowValue += rowStep;
        double colValue = cols.lower.value - colStep;
        for (int c = 0; c < this->cols; ++c) {
            colValue += colStep;
            data[r * this->cols + c] = colValue + rowValue;
        }
    }
    return *this;
}

void mesh(Interval rows, Matrix& R, Interval cols, Matrix& C) {
    int rowCount = wholeNumbersFrom(rows.int_floor(), rows.int_ceil());
    int colCount = wholeNumbersFrom(cols.int_floor(), cols.int_ceil());
    R = Matrix(rows, colCount);
    C = Matrix(rowCount, cols);
}

}  // namespace Stimora
