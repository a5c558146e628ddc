/*
 * Builds matrix expressions as trees of MatrixExpression nodes and evaluates them only on
 * assignment. The operator builders check shapes and return a node that points at its operands.
 * Assigning that node to a matrix or view calls evaluateInto, which zeroes the target and has
 * accumulate add the node's value into it, recursing through addInto for sums and differences.
 * Products and powers need their operands' elements, so an operand that is itself an operation is
 * first computed into a temporary. Views hand out the viewed storage with an offset, and a result
 * whose target the expression also reads is built aside.
 */
#include "core/math/MatrixExpression.h"

#include <climits>
#include <cmath>
#include <iostream>
#include <string>
#include <typeinfo>

#include "core/math/MatrixErrors.h"
#include "core/math/MatrixStorage.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

// The letter that dump prints for each code, from code 1 on.
const char nodeLetters[] = "NS+-*/+-*/*^^#~";

// Thrown by the constructors when given a code they do not build.
Exception operandFormat() {
    return Exception(typeid(MatrixExpression), "EXPRESSION ERROR", "Operad format was failed.");
}

// An operand written as ~A turns * and ^ into their element-wise forms.
bool isWholeView(const Matrix& m) { return m.op == MatrixExpression::WHOLE_VIEW; }

// An operand read as stored elements: itself when it has an instance, else its value computed
// into a zeroed matrix that lives as long as this object.
class Materialised {
public:
    // The pointer starts at the operand and moves to computed_ only when the operand had to be
    // evaluated, which is why copies are refused.
    explicit Materialised(const Matrix& operand) : matrix_(&operand) {
        if (operand.hasInstance()) return;
        computed_.allocate(operand.rows, operand.cols);
        operand.accumulate(computed_, true);
        matrix_ = &computed_;
    }
    Materialised(const Materialised&) = delete;

    const Matrix& matrix() const { return *matrix_; }

private:
    Matrix computed_;
    const Matrix* matrix_;
};

// target += sign × operand, without any temporary: a stored operand is added element by element,
// an operation node adds itself.
void addInto(Matrix& target, const Matrix& operand, bool add) {
    // An operation node adds itself with the same sign, so nested sums and differences never need
    // a temporary.
    if (!operand.hasInstance()) {
        operand.accumulate(target, add);
        return;
    }
    double sign = add ? 1.0 : -1.0;
    forEachPair(target, operand, [sign](double& to, double from) { to += sign * from; });
}

// target += sign × a × b, each product added into the target as it is formed.
void addProduct(Matrix& target, const Matrix& a, const Matrix& b, double sign) {
    MatrixStorage to(target);
    MatrixStorage left(a);
    MatrixStorage right(b);
    for (int i = 1; i <= target.rows; ++i) {
        double* toRow = to.row(i);
        const double* leftRow = left.row(i);
        for (int j = 0; j < target.cols; ++j)
            for (int k = 1; k <= a.cols; ++k) toRow[j] += sign * (leftRow[k - 1] * right.row(k)[j]);
    }
}

// The square matrix m multiplied by itself into a power of n factors; n = 0 gives the identity.
Matrix wholePower(const Matrix& m, double n, const std::type_info& thrower) {
    // Only whole, non-negative counts that fit an int are accepted; 2.5 or -1 throw.
    if (n < 0 || n != std::floor(n) || n > INT_MAX)
        throw Exception(thrower, "EXPRESSION ERROR", "Matrix must powered by int.");
    Matrix power(m.rows, m.cols);
    if (n == 0) {
        for (int i = 1; i <= m.rows; ++i) power(i, i) = 1.0;
        return power;
    }
    power = m;
    // For n = 3 the loop runs twice, giving m × m × m. power is both read and assigned here, so
    // evaluateInto builds each step aside.
    for (int factor = 1; factor < static_cast<int>(n); ++factor) power = power * m;
    return power;
}

}  // namespace

MatrixExpression::MatrixExpression()
    : operand1(nullptr), operand2(nullptr), genFirst(0), genSecond(0), scalar(0.0) {}

// Products take their column count from b and every other code from a. Only codes that combine two
// matrices are accepted, and the operands are kept by address, not copied.
MatrixExpression::MatrixExpression(int op, const Matrix& a, const Matrix& b) : MatrixExpression() {
    if (op != SUM_NODE && op != DIFFERENCE_NODE && op != PRODUCT_NODE && op != QUOTIENT_NODE && op != ELEMENT_PRODUCT_NODE)
        throw operandFormat();
    this->op = op;
    operand1 = const_cast<Matrix*>(&a);
    operand2 = const_cast<Matrix*>(&b);
    rows = a.rows;
    cols = (op == PRODUCT_NODE || op == ELEMENT_PRODUCT_NODE) ? b.cols : a.cols;
}

