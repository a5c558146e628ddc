/*
 * Implements the row-major Matrix that owns its elements and is the base of MatrixExpression views
 * and operation nodes. Assignment is the hub: from a plain matrix it copies elements, and from a
 * node it either copies a view's storage or calls evaluateInto. Both paths go through
 * copyElementsFrom, so a source sharing this object's storage is copied aside first. Shift,
 * transpose, rotate and catRow build a fresh matrix and swap it in, so a failure while building
 * leaves this object's elements as they were.
 */
#include "core/math/Matrix.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/math/MatrixErrors.h"
#include "core/math/MatrixExpression.h"
#include "core/math/MatrixStorage.h"

namespace Stimora {

namespace {

// A shift amount brought into 1 .. n, where n itself shifts by nothing. Negated in 64 bits, since
// INT_MIN has no positive int.
int normalisedShift(int amount, int n) {
    // For example, with n = 3 an amount of -1 gives 3 - 1 = 2, and moving down by two wraps the
    // same way as moving up by one; a positive amount gives 0 .. n-1 instead.
    if (amount > 0) return amount % n;
    return n - static_cast<int>(-static_cast<long long>(amount) % n);
}

}  // namespace

// No storage and a 0×0 shape; op starts at 1, the code MatrixExpression calls PLAIN_NODE.
Matrix::Matrix() : rows(0), cols(0), size(0), data(nullptr), own(false), op(1) {}

Matrix::Matrix(int rows, int cols) : Matrix() {
    set(rows, cols);
    // Elements start at zero, since set leaves new storage unfilled.
    fill(0.0);
}

Matrix::Matrix(const Matrix& source) : Matrix() {
    try {
        // An expression node has no elements of its own, so it takes the assignment path, which
        // copies a view or evaluates an operation.
        if (const MatrixExpression* expression = dynamic_cast<const MatrixExpression*>(&source)) {
            // Evaluated straight into the new storage: no intermediate matrix to copy from.
            Matrix::operator=(*expression);
        } else {
            set(source.rows, source.cols);
            copyFrom(source);
        }
    } catch (...) {
        // A constructor that throws runs no destructor, so storage made by set would otherwise be
        // lost.
        release();
        throw;
    }
}

Matrix::~Matrix() {
    // Only owned storage is freed; a matrix without storage holds a null data.
    if (own) delete[] data;
}

void Matrix::dump(int indent) const {
    std::cout << std::string(indent, ' ') << "Matrix " << rows << "*" << cols << ":"
              << static_cast<const void*>(this) << "\n"
              << std::flush;
}

void Matrix::swap(Matrix& other) {
    // When both sides own their storage, exchanging the pointers and shape is enough: no element
    // is copied.
    if (own && other.own) {
        std::swap(rows, other.rows);
        std::swap(cols, other.cols);
        std::swap(size, other.size);
        std::swap(data, other.data);
        return;
    }
    // Otherwise elements are copied through a temporary, and each side must reach storage; the
    // shapes must then match, or the assignments throw sizeMismatch.
    if (!hasInstance() || !other.hasInstance()) throw MatrixErrors::noMemory(typeid(*this));
    Matrix saved;
    saved = *this;
    *this = other;
    other = saved;
}

bool Matrix::hasInstance() const { return own; }

Matrix* Matrix::getInstance() const { return own ? const_cast<Matrix*>(this) : nullptr; }

void Matrix::getStorage(double*& base, double*& first, int& stride) const {
    // A plain matrix's first element is the start of its array, and its stride is its column
    // count.
    if (!own) throw MatrixErrors::noMemory(typeid(*this));
    base = data;
    first = data;
    stride = cols;
}

bool Matrix::contains(const Matrix* target) const { return target == this; }

void Matrix::accumulate(Matrix&, bool) const {
    // A plain matrix is read through its storage and is only asked to accumulate when it has none,
    // which this reports.
    throw Exception(typeid(*this), "SYSTEM EXPRESSION ERROR", "Please notify this error to developers");
}

Matrix& Matrix::operator=(double x) {
    if (!own) throw MatrixErrors::noMemory(typeid(*this));
    fill(x);
    return *this;
}

Matrix& Matrix::operator=(const Matrix& source) {
    // An expression held as a plain matrix is still an expression: it has no elements to copy.
    if (const MatrixExpression* expression = dynamic_cast<const MatrixExpression*>(&source))
        return *this = *expression;
    // A matrix without storage takes the source's shape; one with storage is never resized and
    // must already match.
    if (!own) set(source.rows, source.cols);
    if (!sameSize(source)) throw MatrixErrors::sizeMismatch(typeid(*this));
    copyElementsFrom(source);
    return *this;
}

Matrix& Matrix::operator=(const MatrixExpression& source) {
    // Remembered so that a failure undoes only the storage this call created.
    const bool hadStorage = own;
    if (!own) set(source.rows, source.cols);
    try {
        if (!sameSize(source)) throw MatrixErrors::sizeMismatch(typeid(*this));
        if (source.hasInstance())
            copyElementsFrom(source);
        else
            source.evaluateInto(*this);
    } catch (...) {
        // The storage this assignment made is given up: the matrix is left without one, as it was.
        if (!hadStorage) release();
        throw;
    }
    return *this;
}

void Matrix::copyFrom(const Matrix& source) {
    forEachPair(*this, source, [](double& to, double from) { to = from; });
}

void Matrix::copyElementsFrom(const Matrix& source) {
    Matrix* instance = getInstance();
    // Both sides resolve to the same owning matrix, as in A(2..3, :) = A(1..2, :), so the source
    // is copied out before any row is overwritten.
    if (&source != this && instance != nullptr && instance == source.getInstance()) {
        Matrix separate(source);
        copyFrom(separate);
    } else {
        copyFrom(source);
    }
}

void Matrix::fill(double x) {
    forEachElement(*this, [x](double& element) { element = x; });
}

double& Matrix::operator()(int row, int col) {
    if (!own) throw MatrixErrors::noElements(typeid(*this));
    // Indices run from 1; for example (2, 3) in a 4-column matrix reads data[1 * 4 + 2], that is
    // data[6].
    if (row < 1 || row > rows || col < 1 || col > cols)
        throw MatrixErrors::outsideMatrix(typeid(*this));
    return data[(row - 1) * cols + (col - 1)];
}

// Casting away const lets the read share the writable form's checks; the element is returned by
// value.
double Matrix::operator()(int row, int col) const { return const_cast<Matrix&>(*this)(row, col); }

// A single index becomes a one-element range, so row and column slices are ordinary slice views
// writing into this matrix.
MatrixExpression Matrix::operator()(int row, Interval cols) {
    return MatrixExpression(MatrixExpression::SLICE_VIEW, *this, indexRange(row, row), cols);
}

MatrixExpression Matrix::operator()(Interval rows, int col) {
    return MatrixExpression(MatrixExpression::SLICE_VIEW, *this, rows, indexRange(col, col));
}

MatrixExpression Matrix::operator()(Interval rows, Interval cols) {
    return MatrixExpression(MatrixExpression::SLICE_VIEW, *this, rows, cols);
}

Matrix& Matrix::shift(int rowShift, int colShift) {
    Matrix result;
    result.set(rows, cols);
    int down = normalisedShift(rowShift, rows);
    // The extra % cols turns a shift of cols into 0, since right is used as a copy offset; down is
    // reduced by the % rows inside the loop.
    int right = normalisedShift(colShift, cols) % cols;
    MatrixStorage from(*this);
    MatrixStorage to(result);
    for (int r = 0; r < rows; ++r) {
        const double* source = from.row(r + 1);
        double* target = to.row((r + down) % rows + 1);
        // The row's tail wraps round to the front, its head follows.
        std::copy(source + cols - right, source + cols, target);
        // For example, with cols = 4 and right = 1 the row a b c d becomes d a b c.
        std::copy(source, source + cols - right, target + right);
    }
    swap(result);
    return *this;
}

Matrix& Matrix::transpose() {
    Matrix result;
    result.set(cols, rows);
    MatrixStorage from(*this);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) result.data[(c - 1) * rows + (r - 1)] = from.row(r)[c - 1];
    swap(result);
    return *this;
}

