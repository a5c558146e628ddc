#pragma once
#include "core/math/Matrix.h"

namespace Stimora {

// The storage triple of a matrix or view, taken once for a whole walk.
struct MatrixStorage {
    double* base;
    double* first;
    int stride;

    explicit MatrixStorage(const Matrix& m) { m.getStorage(base, first, stride); }

    // The first element of row r, counted from 1.
    double* row(int r) const { return first + (r - 1) * stride; }
};

// The closed range of indexes from .. to, as the slicing operators take it.
inline Interval indexRange(int from, int to) {
    Interval range;
    range.lower = {Interval::VALUE, 0, static_cast<double>(from)};
    range.upper = {Interval::VALUE, 0, static_cast<double>(to)};
    return range;
}

// Every element of m, rows top to bottom and each row left to right.
template <class Visit>
void forEachElement(const Matrix& m, Visit visit) {
    MatrixStorage storage(m);
    for (int r = 1; r <= m.rows; ++r) {
        double* row = storage.row(r);
        for (int c = 0; c < m.cols; ++c) visit(row[c]);
    }
}

// The elements of target beside those of source at the same positions; the shapes are equal.
template <class Visit>
void forEachPair(const Matrix& target, const Matrix& source, Visit visit) {
    MatrixStorage to(target);
    MatrixStorage from(source);
    for (int r = 1; r <= target.rows; ++r) {
        double* toRow = to.row(r);
        const double* fromRow = from.row(r);
        for (int c = 0; c < target.cols; ++c) visit(toRow[c], fromRow[c]);
    }
}

}  // namespace Stimora