MatrixExpression::MatrixExpression(int op, const Matrix& a, double x) : MatrixExpression() {
    // Accepts the codes that pair a matrix with a number: plus, minus, times, divided by, power
    // and element power.
    if (op < PLUS_NUMBER_NODE || op > ELEMENT_POWER_NODE || op == ELEMENT_PRODUCT_NODE) throw operandFormat();
    this->op = op;
    operand1 = const_cast<Matrix*>(&a);
    scalar = x;
    rows = a.rows;
    cols = a.cols;
}

MatrixExpression::MatrixExpression(int op, const Matrix& viewed, Interval rows, Interval cols)
    : MatrixExpression() {
    if (op != SLICE_VIEW && op != WHOLE_VIEW) throw operandFormat();
    this->op = op;
    operand1 = const_cast<Matrix*>(&viewed);
    rowRange = rows;
    colRange = cols;
    // A whole view takes the viewed shape; a slice's counts come from its ranges and are checked
    // against the viewed object only when its storage is asked for.
    if (op == WHOLE_VIEW) {
        this->rows = viewed.rows;
        this->cols = viewed.cols;
    } else {
        this->rows = wholeNumbersFrom(rows.int_floor(1), rows.int_ceil(viewed.rows));
        this->cols = wholeNumbersFrom(cols.int_floor(1), cols.int_ceil(viewed.cols));
    }
}

// Records the two numbers only; the node's shape stays 0×0.
MatrixExpression::MatrixExpression(int op, int first, int second) : MatrixExpression() {
    if (op != WHOLE_NUMBERS_NODE) throw operandFormat();
    this->op = op;
    genFirst = first;
    genSecond = second;
}

MatrixExpression::~MatrixExpression() = default;

void MatrixExpression::dump(int indent) const {
    // Each node prints one letter for its code, and its operands follow one space deeper.
    std::cout << std::string(indent, ' ') << "Matrix op" << nodeLetters[op - 1] << ":"
              << static_cast<const void*>(this) << "\n"
              << std::flush;
    if (operand1 != nullptr) operand1->dump(indent + 1);
    if (operand2 != nullptr) operand2->dump(indent + 1);
}

void MatrixExpression::swap(Matrix& other) {
    // A node never owns storage, so the pointer exchange is not open to it and both sides are
    // copied through a temporary, which needs both to reach storage.
    if (!hasInstance() || !other.hasInstance()) throw MatrixErrors::noMemory(typeid(*this));
    Matrix saved(*this);
    *this = other;
    other = saved;
}

bool MatrixExpression::isView() const { return op == SLICE_VIEW || op == WHOLE_VIEW; }

// Only a view has elements, and only when the object beneath it does; the owning matrix at the
// bottom is what getInstance returns for overlap checks.
bool MatrixExpression::hasInstance() const { return isView() && operand1->hasInstance(); }

Matrix* MatrixExpression::getInstance() const { return isView() ? operand1->getInstance() : nullptr; }

void MatrixExpression::getStorage(double*& base, double*& first, int& stride) const {
    if (!isView()) throw MatrixErrors::noInstance(typeid(*this));
    operand1->getStorage(base, first, stride);
    // A whole view starts at the viewed object's first element.
    int firstRow = op == SLICE_VIEW ? rowRange.int_floor(1) : 1;
    int firstCol = op == SLICE_VIEW ? colRange.int_floor(1) : 1;
    // A slice that takes its index unclamped, or holds no element at all, must not hand out an
    // address outside the viewed object.
    if (rows < 1 || cols < 1 || firstRow < 1 || firstCol < 1 || firstRow + rows - 1 > operand1->rows ||
        firstCol + cols - 1 > operand1->cols)
        throw MatrixErrors::outsideMatrix(typeid(*this));
    // For a slice starting at row 2, column 3 of a 5-column matrix, first moves 1 × 5 + 2 = 7
    // elements on; the stride stays the viewed one, so slices of slices add their offsets.
    first += (firstRow - 1) * stride + (firstCol - 1);
}

bool MatrixExpression::contains(const Matrix* target) const {
    // True when target is any matrix in this node's operand tree, compared by address.
    return (operand1 != nullptr && operand1->contains(target)) ||
           (operand2 != nullptr && operand2->contains(target));
}

