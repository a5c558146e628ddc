/*
 * Turns doubles into int counts. saturatedInt clamps and truncates, countBeyondInt flags counts an
 * int cannot hold, and elementCount throws for those and gives 0 for anything below 1 or NaN.
 */
#include "core/math/WholeNumbers.h"

#include <climits>
#include <cmath>
#include <new>

namespace Stimora {

int saturatedInt(double x) {
    if (std::isnan(x)) return 0;
    if (x <= INT_MIN) return INT_MIN;
    if (x >= INT_MAX) return INT_MAX;
    return static_cast<int>(x);
}

int elementCount(double n) {
    if (countBeyondInt(n)) throw std::bad_array_new_length();
    // Past the throw, n is below 2^31, so saturatedInt only truncates: 2.9 gives 2.
    return n >= 1.0 ? saturatedInt(n) : 0;
}

bool countBeyondInt(double n) { return n >= static_cast<double>(INT_MAX) + 1.0; }

// Counted in doubles, which hold every difference of two ints exactly.
int wholeNumbersFrom(int first, int last) { return elementCount(static_cast<double>(last) - first + 1); }

bool withinInt(double x) { return x >= INT_MIN && x <= INT_MAX; }

}  // namespace Stimora
