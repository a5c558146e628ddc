// Outline-font text on a real canvas: where the platform draws it, how it measures it, its
// alignment and colour, and the canvas's message cache.
#include <cmath>

#include <functional>

#include "APICanvasProperties.h"
#include "CanvasFixture.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/PointerThrow.h"

using namespace Stimora;

// Defines the suite's static canvas pointer, null until SetUpTestSuite opens the canvas.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

// Colours with the trailing true, as the rest of the suite builds them, so that drawn bytes are
// compared as plain 0 or 255.
const Color opaqueWhite(1.0, 1.0, 1.0, 1.0, true);
const Color opaqueBlue(0.0, 0.0, 1.0, 1.0, true);
const Rgba blue{0, 0, 255, 255};

// Inclusive pixel bounds of the ink, in the order that inkOf fills them.
struct Box {
    int left, top, right, bottom;
};

// boundsNot's four values are taken as left, top, right and bottom of the pixels that differ from
// the background.
Box inkOf(const Pixels& pixels, const Rgba& background) {
    std::vector<int> b = pixels.boundsNot(background);
    return {b[0], b[1], b[2], b[3]};
}

// The test font: the given size in pixels, weight 400, normal style, and the family named
// "default".
Font defaultFont(double size) { return Font(size, 400, Font::normal, L"default"); }

}  // namespace

using OutlineText = CanvasSuite;

// Made while the canvas is open, the text is expected to be rendered and measured at construction,
// before any draw.
TEST_F(OutlineText, IsRenderedAndMeasuredWhenMadeOnTheCanvas) {
    Letters text(L"ABC", defaultFont(20));
    ASSERT_EQ(text.fontProperties.size(), 1u);
    // Three capitals of about 0.6 em, and capitals of about 0.7 em.
    EXPECT_GT(text.width, 24.0);
    EXPECT_LT(text.width, 60.0);
    EXPECT_GT(text.height, 10.0);
    EXPECT_LE(text.height, 20.0);

    Letters longer(L"ABCABC", defaultFont(20));
    // Measures scale linearly: twice the characters or twice the size give twice the width, within
    // two pixels.
    EXPECT_NEAR(longer.width, 2 * text.width, 2.0);
    Letters larger(L"ABC", defaultFont(40));
    EXPECT_NEAR(larger.width, 2 * text.width, 2.0);
    EXPECT_NEAR(larger.height, 2 * text.height, 2.0);
}

// Capitals without overshoot stand on the baseline, the row above y.
TEST_F(OutlineText, TheBaselineStartsAtThePointAndTheMeasureHoldsTheInk) {
    // Capitals with flat bottoms, so the ink ends exactly on the baseline row.
    const wchar_t* texts[] = {L"H", L"HIT", L"EFL"};
    for (const wchar_t* s : texts) {
        canvas().clear(Color::black, Canvas::BACK);
        Letters text(s, defaultFont(20));
        text.setDatum(Point(200, 300, 0));
        text.draw(opaqueWhite, canvas());
        Box ink = inkOf(backBuffer(), black);
        // With the datum at y = 300, the baseline is row 299, so the lowest inked row must be
        // exactly 299.
        EXPECT_EQ(ink.bottom, 299) << "text " << text.str.size();
        EXPECT_GE(ink.left, 200);
        EXPECT_LE(ink.left, 203);
        // The ink may not pass the measured width rounded up: a width of 13.4 allows columns up to
        // 214 from a start of 200.
        EXPECT_LE(ink.right, 200 + std::ceil(text.width));
        EXPECT_GE(ink.right, 200 + text.width - 4);
        // The inked rows, counted inclusively, must match the measured height within one pixel.
        EXPECT_NEAR(ink.bottom - ink.top + 1, text.height, 1.0);
    }
}

TEST_F(OutlineText, InkBelowTheBaselineIsDrawnBelowIt) {
    Letters text(L"_", defaultFont(20));
    text.setDatum(Point(300, 200, 0));
    text.draw(opaqueWhite, canvas());
    Pixels pixels = backBuffer();
    // Fails first if nothing was drawn, since inkOf on an all-black picture would give no
    // meaningful box.
    ASSERT_GT(pixels.countNot(black), 0) << "the underscore vanished";
    // The underscore lies below the baseline, so its ink starts at or below the datum row 200.
    EXPECT_GE(inkOf(pixels, black).top, 200);
}