// Adds sign × this node's value into target without clearing it; evaluateInto zeroes the target
// first.
void MatrixExpression::accumulate(Matrix& target, bool add) const {
    double sign = add ? 1.0 : -1.0;
    switch (op) {
    case SLICE_VIEW:
        // A slice reaches here only when the matrix beneath it has no storage.
        throw MatrixErrors::noMemory(typeid(*this));
    case SUM_NODE:
        addInto(target, *operand1, add);
        addInto(target, *operand2, add);
        break;
    case DIFFERENCE_NODE:
        addInto(target, *operand1, add);
        addInto(target, *operand2, !add);
        break;
    case PRODUCT_NODE: {
        Materialised a(*operand1);
        Materialised b(*operand2);
        addProduct(target, a.matrix(), b.matrix(), sign);
        break;
    }
    case PLUS_NUMBER_NODE:
    case MINUS_NUMBER_NODE: {
        addInto(target, *operand1, add);
        // When subtracting, the number's sign flips as well: subtracting A + x adds -A and then -x
        // to each element.
        double step = (op == PLUS_NUMBER_NODE ? sign : -sign) * scalar;
        forEachElement(target, [step](double& to) { to += step; });
        break;
    }
    case TIMES_NUMBER_NODE: {
        Materialised a(*operand1);
        double x = scalar;
        forEachPair(target, a.matrix(), [sign, x](double& to, double from) { to += sign * (x * from); });
        break;
    }
    case DIVIDED_BY_NUMBER_NODE: {
        Materialised a(*operand1);
        double x = scalar;
        forEachPair(target, a.matrix(), [sign, x](double& to, double from) { to += sign * (from / x); });
        break;
    }
    case ELEMENT_PRODUCT_NODE: {
        Materialised a(*operand1);
        Materialised b(*operand2);
        MatrixStorage to(target);
        MatrixStorage left(a.matrix());
        MatrixStorage right(b.matrix());
        for (int i = 1; i <= target.rows; ++i)
            for (int j = 0; j < target.cols; ++j) to.row(i)[j] += sign * (left.row(i)[j] * right.row(i)[j]);
        break;
    }
    case POWER_NODE: {
        Materialised a(*operand1);
        // A matrix power is computed whole into a temporary and then added.
        Matrix power = wholePower(a.matrix(), scalar, typeid(*this));
        addInto(target, power, add);
        break;
    }
    case ELEMENT_POWER_NODE: {
        Materialised a(*operand1);
        double x = scalar;
        forEachPair(target, a.matrix(),
                    [sign, x](double& to, double from) { to += sign * std::pow(from, x); });
        break;
    }
    case WHOLE_VIEW:
        // Reached only when the viewed object is itself an operation: its whole view is its value.
        addInto(target, *operand1, add);
        break;
    default:
        break;
    }
}

void MatrixExpression::evaluateInto(Matrix& target) const {
    Matrix* instance = target.getInstance();
    // The simple case: the target's storage is not read by the expression, so it is zeroed and
    // filled in place.
    if (!contains(instance)) {
        target.fill(0.0);
        accumulate(target, true);
        return;
    }
    // The target is read by the expression itself, so the result is built aside and then takes
    // the instance's place; a failure leaves the target as it was.
    if (&target == instance) {
        Matrix result;
        result.allocate(instance->rows, instance->cols);
        accumulate(result, true);
        instance->swap(result);
        return;
    }
    // The target is a view into a matrix the expression reads: a full copy is made, and the same
    // region of it is computed.
    Matrix result(*instance);
    MatrixStorage viewed(target);
    int offset = static_cast<int>(viewed.first - viewed.base);
    // The view's start is recovered from its offset; for an offset of 7 with stride 5 that is row
    // 2, column 3.
    int firstRow = offset / viewed.stride + 1;
    int firstCol = offset % viewed.stride + 1;
    MatrixExpression samePlace(SLICE_VIEW, result, indexRange(firstRow, firstRow + target.rows - 1),
                               indexRange(firstCol, firstCol + target.cols - 1));
    samePlace.fill(0.0);
    accumulate(samePlace, true);
    // Swapping the copy in keeps every element outside the view as it was.
    instance->swap(result);
}

Matrix& MatrixExpression::operator=(double x) {
    // Only a view has elements to fill.
    if (!isView()) throw Exception();
    fill(x);
    return *this;
}

Matrix& MatrixExpression::operator=(const Matrix& source) {
    if (const MatrixExpression* expression = dynamic_cast<const MatrixExpression*>(&source))
        return *this = *expression;
    // The shape is checked before whether this node can be written.
    if (!sameSize(source)) throw MatrixErrors::sizeMismatch(typeid(*this));
    if (!isView()) throw MatrixErrors::noMemory(typeid(*this));
    copyElementsFrom(source);
    return *this;
}

