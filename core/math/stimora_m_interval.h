#pragma once
// The numeric core: ranges, rounding and random numbers.
#include "core/math/Interval.h"
#include "core/math/Math.h"
#include "core/math/Random.h"
