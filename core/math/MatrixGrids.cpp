#include "core/math/MatrixGrids.h"

#include <climits>

namespace Stimora {

namespace {

// The number of whole steps in span, or 0 (which set refuses) when there is no such count.
int stepCount(double span, double step) {
    double count = span / step;
    if (!(count >= 0 && count <= INT_MAX)) return 0;
    return static_cast<int>(count);
}

void requireFinite(const Interval::BOUND& bound) {
    if (bound.kind != Interval::VALUE) throw bound.kind;
}

}  // namespace

Matrix::Matrix(int rows, Interval cols) : Matrix() {
    int lo = cols.int_floor();
    int hi = cols.int_ceil();
    set(rows, hi - lo + 1);
    for (int r = 0; r < this->rows; ++r)
        for (int c = 0; c < this->cols; ++c) data[r * this->cols + c] = lo + c;
}

Matrix::Matrix(Interval rows, int cols) : Matrix() {
    int lo = rows.int_floor();
    int hi = rows.int_ceil();
    set(hi - lo + 1, cols);
    for (int r = 0; r < this->rows; ++r)
        for (int c = 0; c < this->cols; ++c) data[r * this->cols + c] = lo + r;
}

Matrix& Matrix::ramp(Interval rows, double rowStep, Interval cols, double colStep) {
    requireFinite(rows.upper);
    requireFinite(rows.lower);
    requireFinite(cols.upper);
    requireFinite(cols.lower);
    if (own) return *this;
    set(stepCount(rows.upper.value - rows.lower.value, rowStep),
        stepCount(cols.upper.value - cols.lower.value, colStep));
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
    int rowCount = rows.int_ceil() - rows.int_floor() + 1;
    int colCount = cols.int_ceil() - cols.int_floor() + 1;
    R = Matrix(rows, colCount);
    C = Matrix(rowCount, cols);
}

}  // namespace Stimora
