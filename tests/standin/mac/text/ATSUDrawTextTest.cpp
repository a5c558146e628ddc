// Text drawn into a real bitmap context: where the baseline lands (Quartz's origin is the
// bottom-left corner, y up), the antialiased coverage in the alpha channel, the fill colour,
// and the bold and italic the style asks for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TextDrawing.h"

namespace {

ATSUFontID sans() { return fontNamed("DejaVuSans"); }

TEST(ATSUDrawText, PutsTheBaselineAtTheOriginCountedFromTheBottomEdge) {
    Text text(u"H", sans(), {40.0});
    Rect bounds = text.measure();
    ASSERT_EQ(bounds.bottom, 0) << "H sits on the baseline";
    Bitmap bitmap(100, 80);
    ASSERT_EQ(text.drawInto(bitmap, 10, 20), noErr);
    Bitmap::Ink ink = bitmap.ink();
    // The bitmap has 80 rows counted from the top, while the draw origin y = 20 counts from the
    // bottom, so the baseline falls at row 80 - 20 = 60 and the last inked row is 59.
    EXPECT_EQ(ink.bottom, 80 - 20 - 1) << "the last inked row lies just above y = 20";
    // Rect's y grows downward, so the H's top is a negative offset from the baseline: with
    // bounds.top = -29, say, the first inked row would be 60 - 29 = 31.
    EXPECT_EQ(ink.top, 80 - 20 + bounds.top);
    EXPECT_EQ(ink.left, 10 + bounds.left);
    // The measured right edge is exclusive while ink.right names the last inked column, hence the
    // - 1.
    EXPECT_EQ(ink.right, 10 + bounds.right - 1);
}

TEST(ATSUDrawText, DrawsDescendersBelowTheBaseline) {
    Text text(u"g", sans(), {40.0});
    Rect bounds = text.measure();
    // A positive bottom means the measured image reaches below the baseline.
    ASSERT_GT(bounds.bottom, 0);
    Bitmap bitmap(60, 80);
    text.drawInto(bitmap, 10, 30);
    // The baseline sits at row 80 - 30 = 50, so the descender's last inked row is 49 +
    // bounds.bottom.
    EXPECT_EQ(bitmap.ink().bottom, 80 - 30 + bounds.bottom - 1);
}

TEST(ATSUDrawText, LeavesAntialiasedCoverageInTheAlphaOfOpaqueBlack) {
    Text text(u"O", sans(), {40.0});
    Bitmap bitmap(60, 60);
    text.drawInto(bitmap, 10, 15);
    int full = 0, partial = 0;
    for (size_t row = 0; row < bitmap.height(); ++row) {
        for (size_t column = 0; column < bitmap.width(); ++column) {
            const UInt8* pixel = bitmap.pixel(column, row);
            // No fill colour is set here, and the colour components are zero at every pixel, inked
            // or not. Only the alpha carries the coverage.
            ASSERT_EQ(pixel[0] | pixel[1] | pixel[2], 0) << "colour at column " << column << ", row " << row;
            // Fully covered pixels fill the inside of the stroke. Pixels with alpha strictly
            // between 0 and 255 lie on its curved edges.
            if (pixel[3] == 255) ++full;
            else if (pixel[3] != 0) ++partial;
        }
    }
    EXPECT_GT(full, 100);
    EXPECT_GT(partial, 20) << "the round edges are antialiased";
}

// Source over with premultiplied alpha: a pixel of coverage c gets the fill's colour times
// alpha times c, over what was there times one minus alpha times c.
TEST(ATSUDrawText, FillsInTheColourAsked) {
    Text text(u"O", sans(), {40.0});
    Bitmap reference(60, 60);
    text.drawInto(reference, 10, 15);
    // Each scan keeps the last pixel of its kind in row order. The partial one is chosen near half
    // coverage so that a wrong blend stands out beyond the tolerance of 1.
    size_t fullColumn = 0, fullRow = 0, partColumn = 0, partRow = 0;
    for (size_t row = 0; row < 60; ++row) {
        for (size_t column = 0; column < 60; ++column) {
            UInt8 a = reference.alpha(column, row);
            if (a == 255) fullColumn = column, fullRow = row;
            if (a > 64 && a < 192) partColumn = column, partRow = row;
        }
    }
    // A row still at zero means the scan found no pixel of that kind.
    ASSERT_NE(fullRow, 0u);
    ASSERT_NE(partRow, 0u);
    // In the black reference, a pixel's alpha is its coverage, so this fraction is the share used
    // for the partial pixel in every case below.
    const double coverage = reference.alpha(partColumn, partRow) / 255.0;

    struct Case {
        const char* name;
        CGFloat fill[4];
        UInt8 background;
    };
    const Case cases[] = {
        {"opaque black on clear", {0, 0, 0, 1}, 0},
        {"orange on clear", {1, 0.5, 0, 1}, 0},
        {"half-transparent blue on clear", {0, 0, 1, 0.5}, 0},
        {"opaque black on opaque white", {0, 0, 0, 1}, 255},
        {"half-transparent red on opaque white", {1, 0, 0, 0.5}, 255},
        {"components beyond the range, clamped", {2, -1, 0.5, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The background value goes into all four components, so 255 is opaque white and 0 is
        // clear.
        Bitmap bitmap(60, 60, c.background);
        CGContextSetRGBFillColor(bitmap.context(), c.fill[0], c.fill[1], c.fill[2], c.fill[3]);
        text.drawInto(bitmap, 10, 15);
        // Each case is checked at one fully covered pixel and one partly covered pixel, with the
        // coverage share each was found to have.
        for (auto [column, row, share] : {std::make_tuple(fullColumn, fullRow, 1.0),
                                          std::make_tuple(partColumn, partRow, coverage)}) {
            const UInt8* pixel = bitmap.pixel(column, row);
            // Components outside 0 to 1 are clamped first. For the last case, {2, -1, 0.5, 3}
            // becomes {1, 0, 0.5, 1}.
            double alpha = std::clamp(c.fill[3], 0.0, 1.0) * share;
            for (int k = 0; k < 4; ++k) {
                // The alpha channel's source is 1. For half-transparent red on white at full
                // coverage, red is 255·1·0.5 + 255·0.5 = 255, green is 0 + 127.5 and alpha is 255.
                double source = k == 3 ? 1.0 : std::clamp(c.fill[k], 0.0, 1.0);
                double expected = 255.0 * source * alpha + c.background * (1.0 - alpha);
                EXPECT_NEAR(pixel[k], expected, 1.0) << "component " << k << " at coverage " << share;
            }
        }
    }
}

TEST(ATSUDrawText, EmboldensForQuickDrawBold) {
    Text plain(u"Hello", sans(), {30.0});
    Text bold(u"Hello", sans(), {30.0, true});
    Bitmap plainBitmap(160, 50), boldBitmap(160, 50);
    plain.drawInto(plainBitmap, 5, 15);
    bold.drawInto(boldBitmap, 5, 15);
    // Emboldening widens the measured image as well as the drawn strokes.
    EXPECT_GT(bold.measure().right, plain.measure().right);
    // The summed coverage of the bold text must exceed the plain text's by more than 15 percent.
    EXPECT_GT(boldBitmap.ink().sum, plainBitmap.ink().sum * 1.15);
}

// A slanted upright stroke: its top rows sit further right than its bottom rows, by about a
// fifth of its height.
TEST(ATSUDrawText, SlantsForQuickDrawItalic) {
    struct Case {
        bool italic;
        double slope;
    };
    // The upright case expects no shift at all, so a stroke that leans without italic fails too.
    for (Case c : {Case{false, 0.0}, Case{true, 0.2126}}) {
        SCOPED_TRACE(c.italic ? "italic" : "upright");
        Text text(u"l", sans(), {60.0, false, c.italic});
        Bitmap bitmap(60, 80);
        text.drawInto(bitmap, 15, 15);
        Bitmap::Ink ink = bitmap.ink();
        // The shift compares the ink centre of the five top rows with that of the five bottom
        // rows.
        double shift = bitmap.inkCentre(ink.top, ink.top + 5) - bitmap.inkCentre(ink.bottom - 5, ink.bottom);
        // The two bands' centres lie ink.bottom - ink.top - 5 rows apart, so the expected shift is
        // the slope times that distance.
        EXPECT_NEAR(shift, c.slope * (ink.bottom - ink.top - 5), 1.0);
    }
}

TEST(ATSUDrawText, PlacesGlyphsAtFractionsOfAPixel) {
    Text text(u"l", sans(), {40.0});
    Bitmap whole(40, 60), half(40, 60);
    text.drawInto(whole, 10, 10);
    text.drawInto(half, 10.5, 10);
    // Both centres are taken over every row, so a half-pixel origin must move the ink by half a
    // pixel, to within 0.05, rather than snapping it to a whole pixel.
    EXPECT_NEAR(half.inkCentre(0, 59) - whole.inkCentre(0, 59), 0.5, 0.05);
}

TEST(ATSUDrawText, DrawsNothingWithoutAContext) {
    Text text(u"H", sans());
    // No context is put on this layout, since drawInto is never called, and drawing then reports
    // kATSUQuickDrawTextErr.
    EXPECT_EQ(ATSUDrawText(text.layout(), kATSUFromTextBeginning, kATSUToTextEnd, 0, 0), kATSUQuickDrawTextErr);
}

// The context travels as a whole CGContextRef: the 4 bytes of a 32-bit Mac do not hold one here.
TEST(ATSUDrawText, TakesTheContextControlAtPointerSize) {
    Text text(u"H", sans());
    Bitmap bitmap(20, 20);
    CGContextRef context = bitmap.context();
    ATSUAttributeTag tag = kATSUCGContextTag;
    ATSUAttributeValuePtr value = &context;
    // A 4-byte context control is refused and leaves the layout without a context, which is why
    // the draw after it still fails.
    ByteCount tooSmall = 4;
    EXPECT_EQ(ATSUSetLayoutControls(text.layout(), 1, &tag, &tooSmall, &value), kATSUInvalidAttributeSizeErr);
    EXPECT_EQ(ATSUDrawText(text.layout(), kATSUFromTextBeginning, kATSUToTextEnd, 0, 0), kATSUQuickDrawTextErr);
    ByteCount pointerSize = sizeof context;
    EXPECT_EQ(ATSUSetLayoutControls(text.layout(), 1, &tag, &pointerSize, &value), noErr);
    // Only once the size matches sizeof(CGContextRef) is the control taken, and the draw then puts
    // ink in the bitmap.
    EXPECT_EQ(ATSUDrawText(text.layout(), kATSUFromTextBeginning, kATSUToTextEnd, toFixed(2), toFixed(4)), noErr);
    EXPECT_FALSE(bitmap.ink().empty());
}

}  // namespace
