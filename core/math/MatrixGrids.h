#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Interval.h"
#include "core/math/Matrix.h"

namespace Stimora {

// R(i, j) = the i-th whole number of rows and C(i, j) = the j-th whole number of cols, both
// nr × nc. Both intervals are asked for their whole numbers before anything is assigned.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::mesh")
void mesh(Interval rows, Matrix& R, Interval cols, Matrix& C);

}  // namespace Stimora
