#pragma once
// The basic shapes: rectangles, lines, ellipses, polygons, texts in outline fonts, and any of
// them with a fill and an outline.
#include "core/graphic/Ellipse.h"
#include "core/graphic/Font.h"
#include "core/graphic/Letters.h"
#include "core/graphic/Line.h"
#include "core/graphic/Polygon.h"
#include "core/graphic/Rectangle.h"
#include "core/graphic/Shape.h"
#include "core/graphic/ShapeColored.h"
