#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Matrix.h"

namespace Stimora {

// Element-wise functions of the C mathematics library; each returns a new matrix.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::sin(const Matrix&)")
Matrix sin(const Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::cos(const Matrix&)")
Matrix cos(const Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::tan(const Matrix&)")
Matrix tan(const Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::exp(const Matrix&)")
Matrix exp(const Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::sqrt(const Matrix&)")
Matrix sqrt(const Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::pow(const Matrix&, double)")
Matrix pow(const Matrix& m, double x);

// Element-wise extremes of two matrices of one shape; a NaN on either side selects b's element.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::max(const Matrix&, Matrix)")
Matrix max(const Matrix& a, Matrix b);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::min(const Matrix&, Matrix)")
Matrix min(const Matrix& a, Matrix b);

}  // namespace Stimora
