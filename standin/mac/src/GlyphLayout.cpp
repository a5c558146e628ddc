// Glyph placement as ATSUI does it: unhinted outlines at fractional pen positions, advanced by
// their unrounded widths, so that measuring and drawing at whole-pixel origins give the same
// coverage. QuickDraw bold and italic are synthesized from the face with FreeType's own
// strengths (an outline grown by 1/24 em, a slant of 0.2126).
#include "GlyphLayout.h"

#include FT_OUTLINE_H

#include <cstdint>

#include "FontLookup.h"

namespace {

// The code point at `offset`, a surrogate pair taken whole; `offset` moves past it.
char32_t nextCodePoint(const std::u16string& text, size_t& offset, size_t end) {
    char32_t unit = text[offset++];
    bool pairs = unit >= 0xD800 && unit < 0xDC00 && offset < end && text[offset] >= 0xDC00 && text[offset] < 0xE000;
    if (!pairs) return unit;
    return 0x10000 + ((unit - 0xD800) << 10) + (text[offset++] - 0xDC00);
}

void embolden(FT_Face face, FT_GlyphSlot slot, FT_Fixed& advance) {
    FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    advance += strength << 10;
}

void slant(FT_GlyphSlot slot) {
    FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &shear);
}

// Loads the outline of `code` at the style's size with its bold and italic; false when the
// face gives none.
bool loadStyledGlyph(FT_Face face, const OpaqueATSUStyle& style, char32_t code, FT_Fixed& advance) {
    FT_Set_Char_Size(face, 0, style.size >> 10, 72, 72);
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    advance = slot->linearHoriAdvance;
    if (style.bold) embolden(face, slot, advance);
    if (style.italic) slant(slot);
    return true;
}

}  // namespace

void renderGlyphs(const OpaqueATSUTextLayout& layout, size_t begin, size_t end, Fixed x, Fixed y,
                  const std::function<void(const GlyphImage&)>& use) {
    int64_t pen = x;  // 16.16
    const int64_t baseline = static_cast<int64_t>(y) >> 10;  // 26.6
    for (size_t offset = begin; offset < end;) {
        const OpaqueATSUStyle& style = layout.styleAt(offset);
        char32_t code = nextCodePoint(layout.text, offset, end);
        FT_Face face = faceForFontId(style.font);
        FT_Fixed advance = 0;
        if (!face || !loadStyledGlyph(face, style, code, advance)) continue;
        // The whole pixels of the origin place the bitmap; its fraction moves the outline.
        const int64_t origin = pen >> 10;
        FT_Outline_Translate(&face->glyph->outline, origin & 63, baseline & 63);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            use({face->glyph->bitmap, static_cast<long>((origin >> 6) + face->glyph->bitmap_left),
                 static_cast<long>((baseline >> 6) + face->glyph->bitmap_top)});
        }
        pen += advance;
    }
}