TEST_F(OutlineText, AlignmentShiftsByTheMeasuredWidth) {
    Letters text(L"HIT", defaultFont(20));
    text.setDatum(Point(500, 300, 0));
    Box placed[3];
    const Letters::HorizontalAlign aligns[] = {Letters::LEFT, Letters::CENTER, Letters::RIGHT};
    for (int i = 0; i < 3; ++i) {
        canvas().clear(Color::black, Canvas::BACK);
        // The same text is drawn three times from one datum, changing only the alignment passed to
        // draw.
        text.draw(opaqueWhite, aligns[i], canvas());
        placed[i] = inkOf(backBuffer(), black);
    }
    // Centring moves the ink left by half the measured width and right alignment by the whole
    // width, each within one pixel.
    EXPECT_NEAR(placed[1].left, placed[0].left - text.width / 2, 1.0) << "centred";
    EXPECT_NEAR(placed[2].left, placed[0].left - text.width, 1.0) << "right-aligned";
    EXPECT_LE(placed[2].right, 500);
    // An alignment passed to draw is used for that draw only; the text's own align stays LEFT.
    EXPECT_EQ(text.align, Letters::LEFT);

    canvas().clear(Color::black, Canvas::BACK);
    text.move_to(500, 300, 0);
    text.draw(opaqueWhite, canvas());
    Box centred = inkOf(backBuffer(), black);
    // move_to places the text centred on its point, so its ink starts where the centred draw's
    // did.
    EXPECT_EQ(centred.left, placed[1].left) << "move_to centres the text";
}

// Text in either font, opaque or not, gives back the blending and texturing it drew with.
TEST_F(OutlineText, TextLeavesBlendingAndTexturingAsItFoundThem) {
    Letters outline(L"Hello", defaultFont(20));
    outline.setDatum(Point(100, 100, 0));
    const Color half(1.0, 0.5, 0.0, 0.5, true);
    struct Case {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"bitmap, opaque", [] { canvas().msg("Hello", 100, 200, opaqueWhite); }},
        {"bitmap, half", [&] { canvas().msg("Hello", 100, 200, half); }},
        {"outline, opaque", [&] { outline.draw(opaqueWhite, canvas()); }},
        {"outline, half", [&] { outline.draw(half, canvas()); }},
    };
    for (const Case& c : cases) {
        // Sets blending and texture environment to values different from the ones the drawing code
        // uses, so that any draw that changes them and does not restore them is caught.
        glBlendFunc(GL_ONE, GL_ZERO);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        c.draw();
        GLint source = 0, destination = 0, environment = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
        EXPECT_EQ(source, GL_ONE) << c.name;
        EXPECT_EQ(destination, GL_ZERO) << c.name;
        EXPECT_EQ(environment, GL_REPLACE) << c.name;
        // After every draw, blending must be on and 2D texturing off, whichever font and alpha
        // were used.
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << c.name;
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << c.name;
    }
    // Puts back alpha blending and modulation, since every later test in the suite draws on the
    // same canvas and GL state.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Inside the glyphs the text's colour lies over what was there by its alpha; between them,
