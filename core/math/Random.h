#pragma once

namespace Stimora {

// Uniform draws from the process-wide dSFMT state; each value is one close-open draw U in [0, 1).
double random();
double random(double x);
int random(int n);
double random(double min, double max);
void random(double* values, int count);
void random(double* values, int count, double x);
void random(double* values, int count, double min, double max);

// Seeds the C library generator and dSFMT, from the seed or from the calendar time.
void randomize(int seed);
void randomize();

}  // namespace Stimora
