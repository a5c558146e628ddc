// Windows outline fonts: the display lists of a letters object, their index arrays, the glyph
// metrics behind the measure, the glyphs that texts share, and the refusal to draw what is not
// cached.
#include <windows.h>
#include <psapi.h>

#include "APIFontProperties.h"
#include "OutlineFontRequest.h"
#include "core/graphic/canvas/CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Color opaqueWhite(1, 1, 1, 1, true);

Font sized(double size) { return Font(size, 400, Font::normal, L"default"); }

// The memory the process has taken for itself (its commit charge), in bytes.
size_t privateBytes() {
    PROCESS_MEMORY_COUNTERS counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

std::string refusalOf(Letters& letters, Canvas& canvas) {
    try {
        letters.draw(opaqueWhite, canvas);
    } catch (Exception& e) {
        return e.message;
    }
    return "(nothing thrown)";
}

}  // namespace

TEST(OutlineFontDefaults, TheDefaultFaceIsMsUiGothicAt20Pixels) {
    EXPECT_EQ(Font::default_font.size, 20.0);
    EXPECT_EQ(Font::default_font.weight, 400);
    EXPECT_EQ(Font::default_font.style, Font::normal);
    EXPECT_EQ(Font::default_font.family, std::vector<std::wstring>{L"MS UI Gothic"});
    EXPECT_EQ(APIFontProperties::default_face_, L"MS UI Gothic");
    EXPECT_EQ(Font(12.0, 400, Font::normal, L"default").family, std::vector<std::wstring>{L"MS UI Gothic"});
}

using OutlineFonts = CanvasSuite;

