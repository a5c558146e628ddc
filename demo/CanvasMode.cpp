// The canvas the demonstration's procedures are made for: 1024 × 768 pixels at 60 Hz.
#include "demo/Quintrel.h"

const int DW = 1024;
const int DH = 768;
const double DFreq = 60.0;
