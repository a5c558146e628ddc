// Mac text rendering: the ATSUI image of a letters object, its measure, its rows, the text
// without ink, and the platform object's lifetime.
#include "APIFontProperties.h"
#include "core/graphic/canvas/CanvasFixture.h"

using namespace Stimora;

// The fixture's shared canvas pointer is a static member, so this test program defines it here,
// starting empty.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Color opaqueWhite(1, 1, 1, 1, true);

// Weight 400, normal style and the default family make the baseline that the bold and italic test
// changes one at a time.
Font sized(double size) { return Font(size, 400, Font::normal, L"default"); }

// Counts the pixels of row y that have any alpha. Only alpha is read because the rendered image is
// black throughout.
int inkedInRow(const Image& image, int y) {
    int inked = 0;
    for (int x = 0; x < image.width; ++x) inked += image.getPix(x, y).a > 0 ? 1 : 0;
    return inked;
}

}  // namespace

TEST(MacTextDefaults, TheDefaultFaceIsHiraginoKakuGothicW3At20Pixels) {
    EXPECT_EQ(Font::default_font.size, 20.0);
    EXPECT_EQ(Font::default_font.weight, 400);
    EXPECT_EQ(Font::default_font.style, Font::normal);
    EXPECT_EQ(Font::default_font.family, std::vector<std::wstring>{L"HiraKakuPro-W3"});
}

using MacText = CanvasSuite;

// The image is black and holds the glyphs' coverage in its alpha, upright in the image's own
// rows: the bar of a T is its top row.
TEST_F(MacText, RendersTheTextInBlackIntoAnImageOfItsInk) {
    Letters text(L"T", sized(40));
    ASSERT_EQ(text.fontProperties.size(), 1u);
    const APIFontProperties& rendering = *text.fontProperties[0];
    ASSERT_TRUE(rendering.cached_on_image);
    const Image& image = rendering.image;
    EXPECT_EQ(image.pixcomp, Image::RGBA);
    EXPECT_EQ(image.pixprec, Image::BYTE);
    EXPECT_TRUE(image.cached);
    EXPECT_EQ(image.width, rendering.imageWidth);
    EXPECT_EQ(image.height, rendering.imageHeight);
    EXPECT_EQ(text.width, image.width);
    EXPECT_EQ(text.height, image.height);
    // A T has no descender, so all of its ink lies above the baseline and the ascent spans the
    // whole image height.
    EXPECT_EQ(rendering.ascent, image.height) << "a T stands on the baseline";
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Color c = image.getPix(x, y);
            // The colour channels sum to zero at every pixel, so the glyph's shape is carried by
            // alpha alone.
            ASSERT_EQ(c.r + c.g + c.b, 0.0) << x << ", " << y;
        }
    // Row 0 being fully inked shows that row 0 is the glyph's top, not its bottom.
    EXPECT_EQ(inkedInRow(image, 0), image.width) << "the bar spans the top row";
    EXPECT_LT(inkedInRow(image, image.height - 1), image.width / 2) << "the stem alone reaches the bottom";
}

TEST_F(MacText, InkBelowTheBaselineHasANegativeAscent) {
    Letters text(L"_", sized(20));
    const APIFontProperties& rendering = *text.fontProperties[0];
    ASSERT_TRUE(rendering.cached_on_image);
    // An underscore lies below the baseline, so the top of its ink is under it and the ascent is
    // negative, while the image still holds the ink.
    EXPECT_LT(rendering.ascent, 0);
    EXPECT_GT(inkedInRow(rendering.image, 0), 0) << "the ink is inside the image";
}

TEST_F(MacText, TextWithoutInkHasNoImageAndDrawsNothing) {
    // Neither an empty string nor a string of spaces leaves anything to render.
    const wchar_t* texts[] = {L"", L"   "};
    for (const wchar_t* s : texts) {
        Letters text(s, sized(20));
        ASSERT_EQ(text.fontProperties.size(), 1u);
        EXPECT_FALSE(text.fontProperties[0]->cached_on_image);
        EXPECT_FALSE(text.fontProperties[0]->image.hasInstance());
        EXPECT_EQ(text.width, 0.0);
        EXPECT_EQ(text.height, 0.0);
        text.setDatum(Point(100, 100, 0));
        text.draw(opaqueWhite, canvas());
        // Drawn at (100, 100) on a black back buffer, it must leave every pixel black.
        EXPECT_EQ(backBuffer().countNot(black), 0);
    }
}

TEST_F(MacText, BoldAndItalicChangeTheRendering) {
    Letters plain(L"IIII", sized(40));
    Letters bold(L"IIII", Font(40, 700, Font::normal, L"default"));
    Letters italic(L"IIII", Font(40, 400, Font::italic, L"default"));
    EXPECT_GT(bold.width, plain.width);
    EXPECT_GT(italic.width, plain.width) << "slanted stems reach further";
    // Slanting widens the ink but does not change its height.
    EXPECT_EQ(italic.height, plain.height);
}

// Uncaching deletes the platform object; caching again renders the present text anew, and so
// does the canvas that draws letters without a rendering.
TEST_F(MacText, UncachingDeletesTheRenderingAndCachingMakesItAnew) {
    Letters text(L"A", sized(20));
    text.setDatum(Point(100, 100, 0));
    // Uncaching empties fontProperties rather than keeping an empty rendering, and the draw after
    // it makes one again.
    text.cache(false);
    EXPECT_TRUE(text.fontProperties.empty());
    text.draw(opaqueWhite, canvas());
    EXPECT_EQ(text.fontProperties.size(), 1u);
    EXPECT_GT(backBuffer().countNot(black), 0) << "letters without a rendering are rendered where drawn";
    // Clearing the back buffer lets the later count see only the second draw.
    canvas().clear(Color::black, Canvas::BACK);

    text.string(L"AAA", false);
    text.cache(true);
    ASSERT_EQ(text.fontProperties.size(), 1u);
    Letters same(L"AAA", sized(20));
    // An equal width with a fresh Letters of the same text shows that caching rendered AAA, not
    // the old A.
    EXPECT_EQ(text.width, same.width);
    text.draw(opaqueWhite, canvas());
    EXPECT_GT(backBuffer().countNot(black), 0);
}
