#pragma once
#include "core/math/Matrix.h"

namespace Stimora {

// Element-wise functions of the C mathematics library; each returns a new matrix.
Matrix sin(const Matrix& m);
Matrix cos(const Matrix& m);
Matrix tan(const Matrix& m);
Matrix exp(const Matrix& m);
Matrix sqrt(const Matrix& m);
Matrix pow(const Matrix& m, double x);

// Element-wise extremes of two matrices of one shape; a NaN on either side selects b's element.
Matrix max(const Matrix& a, Matrix b);
Matrix min(const Matrix& a, Matrix b);

}  // namespace Stimora
