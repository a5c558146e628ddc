#pragma once
// The objects behind Quartz colour spaces and bitmap contexts.
#include <CoreGraphics/CoreGraphics.h>

#include "CFObject.h"

struct CGColorSpace : CFObject {};

struct CGContext : CFObject {
    UInt8* data = nullptr;  // the caller's RGBA rows, top row first
    size_t width = 0;
    size_t height = 0;
    size_t bytesPerRow = 0;
    CGFloat fill[4] = {0, 0, 0, 1};
};

// Lays `coverage` (rows of 8-bit coverage, `pitch` bytes apart) over the context in its fill
// colour, source over, its top-left at `column` and `row` of the buffer (row 0 on top). The
// parts outside the buffer are left out.
void fillCoverage(CGContext& context, long column, long row, const unsigned char* coverage, int width, int rows,
                  int pitch);
