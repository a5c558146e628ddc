/*
 * Builds a small program against the public header, printing an interval's floor, a rounding and
 * the build's optimisation.
 */
#include <cstdio>

#include "stimora.h"

void stimora_main() {
    Stimora::Interval range;
    1.0 <= range <= 6.0;
    std::printf("experiment ran: %d %d\n", range.int_floor(), Stimora::Math::round(2.5));
#ifdef __OPTIMIZE__
    std::printf("compiled with optimisation\n");
#else
    std::printf("compiled without optimisation\n");
#endif
}