Matrix& Matrix::rotate(int quarterTurns) {
    // Any count maps to 0 .. 3, so -1 behaves as 3.
    int turns = (quarterTurns % 4 + 4) % 4;
    if (turns == 0) return *this;
    Matrix result;
    if (turns == 2)
        result.set(rows, cols);
    else
        result.set(cols, rows);
    MatrixStorage from(*this);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            double element = from.row(r)[c - 1];
            // One quarter turn sends (r, c) to (cols + 1 - c, r): the 2×3 rows a b c and d e f
            // become the 3×2 rows c f, b e, a d.
            if (turns == 1)
                result(cols + 1 - c, r) = element;
            else if (turns == 2)
                result(rows + 1 - r, cols + 1 - c) = element;
            else
                result(c, rows + 1 - r) = element;
        }
    }
    swap(result);
    return *this;
}

// Only the shape changes: the stored elements are read again row by row, so a 2×3 matrix reshaped
// to 3×2 keeps its six elements in order, and a smaller shape uses just the first rows × cols of
// them.
Matrix& Matrix::reshape(int rows, int cols) {
    if (rows <= 0) throw MatrixErrors::rowsNotPositive(typeid(*this));
    if (cols <= 0) throw MatrixErrors::colsNotPositive(typeid(*this));
    if (static_cast<long long>(rows) * cols > size) throw MatrixErrors::outsideMatrix(typeid(*this));
    this->rows = rows;
    this->cols = cols;
    return *this;
}

