#pragma once
#include <ostream>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Interval.h"

namespace Stimora {

class MatrixExpression;

// A matrix of doubles indexed from 1 and stored row by row: element (i, j) lies at
// data[(i - 1) * cols + (j - 1)]. MatrixExpression derives from it for views and for arithmetic
// that is evaluated only when assigned, so every walk over the elements goes through the storage
// triple of getStorage rather than through data.
class Matrix {
public:
    int rows;
    int cols;
    int size;
    double* data;
    bool own;
    int op;

    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::Matrix")
    Matrix();
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::Matrix")
    Matrix(int rows, int cols);
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::Matrix")
    Matrix(const Matrix& source);
    // Coordinate grids: every row runs through the whole numbers of cols, or row k holds the k-th
    // whole number of rows in every column.
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::Matrix")
    Matrix(int rows, Interval cols);
    STIMORA_WINDOWS_ONLY_MATRICES("Stimora::Matrix")
    Matrix(Interval rows, int cols);

    virtual ~Matrix();
    virtual void dump(int indent) const;
    virtual void swap(Matrix& other);
    virtual bool hasInstance() const;
    virtual Matrix* getInstance() const;
    // base: the start of the storage array; first: element (1, 1) of this object; stride: the
    // distance in elements from one row's start to the next.
    virtual void getStorage(double*& base, double*& first, int& stride) const;
    virtual bool contains(const Matrix* target) const;
    virtual void accumulate(Matrix& target, bool add) const;
    virtual Matrix& operator=(double x);
    virtual Matrix& operator=(const Matrix& source);
    virtual Matrix& operator=(const MatrixExpression& source);
    virtual void copyFrom(const Matrix& source);
    virtual void fill(double x);
    virtual double& operator()(int row, int col);
    virtual MatrixExpression operator()(int row, Interval cols);
    virtual MatrixExpression operator()(Interval rows, int col);
    virtual MatrixExpression operator()(Interval rows, Interval cols);
    virtual Matrix& shift(int rowShift, int colShift);
    virtual Matrix& transpose();
    virtual Matrix& rotate(int quarterTurns);
    virtual Matrix& reshape(int rows, int cols);
    virtual Matrix& catRow(const Matrix& below);
    virtual double max() const;
    virtual double min() const;
    virtual double trace() const;

    // Read access for a matrix held by const reference; the same checks as the writable form.
    double operator()(int row, int col) const;

    Matrix& set(int rows, int cols);
    Matrix& allocate(int rows, int cols);
    void release();
    int getRows() const;
    int getCols() const;
    bool sameSize(const Matrix& other) const;
    bool canMultiply(const Matrix& other) const;

    Matrix& apply(double (*fn)(double));
    Matrix& apply(double (*fn)(double, double), double x);
    Matrix& ramp(Interval rows, double rowStep, Interval cols, double colStep);

protected:
    // copyFrom, but through a copy when source and this object view the same storage, where a
    // row written early could be read again later.
    void copyElementsFrom(const Matrix& source);
};

// Each row's elements, each followed by a tab, and a carriage return after the row.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::operator<<(std::ostream&, const Matrix&)")
std::ostream& operator<<(std::ostream& out, const Matrix& m);

}  // namespace Stimora
