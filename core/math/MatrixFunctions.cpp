/*
 * Element-wise functions over a Matrix. Each one-argument function copies its input and runs
 * Matrix::apply with a C library function on the copy, so the argument is left unchanged. max and
 * min go through chosen, which checks that both matrices have one shape. It then fills a fresh
 * result, using a per-element predicate to decide whether a's element is kept.
 */
#include "core/math/MatrixFunctions.h"

#include <cmath>
#include <typeinfo>

#include "core/math/MatrixErrors.h"

namespace Stimora {

namespace {

Matrix applied(const Matrix& m, double (*fn)(double)) {
    Matrix result(m);
    result.apply(fn);
    return result;
}

// a(i, j) where keepA(a(i, j), b(i, j)) holds, else b(i, j).
template <class KeepA>
Matrix chosen(const Matrix& a, const Matrix& b, KeepA keepA) {
    // Shapes are compared before any storage is made, so a mismatch throws and no result is built.
    if (!a.sameSize(b)) throw MatrixErrors::sizeMismatch(typeid(Matrix));
    Matrix result(a.rows, a.cols);
    for (int i = 1; i <= a.rows; ++i) {
        for (int j = 1; j <= a.cols; ++j) {
            double fromA = a(i, j);
            double fromB = b(i, j);
            result(i, j) = keepA(fromA, fromB) ? fromA : fromB;
        }
    }
    return result;
}

}  // namespace

Matrix sin(const Matrix& m) { return applied(m, std::sin); }

Matrix cos(const Matrix& m) { return applied(m, std::cos); }

Matrix tan(const Matrix& m) { return applied(m, std::tan); }

Matrix exp(const Matrix& m) { return applied(m, std::exp); }

Matrix sqrt(const Matrix& m) { return applied(m, std::sqrt); }

Matrix pow(const Matrix& m, double x) {
    Matrix result(m);
    result.apply(std::pow, x);
    return result;
}

Matrix max(const Matrix& a, Matrix b) {
    // Keeps a's element only where b's is strictly smaller. So a 2 against b 2 gives b's 2, and a
    // 2 against b NaN gives NaN, because every comparison with NaN is false.
    return chosen(a, b, [](double fromA, double fromB) { return fromB < fromA; });
}

Matrix min(const Matrix& a, Matrix b) {
    return chosen(a, b, [](double fromA, double fromB) { return fromB > fromA; });
}

}  // namespace Stimora
