#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Matrix.h"

namespace Stimora {

// Every element of m, or of the view m, one fresh draw each, row by row: U, x × U, or
// min + (max - min) × U.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::random(Matrix&)")
void random(Matrix& m);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::random(Matrix&, double)")
void random(Matrix& m, double x);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::random(Matrix&, double, double)")
void random(Matrix& m, double min, double max);

}  // namespace Stimora
