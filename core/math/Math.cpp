#include "core/math/Math.h"

#include <cmath>
#include <cstdlib>

#include "core/math/WholeNumbers.h"

namespace Stimora {
namespace Math {

int round(double x) {
    double magnitude;
    double fraction = std::modf(std::fabs(x), &magnitude);
    // Rounded up as a double, so that the step past INT_MAX saturates rather than overflows.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(magnitude, 2.0) == 1.0)) magnitude += 1.0;
    return saturatedInt(x < 0 ? -magnitude : magnitude);
}

void shuffle(int* order, unsigned n) {
    for (unsigned i = 0; i < n; ++i) order[i] = -1;
    for (unsigned i = 0; i < n; ++i) {
        unsigned slot = static_cast<unsigned>(std::rand()) % n;
        while (order[slot] != -1) slot = (slot + 1) % n;
        order[slot] = static_cast<int>(i);
    }
}

}  // namespace Math
}  // namespace Stimora
