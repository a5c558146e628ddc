#pragma once
// The numeric core: ranges, rounding, random numbers, pi, lengths and angles.
#include "core/math/Angle.h"
#include "core/math/Interval.h"
#include "core/math/Length.h"
#include "core/math/Math.h"
#include "core/math/Pi.h"
#include "core/math/Random.h"
