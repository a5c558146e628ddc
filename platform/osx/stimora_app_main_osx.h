#pragma once
// The Mac layer's application record and clock, for programs that use them directly.
#include "APIApplicationProperties.h"
#include "Clock.h"