Matrix& Matrix::catRow(const Matrix& below) {
    Matrix result(rows + below.rows, cols);
    if (!own || !below.own || cols != below.cols)
        throw Exception(typeid(*this), "EXPRESSION ERROR", "Both cols must be same when cat Matrix in row.");
    // Both halves are written through slice views of the result, which is then swapped in.
    result(indexRange(1, rows), indexRange(1, cols)) = *this;
    result(indexRange(rows + 1, rows + below.rows), indexRange(1, cols)) = below;
    swap(result);
    return *this;
}

double Matrix::max() const {
    // Starting from element (1, 1) makes a matrix without storage throw noElements.
    double largest = (*this)(1, 1);
    forEachElement(*this, [&largest](double element) {
        if (largest <= element) largest = element;
    });
    return largest;
}

double Matrix::min() const {
    double smallest = (*this)(1, 1);
    forEachElement(*this, [&smallest](double element) {
        if (smallest >= element) smallest = element;
    });
    return smallest;
}

double Matrix::trace() const {
    if (rows != cols) throw MatrixErrors::sizeMismatch(typeid(Matrix));
    double sum = 0.0;
    // Only a 0×0 matrix reaches here, which has no diagonal to read.
    if (rows == 0) return sum;
    MatrixStorage storage(*this);
    for (int i = 1; i <= rows; ++i) sum += storage.row(i)[i - 1];
    return sum;
}

Matrix& Matrix::set(int rows, int cols) {
    if (rows <= 0) throw MatrixErrors::rowsNotPositive(typeid(*this));
    if (cols <= 0) throw MatrixErrors::colsNotPositive(typeid(*this));
    // Storage that already exists is kept as it is, whatever shape is asked for.
    if (own) return *this;
    // The element count is kept in an int, so a larger request could never be addressed.
    if (static_cast<long long>(rows) * cols > INT_MAX) throw std::bad_array_new_length();
    // The elements are left unset; callers fill them or overwrite every one.
    data = new double[static_cast<size_t>(rows) * cols];
    this->rows = rows;
    this->cols = cols;
    size = rows * cols;
    own = true;
    return *this;
}

Matrix& Matrix::allocate(int rows, int cols) {
    // Zero-filled only when storage is made here; existing elements are untouched.
    if (!own) {
        set(rows, cols);
        fill(0.0);
    }
    return *this;
}

void Matrix::release() {
    // Afterwards the matrix is as a default one: no storage, shape 0×0.
    if (!own) return;
    delete[] data;
    rows = 0;
    cols = 0;
    size = 0;
    data = nullptr;
    own = false;
}

int Matrix::getRows() const { return rows; }

int Matrix::getCols() const { return cols; }

bool Matrix::sameSize(const Matrix& other) const { return rows == other.rows && cols == other.cols; }

bool Matrix::canMultiply(const Matrix& other) const { return cols == other.rows; }

Matrix& Matrix::apply(double (*fn)(double)) {
    // fn is called once per element and its result replaces that element.
    forEachElement(*this, [fn](double& element) { element = fn(element); });
    return *this;
}

Matrix& Matrix::apply(double (*fn)(double, double), double x) {
    forEachElement(*this, [fn, x](double& element) { element = fn(element, x); });
    return *this;
}

std::ostream& operator<<(std::ostream& out, const Matrix& m) {
    // A matrix without storage writes nothing.
    if (!m.hasInstance()) return out;
    MatrixStorage storage(m);
    for (int r = 1; r <= m.rows; ++r) {
        for (int c = 0; c < m.cols; ++c) out << storage.row(r)[c] << "\t";
        out << static_cast<char>(13);
    }
    return out;
}

}  // namespace Stimora
