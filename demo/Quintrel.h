#pragma once
// The demonstration program: its canvas size and rate, and its three moving-bar procedures.
#include "stimora.h"

extern const int DW;
extern const double DFreq;
extern const int DH;

void PathLengthDemo(Stimora::Canvas& canvas);
void BarIntervalDemo(Stimora::Canvas& canvas);
void MixDemo(Stimora::Canvas& canvas);
