/*
 * Wraps the global dSFMT state. Every random overload takes one draw in [0, 1) per value from
 * dsfmt_gv_genrand_close_open and scales it, by x or through RandomRange. randomize seeds both the
 * C library's rand and dSFMT, from a given seed or from the calendar time.
 */
#include "core/math/Random.h"

#include <cstdlib>
#include <ctime>

#include <dSFMT.h>

#include "core/math/RandomRange.h"

namespace Stimora {

namespace {

const int mersenneExponent = 19937;

double draw() { return dsfmt_gv_genrand_close_open(); }

}  // namespace

double random() { return draw(); }

double random(double x) { return draw() * x; }

// Truncates toward zero, and draw() stays below 1, so random(6) gives 0 to 5 for a positive n.
int random(int n) { return static_cast<int>(draw() * n); }

double random(double min, double max) { return RandomRange(min, max).at(draw()); }

void random(double* values, int count) {
    for (int i = 0; i < count; ++i) values[i] = draw();
}

void random(double* values, int count, double x) {
    for (int i = 0; i < count; ++i) values[i] = x * draw();
}

void random(double* values, int count, double min, double max) {
    const RandomRange range(min, max);
    for (int i = 0; i < count; ++i) values[i] = range.at(draw());
}

void randomize(int seed) {
    std::srand(static_cast<unsigned>(seed));
    // A negative seed is converted modulo 2^32 to dSFMT's unsigned 32-bit seed.
    dsfmt_chk_init_gen_rand(&dsfmt_global_data, static_cast<uint32_t>(seed), mersenneExponent);
}

void randomize() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    dsfmt_chk_init_gen_rand(&dsfmt_global_data, static_cast<uint32_t>(std::time(nullptr)),
                            mersenneExponent);
}

}  // namespace Stimora
