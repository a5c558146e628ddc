#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Interval.h"
#include "core/math/Matrix.h"

namespace Stimora {

// A node of a matrix expression. A view (a slice, or the whole-matrix view ~A) reads and writes
// the storage of the matrix beneath it; an operation node only records its operands, and is
// computed straight into the target when it is assigned. Nodes never own storage and refer to
// their operands without owning them, so a node lives no longer than the statement that builds
// it; that is also why nodes cannot be copied.
class MatrixExpression : public Matrix {
public:
    enum Code {
        PLAIN_NODE = 1,
        SLICE_VIEW = 2,
        SUM_NODE = 3,
        DIFFERENCE_NODE = 4,
        PRODUCT_NODE = 5,
        QUOTIENT_NODE = 6,
        PLUS_NUMBER_NODE = 7,
        MINUS_NUMBER_NODE = 8,
        TIMES_NUMBER_NODE = 9,
        DIVIDED_BY_NUMBER_NODE = 10,
        ELEMENT_PRODUCT_NODE = 11,
        POWER_NODE = 12,
        ELEMENT_POWER_NODE = 13,
        WHOLE_NUMBERS_NODE = 14,
        WHOLE_VIEW = 15
    };

    Matrix* operand1;
    Matrix* operand2;
    int genFirst;
    int genSecond;
    Interval rowRange;
    Interval colRange;
    double scalar;

    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixExpression")
    MatrixExpression();
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixExpression")
    MatrixExpression(int op, const Matrix& a, const Matrix& b);
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixExpression")
    MatrixExpression(int op, const Matrix& a, double x);
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixExpression")
    MatrixExpression(int op, const Matrix& viewed, Interval rows, Interval cols);
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixExpression")
    MatrixExpression(int op, int first, int second);
    MatrixExpression(const MatrixExpression&) = delete;

    ~MatrixExpression() override;
    void dump(int indent) const override;
    void swap(Matrix& other) override;
    bool hasInstance() const override;
    Matrix* getInstance() const override;
    void getStorage(double*& base, double*& first, int& stride) const override;
    bool contains(const Matrix* target) const override;
    void accumulate(Matrix& target, bool add) const override;
    Matrix& operator=(double x) override;
    Matrix& operator=(const Matrix& source) override;
    Matrix& operator=(const MatrixExpression& source) override;
    double& operator()(int row, int col) override;
    using Matrix::operator();
    Matrix& shift(int rowShift, int colShift) override;
    Matrix& transpose() override;
    Matrix& reshape(int rows, int cols) override;

    bool isView() const;
    // Computes this operation node into target, whose shape already equals the node's.
    void evaluateInto(Matrix& target) const;
};

// Builders: each checks shapes and returns the node; nothing is computed until assignment.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator+(const Matrix&, const Matrix&)")
MatrixExpression operator+(const Matrix& a, const Matrix& b);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator-(const Matrix&, const Matrix&)")
MatrixExpression operator-(const Matrix& a, const Matrix& b);
// The matrix product, or the element-wise product when either side is a ~ view.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator*(const Matrix&, const Matrix&)")
MatrixExpression operator*(const Matrix& a, const Matrix& b);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator+(const Matrix&, double)")
MatrixExpression operator+(const Matrix& a, double x);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator-(const Matrix&, double)")
MatrixExpression operator-(const Matrix& a, double x);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator*(const Matrix&, double)")
MatrixExpression operator*(const Matrix& a, double x);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator/(const Matrix&, double)")
MatrixExpression operator/(const Matrix& a, double x);
// The element-wise power of a ~ view, or the whole-number power of a square matrix.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator^(const Matrix&, double)")
MatrixExpression operator^(const Matrix& a, double x);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator~(const Matrix&)")
MatrixExpression operator~(const Matrix& a);

}  // namespace Stimora
