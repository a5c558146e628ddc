#include "core/math/Math.h"

#include <cmath>
#include <cstdlib>

namespace Stimora {
namespace Math {

int round(double x) {
    double whole;
    double fraction = std::modf(std::fabs(x), &whole);
    int magnitude = static_cast<int>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && magnitude % 2 == 1)) magnitude += 1;
    return x < 0 ? -magnitude : magnitude;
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
