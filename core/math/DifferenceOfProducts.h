#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"

namespace Stimora {

// a × b − c × d to within a few units of its last place, however nearly the two products
// cancel: a plain difference of the rounded products loses every bit they share, so that the
// cross product of two points far from the origin, on a line that passes close to it, comes out
// as the rounding error of their products. Kahan's way, its fused multiply-add made of Dekker's
// exact product, which gives the same result on every machine and compiler. The factors must lie
// below 2^995, so that neither their halves nor their products overflow.
STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::differenceOfProducts")
double differenceOfProducts(double a, double b, double c, double d);

}  // namespace Stimora