// within the text's box, the picture keeps its colour.
TEST_F(OutlineText, ColourAlphaIsTheGlyphsOpacity) {
    struct Case {
        const char* name;
        double alpha;
        int lowRed, highRed;
    } cases[] = {{"opaque", 1.0, 255, 255}, {"half", 0.5, 127, 128}, {"invisible", 0.0, 0, 0}};
    // A 60-pixel H is drawn once on black to find a pixel inside a stem and one between the stems.
    Letters probe(L"H", defaultFont(60));
    probe.setDatum(Point(100, 400, 0));
    canvas().clear(Color::black, Canvas::BACK);
    probe.draw(opaqueWhite, canvas());
    const Box h = inkOf(backBuffer(), black);
    // Two columns in from the left edge of the ink lies within the stem; halfway across lies the
    // gap.
    const int stemX = h.left + 2;                      // inside the left stem
    const int middleX = (h.left + h.right) / 2;        // between the stems
    // A quarter of the way down from the top lies above the crossbar, where the gap really is
    // empty.
    const int upperY = h.top + (h.bottom - h.top) / 4;  // above the crossbar
    ASSERT_TRUE(backBuffer().at(stemX, upperY) == white);
    ASSERT_TRUE(backBuffer().at(middleX, upperY).sameColour(black));

    for (const Case& c : cases) {
        Rectangle background;
        background.set(50, 300, 250, 450);
        canvas().clear(Color::black, Canvas::BACK);
        canvas().rect(background, opaqueBlue);
        // White over blue at alpha a gives red and green 255 × a and blue 255: at 0.5 that is
        // 127.5, so 127 or 128 are both accepted.
        probe.draw(Color(1.0, 1.0, 1.0, c.alpha, true), canvas());
        Pixels pixels = backBuffer();
        Rgba stem = pixels.at(stemX, upperY);
        EXPECT_GE(stem.r, c.lowRed) << c.name;
        EXPECT_LE(stem.r, c.highRed) << c.name;
        EXPECT_EQ(stem.g, stem.r) << c.name;
        EXPECT_EQ(stem.b, 255) << c.name;
        // Between the stems the blue must stay, so the text does not paint its whole box; outside
        // the rectangle, at (40, 350), black must stay.
        EXPECT_TRUE(pixels.at(middleX, upperY).sameColour(blue)) << c.name << ": " << describe(pixels.at(middleX, upperY));
        EXPECT_EQ(describe(pixels.at(40, 350)), describe(black)) << c.name;
    }
}

TEST_F(OutlineText, ANewTextIsRenderedAndMeasuredAnew) {
    Letters four(L"IIII", defaultFont(20));
    four.setDatum(Point(100, 100, 0));
    four.draw(opaqueWhite, canvas());
    Pixels expected = backBuffer();

    canvas().clear(Color::black, Canvas::BACK);
    Letters text(L"I", defaultFont(20));
    const double narrow = text.width;
    // Assigning a new string renders and measures it again, so its width and height equal those of
    // a text made as "IIII".
    text = L"IIII";
    EXPECT_EQ(text.width, four.width);
    EXPECT_EQ(text.height, four.height);
    text.setDatum(Point(100, 100, 0));
    text.draw(opaqueWhite, canvas());
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return expected.at(x, y); }), "")
        << "the new text is what is drawn";

    // With false the string changes without rendering again, so the width stays that of "IIII".
    text.string(L"I", false);
    EXPECT_EQ(text.width, four.width) << "not cached again when not asked";
    // With true the new font renders "I" again: at 40 pixels it is about twice the 20-pixel width.
    text.font(defaultFont(40), true);
    EXPECT_NEAR(text.width, 2 * narrow, 1.0);
}

TEST_F(OutlineText, AnEmptyTextMeasuresNothingAndDrawsNothing) {
    // An empty string measures zero in both directions, and its draw must leave every pixel black.
    Letters text(L"", defaultFont(20));
    EXPECT_EQ(text.width, 0.0);
    EXPECT_EQ(text.height, 0.0);
    text.setDatum(Point(100, 100, 0));
    text.draw(opaqueWhite, canvas());
    EXPECT_EQ(backBuffer().countNot(black), 0);
}

TEST_F(OutlineText, TheColouredVariantDrawsItsFillThenItsStroke) {
    Shape::Colored<Letters> text(L"HIT", defaultFont(20));
    text.setDatum(Point(100, 100, 0));
    // The coloured variant starts with a transparent fill and no stroke, so its first draw leaves
    // the picture black.
    text.draw(canvas());
    EXPECT_EQ(backBuffer().countNot(black), 0) << "transparent fill, no stroke";
    text.fill = Color(1, 0, 0, 1, true);
    text.draw(canvas());
    Pixels filled = backBuffer();
    Box ink = inkOf(filled, black);
    // A pixel just inside the ink's bottom-left corner, which is inside the H's left stem, shows
    // the fill.
    EXPECT_EQ(describe(filled.at(ink.left + 1, ink.bottom - 1)), describe(Rgba{255, 0, 0, 255}));
    // A green one-pixel stroke with a solid pattern is drawn after the fill, so the same pixel
    // turns green.
    text.stroke = Stroke(Color(0, 1, 0, 1, true), 1.0, 0xFFFF);
    text.draw(canvas());
    EXPECT_EQ(describe(backBuffer().at(ink.left + 1, ink.bottom - 1)), describe(Rgba{0, 255, 0, 255}))
        << "the stroke's colour comes last";
}

