// Measured text: the bounds ATSUMeasureTextImage gives against FreeType's own glyph metrics,
// and the bounds of the coverage that ATSUDrawText then puts in a real buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FontLookup.h"
#include "TextDrawing.h"

namespace {

// The outline bounds of a text in pixels (y up), from the unhinted glyph metrics and advances.
struct OutlineBounds {
    double left, right, top, bottom;
};

OutlineBounds outlineBounds(FT_Face face, const std::u16string& text, double size) {
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * 64), 72, 72);
    OutlineBounds bounds = {1e9, -1e9, -1e9, 1e9};
    double pen = 0;
    for (char16_t character : text) {
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        bounds.left = std::min(bounds.left, pen + metrics.horiBearingX / 64.0);
        bounds.right = std::max(bounds.right, pen + (metrics.horiBearingX + metrics.width) / 64.0);
        bounds.top = std::max(bounds.top, metrics.horiBearingY / 64.0);
        bounds.bottom = std::min(bounds.bottom, (metrics.horiBearingY - metrics.height) / 64.0);
        pen += face->glyph->linearHoriAdvance / 65536.0;
    }
    return bounds;
}

struct Sample {
    std::u16string text;
    double size;
};

const Sample samples[] = {{u"ABC", 20.0}, {u"Hg", 40.0}, {u"W", 12.0}, {u"Stimora ajy", 33.5}};

std::string nameOf(const Sample& sample) {
    return std::string(sample.text.begin(), sample.text.end()) + " at " + std::to_string(sample.size);
}

// Antialiased pixels reach at most one pixel beyond the outline and stop at most one pixel
// short of its control box.
TEST(ATSUMeasureTextImage, BoundsTheOutlinesToTheNearestPixel) {
    ATSUFontID font = fontNamed("DejaVuSans");
    for (const Sample& sample : samples) {
        SCOPED_TRACE(nameOf(sample));
        Rect bounds = Text(sample.text, font, {sample.size}).measure();
        OutlineBounds outline = outlineBounds(faceForFontId(font), sample.text, sample.size);
        EXPECT_NEAR(bounds.left, outline.left, 1.0);
        EXPECT_NEAR(bounds.right, outline.right, 1.0);
        EXPECT_NEAR(bounds.top, -outline.top, 1.0);
        EXPECT_NEAR(bounds.bottom, -outline.bottom, 1.0);
    }
}

// The Mac text layer sizes its image by the measure and draws at (-left, height - ascent):
// the coverage then fills the image to every edge, and none of it is cut off.
TEST(ATSUMeasureTextImage, GivesTheImageThatTheDrawnCoverageFillsExactly) {
    ATSUFontID font = fontNamed("DejaVuSans");
    for (const Sample& sample : samples) {
        SCOPED_TRACE(nameOf(sample));
        Text text(sample.text, font, {sample.size});
        Rect bounds = text.measure();
        int width = std::abs(bounds.right - bounds.left), height = std::abs(bounds.bottom - bounds.top);
        int ascent = std::abs(bounds.top);
        Bitmap image(width, height);
        ASSERT_EQ(text.drawInto(image, -bounds.left, height - ascent), noErr);
        Bitmap::Ink ink = image.ink();
        EXPECT_EQ(ink.left, 0);
        EXPECT_EQ(ink.top, 0);
        EXPECT_EQ(ink.right, width - 1);
        EXPECT_EQ(ink.bottom, height - 1);

        Bitmap roomy(width + 40, height + 40);
        text.drawInto(roomy, 20 - bounds.left, 20 + height - ascent);
        EXPECT_EQ(roomy.ink().sum, ink.sum) << "coverage was cut off at the image's edges";
    }
}

TEST(ATSUMeasureTextImage, GrowsWithTheEmSize) {
    ATSUFontID font = fontNamed("DejaVuSans");
    Rect small = Text(u"ABC", font, {20.0}).measure();
    Rect large = Text(u"ABC", font, {40.0}).measure();
    EXPECT_NEAR(large.right - large.left, 2 * (small.right - small.left), 2);
    EXPECT_NEAR(large.bottom - large.top, 2 * (small.bottom - small.top), 2);
}

TEST(ATSUMeasureTextImage, MeasuresTextWithoutInkAsAnEmptyRectAtTheOrigin) {
    ATSUFontID font = fontNamed("DejaVuSans");
    for (const std::u16string& blank : {std::u16string(), std::u16string(u"   ")}) {
        Text text(blank, font);
        Rect bounds = {1, 1, 1, 1};
        ASSERT_EQ(ATSUMeasureTextImage(text.layout(), 0, blank.size(), toFixed(7), toFixed(-3), &bounds), noErr);
        EXPECT_EQ(bounds.left, 7);
        EXPECT_EQ(bounds.right, 7);
        EXPECT_EQ(bounds.top, -3);
        EXPECT_EQ(bounds.bottom, -3);
    }
}

TEST(ATSUMeasureTextImage, OffsetsTheBoundsByTheGivenOrigin) {
    Text text(u"Hg", fontNamed("DejaVuSans"), {30.0});
    Rect atOrigin = text.measure();
    Rect moved = {};
    ATSUMeasureTextImage(text.layout(), 0, 2, toFixed(12), toFixed(34), &moved);
    EXPECT_EQ(moved.left, atOrigin.left + 12);
    EXPECT_EQ(moved.right, atOrigin.right + 12);
    EXPECT_EQ(moved.top, atOrigin.top + 34);
    EXPECT_EQ(moved.bottom, atOrigin.bottom + 34);
}

// One astral character is one glyph: its surrogate halves must not become two.
TEST(ATSUMeasureTextImage, TakesASurrogatePairAsOneCharacter) {
    ATSUFontID font = fontNamed("DejaVuSans");
    FT_Face face = faceForFontId(font);
    FT_Set_Char_Size(face, 0, 40 * 64, 72, 72);
    FT_Load_Glyph(face, FT_Get_Char_Index(face, 0x1F600), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    double glyphWidth = face->glyph->metrics.width / 64.0;
    Rect bounds = Text(u"\xD83D\xDE00", font, {40.0}).measure();
    EXPECT_NEAR(bounds.right - bounds.left, glyphWidth, 2.0);
}

}  // namespace