Matrix& MatrixExpression::operator=(const MatrixExpression& source) {
    if (!sameSize(source)) throw MatrixErrors::sizeMismatch(typeid(*this));
    if (!isView()) throw MatrixErrors::noMemory(typeid(*this));
    if (source.hasInstance())
        copyElementsFrom(source);
    else
        source.evaluateInto(*this);
    return *this;
}

double& MatrixExpression::operator()(int row, int col) {
    // Fetching the storage first makes a view that reaches outside its object throw before the
    // index is checked; a whole view refuses element access.
    MatrixStorage storage(*this);
    if (op == WHOLE_VIEW) throw MatrixErrors::noMemory(typeid(*this));
    if (row < 1 || row > rows || col < 1 || col > cols) throw MatrixErrors::outsideMatrix(typeid(*this));
    return storage.row(row)[col - 1];
}

// A node cannot rearrange storage it does not own.
Matrix& MatrixExpression::shift(int, int) { throw MatrixErrors::noMemory(typeid(*this)); }

Matrix& MatrixExpression::transpose() { throw MatrixErrors::noMemory(typeid(*this)); }

// Only the view's counts change; a shape that would reach outside the viewed object is refused and
// the old counts are restored.
Matrix& MatrixExpression::reshape(int rows, int cols) {
    if (rows <= 0) throw MatrixErrors::rowsNotPositive(typeid(*this));
    if (cols <= 0) throw MatrixErrors::colsNotPositive(typeid(*this));
    int oldRows = this->rows;
    int oldCols = this->cols;
    this->rows = rows;
    this->cols = cols;
    try {
        // The storage triple refuses a shape that would reach outside the viewed object.
        MatrixStorage reached(*this);
    } catch (...) {
        this->rows = oldRows;
        this->cols = oldCols;
        throw;
    }
    return *this;
}

MatrixExpression operator+(const Matrix& a, const Matrix& b) {
    if (!a.sameSize(b)) throw Exception("Argument Error +: Matrix size was unmatched.");
    return MatrixExpression(MatrixExpression::SUM_NODE, a, b);
}

MatrixExpression operator-(const Matrix& a, const Matrix& b) {
    if (!a.sameSize(b)) throw Exception("Argument Error -: Matrix size was unmatched.");
    return MatrixExpression(MatrixExpression::DIFFERENCE_NODE, a, b);
}

// Either side being ~A selects the element-wise product, which needs equal shapes; otherwise the
// matrix product needs a's columns to equal b's rows.
MatrixExpression operator*(const Matrix& a, const Matrix& b) {
    if (isWholeView(a) || isWholeView(b)) {
        if (a.rows != b.rows || b.cols != a.cols) throw Exception("Argument Error *~: Matrix size was unmatched.");
        return MatrixExpression(MatrixExpression::ELEMENT_PRODUCT_NODE, a, b);
    }
    if (!a.canMultiply(b)) throw Exception("Argument Error *: Matrix size was unmatched.");
    return MatrixExpression(MatrixExpression::PRODUCT_NODE, a, b);
}

MatrixExpression operator+(const Matrix& a, double x) {
    return MatrixExpression(MatrixExpression::PLUS_NUMBER_NODE, a, x);
}

MatrixExpression operator-(const Matrix& a, double x) {
    return MatrixExpression(MatrixExpression::MINUS_NUMBER_NODE, a, x);
}

MatrixExpression operator*(const Matrix& a, double x) {
    return MatrixExpression(MatrixExpression::TIMES_NUMBER_NODE, a, x);
}

MatrixExpression operator/(const Matrix& a, double x) {
    return MatrixExpression(MatrixExpression::DIVIDED_BY_NUMBER_NODE, a, x);
}

MatrixExpression operator^(const Matrix& a, double x) {
    // The element-wise power works on any shape; the matrix power needs a square matrix.
    if (isWholeView(a)) return MatrixExpression(MatrixExpression::ELEMENT_POWER_NODE, a, x);
    if (a.rows != a.cols) throw Exception("Argument Error ^: This operator is under testing.");
    return MatrixExpression(MatrixExpression::POWER_NODE, a, x);
}

MatrixExpression operator~(const Matrix& a) {
    // A whole view has no use for its ranges, so empty ones are passed.
    return MatrixExpression(MatrixExpression::WHOLE_VIEW, a, Interval(), Interval());
}

}  // namespace Stimora
