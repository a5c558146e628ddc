#pragma once

namespace Stimora {
namespace Math {

// x rounded to the nearest whole number, ties to even; negative values round by magnitude
// (-2.5 gives -2, -0.6 gives -1). Beyond int's range the result saturates, and NaN gives 0.
int round(double x);

// order[0 .. n-1] = a permutation of 0 .. n-1 drawn from the C library generator.
void shuffle(int* order, unsigned n);

}  // namespace Math
}  // namespace Stimora