using MessageCache = CanvasSuite;

TEST_F(MessageCache, KeepsTheTenTextsMadeLast) {
    auto show = [](const std::wstring& text) {
        // The message is drawn at (100, 100), left-aligned, with −1.0 as the last argument to msg.
        return canvas().msg(text, 100, 100, opaqueWhite, Letters::LEFT, -1.0);
    };
    auto cached = [] {
        std::vector<std::wstring> texts;
        // The cache is read front to back, so the newest entry comes first.
        for (Letters* letters : canvas().messageCache) texts.push_back(letters->str);
        return texts;
    };
    ASSERT_TRUE(canvas().messageCache.empty());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(show(L"text " + std::to_wstring(i)));
    EXPECT_GT(backBuffer().countNot(black), 0);
    ASSERT_EQ(cached().size(), 10u);
    EXPECT_EQ(cached().front(), L"text 9");
    EXPECT_EQ(cached().back(), L"text 0");

    Letters* first = canvas().messageCache.back();
    // A hit on an existing text draws it without moving it to the front or replacing its Letters
    // object.
    show(L"text 0");
    EXPECT_EQ(canvas().messageCache.back(), first) << "a hit neither moves nor remakes its entry";

    // The eleventh text evicts the one made first, "text 0", even though it was just hit, since
    // hits do not move entries.
    show(L"text 10");
    ASSERT_EQ(cached().size(), 10u);
    EXPECT_EQ(cached().front(), L"text 10");
    EXPECT_EQ(cached().back(), L"text 1") << "the oldest made is evicted";

    // "text 0" is then made again at the front, evicting "text 1", so "text 2" becomes the oldest.
    show(L"text 0");
    EXPECT_EQ(cached().front(), L"text 0");
    EXPECT_EQ(cached().back(), L"text 2");
    EXPECT_EQ(cached().size(), 10u);
}

TEST_F(MessageCache, DrawsAsTheLettersWould) {
    Letters text(L"HIT", Font::default_font);
    text.setDatum(Point(300, 200, 0));
    text.draw(opaqueWhite, Letters::RIGHT, canvas());
    Pixels direct = backBuffer();
    canvas().clear(Color::black, Canvas::BACK);
    // The same text, point and right alignment given to msg must give the same pixels as the
    // Letters drawn directly.
    canvas().msg(std::wstring(L"HIT"), 300, 200, opaqueWhite, Letters::RIGHT, -1.0);
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return direct.at(x, y); }), "");
}

using TextOnTheCanvasThatDraws = CanvasSuite;

namespace {

// The canvas stays open but is no longer the default target: the dummy, which refuses every
// drawing, stands in as it does once the default canvas is gone.
class NotTheDefaultTarget {
public:
    // Unsets the default canvas for the guard's lifetime and sets it back in the destructor, so
    // later tests get the canvas as default even when an ASSERT leaves this test early.
    explicit NotTheDefaultTarget(Canvas& canvas) : canvas_(canvas) { Canvas::unsetDefaultCanvas(&canvas_); }
    ~NotTheDefaultTarget() { Canvas::setDefaultCanvas(&canvas_); }

private:
    Canvas& canvas_;
};

}  // namespace

