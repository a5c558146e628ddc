#pragma once
#include "core/math/Matrix.h"

namespace Stimora {

// Every element of m, or of the view m, one fresh draw each, row by row: U, x × U, or
// min + (max - min) × U.
void random(Matrix& m);
void random(Matrix& m, double x);
void random(Matrix& m, double min, double max);

}  // namespace Stimora
