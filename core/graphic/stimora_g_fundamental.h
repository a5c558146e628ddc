#pragma once
// Colours and their calibration, strokes, points, where the drawing target and figures stand,
// figures, groups, images and the drawing target.
#include "core/graphic/Color.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/DrawableDummy.h"
#include "core/graphic/Figure.h"
#include "core/graphic/FigureDatum.h"
#include "core/graphic/Group.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImageManipulator.h"
#include "core/graphic/Point.h"
#include "core/graphic/Positions.h"
#include "core/graphic/Stroke.h"
