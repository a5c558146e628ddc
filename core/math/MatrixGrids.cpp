#include "core/math/MatrixGrids.h"

#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

void requireFinite(const Interval::BOUND& bound) {
    const Interval::TYPES kind = Interval::kindOf(bound);
    if (kind != Interval::VALUE) throw kind;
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
    set(elementCount((rows.upper.value - rows.lower.value) / rowStep),
        elementCount((cols.upper.value - cols.lower.value) / colStep));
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
