#pragma once
// The numeric core: ranges, rounding, random numbers, pi, lengths and angles, and (in the Windows
// framework) matrices with their expressions, functions, grids and random fills.
#include "core/math/Angle.h"
#include "core/math/Interval.h"
#include "core/math/Length.h"
#include "core/math/Math.h"
#include "core/math/Matrix.h"
#include "core/math/MatrixExpression.h"
#include "core/math/MatrixFunctions.h"
#include "core/math/MatrixGrids.h"
#include "core/math/Pi.h"
#include "core/math/Random.h"
#include "core/math/RandomMatrix.h"