// Text is rendered for, and drawn on, the canvas that draws it, whatever the default target.
TEST_F(TextOnTheCanvasThatDraws, WhenTheDefaultTargetIsNotACanvas) {
    // A string that no earlier message used, so that msg has to make and measure its Letters while
    // the canvas is not the default.
    const std::wstring text = L"LIFT";  // in no message yet
    for (Letters* cached : canvas().messageCache) ASSERT_NE(cached->str, text);
    Letters madeOnTheCanvas(text, defaultFont(20));
    madeOnTheCanvas.setDatum(Point(300, 200, 0));
    // The reference picture is drawn while the canvas is still the default target.
    madeOnTheCanvas.draw(opaqueWhite, canvas());
    const Pixels expected = backBuffer();
    ASSERT_GT(expected.countNot(black), 0);

    NotTheDefaultTarget notDefault(canvas());
    // With the canvas unset, the default drawing target is the dummy.
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    canvas().clear(Color::black, Canvas::BACK);
    // The draw must throw nothing and give the same pixels, since the text is drawn on the canvas
    // passed in.
    EXPECT_EQ(messageThrownAsPointer([&] { madeOnTheCanvas.draw(opaqueWhite, canvas()); }), "(nothing thrown)");
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return expected.at(x, y); }), "") << "the letters";

    canvas().clear(Color::black, Canvas::BACK);
    EXPECT_EQ(messageThrownAsPointer([&] { canvas().msg(text, 300, 200, opaqueWhite, Letters::LEFT, -1.0); }),
              "(nothing thrown)");
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return expected.at(x, y); }), "") << "a message";
    ASSERT_FALSE(canvas().messageCache.empty());
    // The new cache entry, at the front, is expected to measure the same width as the text made on
    // the canvas.
    EXPECT_EQ(canvas().messageCache.front()->width, madeOnTheCanvas.width) << "measured on this canvas";
}

using VsyncBanner = CanvasSuite;

// The banner is there only when the platform reports no swap control (the Mac build on Xvfb,
// which has no vertical blank); a canvas with swap control shows none.
TEST_F(VsyncBanner, TellsInWhiteOnRedThatFramesAreNotSynchronised) {
    // With swap control the banner list must be empty and the rest of the test is skipped.
    if (canvas().api->vsyncAvailable) {
        EXPECT_TRUE(canvas().billboardList.empty());
        GTEST_SKIP() << "this canvas has swap control, so it shows no banner";
    }
    // The text is expected second in the billboard list.
    ASSERT_EQ(canvas().billboardList.size(), 2u);
    auto* text = dynamic_cast<Shape::Colored<Letters>*>(canvas().billboardList[1]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->str, L"Executing without synchronization with Monitor Vsync");
    EXPECT_EQ(text->getFont().size, 12.0);
    EXPECT_EQ(text->getFont().family, Font::default_font.family);

    for (Figure* figure : canvas().billboardList) figure->draw(canvas());
    Pixels screen = backBuffer();
    const Rgba red{255, 0, 0, 255};
    // The bar: 600 x 20 centred at (511.5, 748), so columns 212 .. 811 and rows 739 .. 758; the
    // text lies within it, its baseline at row 753.
    auto inBar = [](int x, int y) { return x >= 212 && x <= 811 && y >= 739 && y <= 758; };
    auto textArea = [](int x, int y) { return x >= 262 && x <= 761 && y >= 740 && y <= 757; };
    EXPECT_EQ(screen.firstDifference(0, 700, 1023, 767,
                                     [&](int x, int y) {
                                         // Within the text area the expected pixel is the one
                                         // actually read, so this comparison checks only the red
                                         // bar around the text and the black outside it.
                                         return textArea(x, y) ? screen.at(x, y) : inBar(x, y) ? red : black;
                                     }),
              std::string())
        << "the bar";
    int inked = 0, left = 1024, right = -1, top = 768, bottom = -1;
    // Every pixel in rows 700 .. 767 that is neither red nor black is counted as ink, and its
    // bounds are gathered.
    for (int y = 700; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (!screen.at(x, y).sameColour(red) && !screen.at(x, y).sameColour(black)) {
                EXPECT_TRUE(inBar(x, y)) << "text outside the bar at " << x << ", " << y;
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GT(inked, 300);
    // The bar's columns 212 .. 811 centre on 511.5, and the ink must centre there within three
    // pixels.
    EXPECT_NEAR((left + right) / 2.0, 511.5, 3.0) << "centred on the bar";
    EXPECT_GT(right - left, 200) << "one line of 52 characters at 12 pixels";
    EXPECT_GE(top, 739);
    // The tallest ink starts between rows 739 and 745, and the lowest reaches at least row 752,
    // just above the baseline at 753.
    EXPECT_LE(top, 745) << "capitals rise about 9 pixels above the baseline";
    EXPECT_GE(bottom, 752);
}
