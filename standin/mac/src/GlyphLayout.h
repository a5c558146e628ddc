#pragma once
// Glyphs of a text layout placed along its baseline and rendered with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <functional>

#include "ATSUTextLayout.h"

// One glyph's antialiased coverage in a pixel plane whose y grows upward: `left` is the
// column of its first pixel, `top` the top edge of its first row.
struct GlyphImage {
    const FT_Bitmap& coverage;
    long left;
    long top;
};

// Renders each glyph of layout.text[begin, end), the pen starting on the baseline at (x, y)
// in 16.16 fixed-point pixels, and hands it to `use` while its coverage is valid.
void renderGlyphs(const OpaqueATSUTextLayout& layout, size_t begin, size_t end, Fixed x, Fixed y,
                  const std::function<void(const GlyphImage&)>& use);