TEST_F(OutlineFonts, TextsOfUpTo100CharactersShareOneIndexArray) {
    struct Case {
        size_t length;
        bool shared;
    } cases[] = {{1, true}, {100, true}, {101, false}, {250, false}};
    for (const Case& c : cases) {
        Letters text(std::wstring(c.length, L'x'), sized(20));
        ASSERT_EQ(text.fontProperties.size(), 1u);
        const APIFontProperties& lists = *text.fontProperties[0];
        EXPECT_TRUE(lists.cached);
        EXPECT_EQ(lists.count, static_cast<int>(c.length));
        EXPECT_EQ(lists.indices == APIFontProperties::sharedIndices, c.shared) << c.length;
        for (size_t i = 0; i < c.length; ++i) ASSERT_EQ(lists.indices[i], i) << c.length;
        text.cache(false);
        EXPECT_FALSE(lists.cached);
        EXPECT_EQ(lists.count, 0);
        EXPECT_EQ(lists.indices, nullptr);
        EXPECT_EQ(text.fontProperties.size(), 1u) << "the object stays with the letters";
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(APIFontProperties::sharedIndices[i], i);
}

TEST_F(OutlineFonts, TheMeasureIsTheSumOfTheAdvancesInEmsTimesTheSize) {
    Letters a(L"A", sized(20)), space(L" ", sized(20)), spaced(L"A A", sized(20));
    const APIFontProperties& lists = *spaced.fontProperties[0];
    EXPECT_NEAR(spaced.width, lists.advance * 20, 1e-9);
    EXPECT_NEAR(spaced.height, lists.height * 20, 1e-9);
    EXPECT_GT(space.width, 0.0) << "a space advances by its cell increment";
    EXPECT_NEAR(spaced.width, 2 * a.width + space.width, 1e-6);
    EXPECT_LT(lists.height, 1.0) << "a capital's black box is less than an em";

    Letters empty(L"", sized(20));
    ASSERT_EQ(empty.fontProperties.size(), 1u);
    EXPECT_TRUE(empty.fontProperties[0]->cached);
    EXPECT_EQ(empty.fontProperties[0]->count, 0);
    EXPECT_EQ(empty.width, 0.0);
    EXPECT_EQ(empty.height, 0.0);
}

// The em square is scaled to the size, mirrored so that the glyphs rise from the baseline.
TEST_F(OutlineFonts, DrawingScalesTheEmToTheSize) {
    int heights[2];
    const double sizes[] = {20, 40};
    for (int i = 0; i < 2; ++i) {
        canvas().clear(Color::black, Canvas::BACK);
        Letters text(L"H", sized(sizes[i]));
        text.setDatum(Point(100, 200, 0));
        text.draw(opaqueWhite, canvas());
        std::vector<int> ink = backBuffer().boundsNot(black);
        EXPECT_EQ(ink[3], 199) << sizes[i];
        heights[i] = ink[3] - ink[1] + 1;
    }
    EXPECT_NEAR(heights[1], 2 * heights[0], 1);
}

// What GDI is asked for. (Under Wine every face and weight measures alike, so the measure
// alone would not tell.)
TEST(OutlineFontRequest, AFontWithoutFamilyOrWeightIsMsUiGothicAt400) {
    struct Case {
        const char* name;
        Font font;
        std::wstring face;
        LONG height, weight;
        BYTE italic;
    } cases[] = {
        {"no family", Font(), L"MS UI Gothic", 20, 400, 0},
        {"weight 0", Font(20.0, 0, Font::normal, L"Arial"), L"Arial", 20, 400, 0},
        {"bold italic", Font(12.5, 700, Font::italic, L"Courier New"), L"Courier New", 12, 700, 1},
        {"a face longer than the field", Font(20.4, 400, Font::normal, std::wstring(40, L'F')),
         std::wstring(LF_FACESIZE - 1, L'F'), 20, 400, 0},
    };
    for (const Case& c : cases) {
        const LOGFONTW asked = outlineFontRequest(c.font);
        EXPECT_EQ(std::wstring(asked.lfFaceName), c.face) << c.name;
        EXPECT_EQ(asked.lfHeight, c.height) << c.name;
        EXPECT_EQ(asked.lfWeight, c.weight) << c.name;
        EXPECT_EQ(asked.lfItalic, c.italic) << c.name;
        EXPECT_EQ(asked.lfCharSet, DEFAULT_CHARSET) << c.name;
        EXPECT_EQ(asked.lfQuality, ANTIALIASED_QUALITY) << c.name;
    }
}

// The list offsets are unsigned shorts: the glyph after the first 65536 is called from a base
// of its own, not as the first glyph again. Spaces come first, so only the last glyph inks. The
// lists move the pen by float translations, 65536 of them, so the glyph lands within a few
// hundred pixels of the middle of the canvas, where its measure puts it.
TEST_F(OutlineFonts, ATextLongerThanAnIndexHoldsCallsEachGlyphsOwnList) {
    Letters capital(L"I", sized(20));
    Letters text(std::wstring(65536, L' ') + L"I", sized(20));
    const APIFontProperties& lists = *text.fontProperties[0];
    ASSERT_EQ(lists.count, 65537);
    text.setDatum(Point(512 - (text.width - capital.width), 300, 0));
    text.draw(opaqueWhite, canvas());
    std::vector<int> ink = backBuffer().boundsNot(black);
    EXPECT_LE(ink[0], ink[2]) << "no glyph inked";
    EXPECT_EQ(ink[3], 299);
    text.fontProperties[0]->release(0);
    EXPECT_FALSE(lists.cached);
}

// Letters without lists, uncached since they were drawn or never rendered (made while no canvas
// was the default target), are rendered and measured by the canvas that draws them, before it
// places them.
TEST_F(OutlineFonts, TextThatIsNotCachedIsRenderedWhereItIsDrawn) {
    Letters released(L"HIT", sized(20));
    const double width = released.width;
    ASSERT_GT(width, 0);
    released.setDatum(Point(100, 100, 0));
    released.cache(false);
    EXPECT_FALSE(released.fontProperties[0]->cached);
    EXPECT_EQ(refusalOf(released, canvas()), "(nothing thrown)");
    EXPECT_GT(backBuffer().countNot(black), 0);

    canvas().clear(Color::black, Canvas::BACK);
    Letters neverCached;
    neverCached.string(L"HIT", false);
    neverCached.font(sized(20), false);
    EXPECT_TRUE(neverCached.fontProperties.empty());
    neverCached.centering(Point(512, 300, 0));
    EXPECT_EQ(refusalOf(neverCached, canvas()), "(nothing thrown)");
    EXPECT_EQ(neverCached.width, width);
    const std::vector<int> ink = backBuffer().boundsNot(black);
    EXPECT_NEAR((ink[0] + ink[2]) / 2.0, 512, 3) << "centred by its measured width";
}

// A changing counter, as a trial loop shows it: 2000 texts of 12 characters made and deleted cost
// no memory once their characters have been seen. Under Wine every glyph outline made keeps its
// memory for ever: made for each text, these kept 33 MB.
TEST_F(OutlineFonts, TextsMadeAndDeletedCostNoMemoryOnceTheirCharactersAreKnown) {
    auto counter = [](int i) { return L"Trial " + std::to_wstring(100000 + i); };
    for (int i = 0; i < 10; ++i) Letters warmUp(counter(i), sized(24));
    const size_t before = privateBytes();
    for (int i = 0; i < 2000; ++i) {
        Letters text(counter(i), sized(24));
        ASSERT_TRUE(text.fontProperties[0]->cached);
    }
    const double grownMegabytes = (static_cast<double>(privateBytes()) - before) / (1 << 20);
    EXPECT_LT(grownMegabytes, 8.0);
}
