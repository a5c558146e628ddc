// The canvas's built-in bitmap font on a real canvas: glyphs at their exact pixels, alignment,
// line breaks and wrapping, colour alpha, and the characters the font has no glyph for.
#include "CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Color opaqueWhite(1.0, 1.0, 1.0, 1.0, true);
const Rgba blue{0, 0, 255, 255};

// Where each glyph of a text stands: its code and its top-left pixel.
struct Placed {
    unsigned char code;
    int left, top;
};

bool inked(unsigned char code, int column, int row) {
    return column >= 0 && column < Font::font_minimum_proportion[code] - 1 && row >= 0 && row < 7 &&
           (Font::font_minimum_GEN[7 * code + row] >> (7 - column)) & 1;
}

// The glyphs in ink over the background.
std::function<Rgba(int, int)> glyphs(std::vector<Placed> placed, Rgba ink, std::function<Rgba(int, int)> background) {
    return [=](int x, int y) {
        for (const Placed& p : placed)
            if (inked(p.code, x - p.left, y - p.top)) return ink;
        return background(x, y);
    };
}

std::function<Rgba(int, int)> allBlack() {
    return [](int, int) { return black; };
}

}  // namespace

using BitmapFont = CanvasSuite;

TEST(BitmapFontTable, FixesTheBitOrderAndTheAdvanceWidths) {
    struct Case {
        int code;
        int advance;
        unsigned char rows[7];
    } cases[] = {
        {0, 5, {0x00, 0x00, 0x60, 0x60, 0x00, 0x00, 0x00}},  {31, 5, {0x00, 0x00, 0x60, 0x60, 0x00, 0x00, 0x00}},
        {9, 15, {0, 0, 0, 0, 0, 0, 0}},                       {32, 7, {0, 0, 0, 0, 0, 0, 0}},
        {127, 5, {0, 0, 0, 0, 0, 0, 0}},                      {46, 5, {0x00, 0x00, 0x00, 0x00, 0x00, 0x60, 0x00}},
        {48, 7, {0x78, 0xCC, 0xDC, 0xEC, 0xCC, 0x78, 0x00}},  {65, 7, {0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
        {77, 9, {0xE7, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0x00}},  {103, 7, {0x00, 0x78, 0xCC, 0xCC, 0x7C, 0x0C, 0x78}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Font::font_minimum_proportion[c.code], c.advance) << c.code;
        for (int r = 0; r < 7; ++r) EXPECT_EQ(Font::font_minimum_GEN[7 * c.code + r], c.rows[r]) << c.code << " row " << r;
    }
    const int narrow[] = {33, 39, 40, 41, 44, 45, 46, 47, 58, 59, 60, 61, 62, 73, 74, 91, 92, 93, 94, 95, 96,
                          105, 106, 108, 116, 123, 124, 125, 127};
    for (int code : narrow) EXPECT_EQ(Font::font_minimum_proportion[code], 5) << code;
    for (int code : {99, 102, 114}) EXPECT_EQ(Font::font_minimum_proportion[code], 6) << code;
    for (int code : {77, 87, 109, 119}) EXPECT_EQ(Font::font_minimum_proportion[code], 9) << code;
    // No ink beyond a glyph's image, and every printable character but the space has some.
    for (int code = 0; code < 128; ++code) {
        const int columns = Font::font_minimum_proportion[code] - 1;
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(Font::font_minimum_GEN[7 * code + r] & (0xFF >> columns), 0) << code << " row " << r;
        int ink = 0;
        for (int r = 0; r < 7; ++r) ink += Font::font_minimum_GEN[7 * code + r];
        if (code > 32 && code < 127) EXPECT_GT(ink, 0) << code;
    }
}

TEST_F(BitmapFont, BuildsOneBlackGlyphImagePerCodeWithTheInkInAlpha) {
    ASSERT_TRUE(Font::initialized);
    const Image& a = Font::font_minimum['A'];
    EXPECT_EQ(a.width, 6);
    EXPECT_EQ(a.height, 7);
    EXPECT_EQ(a.pixcomp, Image::RGBA);
    EXPECT_TRUE(a.cached);
    EXPECT_EQ(Font::font_minimum['M'].width, 8);
    EXPECT_EQ(Font::font_minimum['\t'].width, 14);
    for (int x = 0; x < 6; ++x) {
        Color top = a.getPix(x, 0);
        EXPECT_EQ(top.a, x >= 1 && x <= 4 ? 1.0 : 0.0) << x;  // 0x78
        EXPECT_EQ(top.r + top.g + top.b, 0.0);
    }
}

TEST_F(BitmapFont, PlacesEachGlyphByTheAlignment) {
    struct Case {
        const char* name;
        int align;
        int firstLeft;
    } cases[] = {{"left", 0, 103}, {"centred", 1, 96}, {"right", 2, 89}};
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        EXPECT_EQ(canvas().msg("AB", 100, 50, opaqueWhite, c.align, -1.0), 1) << c.name;
        // A advances 7; both glyphs stand on rows 42 .. 48.
        EXPECT_EQ(backBuffer().firstDifference(
                      glyphs({{'A', c.firstLeft, 42}, {'B', c.firstLeft + 7, 42}}, white, allBlack())),
                  "")
            << c.name;
    }
}

// The box from lx - 4 to lx + sum keeps its colour: only the glyphs take the text's colour.
TEST_F(BitmapFont, LeavesThePictureAroundTheGlyphsAsItWas) {
    Rectangle background;
    background.set(90, 30, 130, 60);
    canvas().rect(background, Color(0, 0, 1, 1, true));
    auto blueBackground = [](int x, int y) { return x >= 90 && x <= 130 && y >= 30 && y <= 60 ? blue : black; };
    canvas().msg("AB", 100, 50, Color(1, 0, 0, 1, true), 0, -1.0);
    EXPECT_EQ(backBuffer().firstDifference(
                  glyphs({{'A', 103, 42}, {'B', 110, 42}}, Rgba{255, 0, 0, 255}, blueBackground)),
              "");
}

TEST_F(BitmapFont, TheColoursAlphaIsTheGlyphsOpacity) {
    Rectangle background;
    background.set(90, 30, 130, 60);
    canvas().rect(background, Color(0, 0, 1, 1, true));
    canvas().msg("A", 100, 50, Color(1, 1, 1, 0.5, true), 0, -1.0);
    Pixels pixels = backBuffer();
    Rgba ink = pixels.at(104, 42);  // row 0 of A: columns 1 .. 4
    EXPECT_GE(ink.r, 127);
    EXPECT_LE(ink.r, 128);
    EXPECT_EQ(ink.g, ink.r);
    EXPECT_EQ(ink.b, 255);
    EXPECT_TRUE(pixels.at(103, 42).sameColour(blue)) << "beside the ink: " << describe(pixels.at(103, 42));
}

TEST_F(BitmapFont, BreaksLinesAtCarriageReturnsAndLineFeeds) {
    struct Case {
        const char* name;
        const char* text;
        int lines;
        int secondTop;
    } cases[] = {
        {"CR LF", "1\r\n2", 2, 50},
        {"LF alone", "1\n2", 2, 50},
        {"CR alone", "1\r2", 2, 50},
        {"LF CR makes an empty line", "1\n\r2", 3, 58},
        {"a break at the end", "1\r\n", 1, 0},
    };
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        EXPECT_EQ(canvas().msg(c.text, 100, 50, opaqueWhite, 0, -1.0), c.lines) << c.name;
        std::vector<Placed> placed = {{'1', 103, 42}};
        if (c.secondTop) placed.push_back({'2', 103, c.secondTop});
        EXPECT_EQ(backBuffer().firstDifference(glyphs(placed, white, allBlack())), "") << c.name;
    }
}

// A line goes on while its advances stay below the width; the glyph that reaches it is the
// line's last. There is no breaking at spaces.
TEST_F(BitmapFont, WrapsWhereTheWidthIsReached) {
    EXPECT_EQ(canvas().msg("WWW", 100, 50, opaqueWhite, 0, 10.0), 2);
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{'W', 103, 42}, {'W', 112, 42}, {'W', 103, 50}}, white, allBlack())),
              "");

    canvas().clear(Color::black, Canvas::BACK);
    EXPECT_EQ(canvas().msg("AB CD", 100, 50, opaqueWhite, 0, 14.0), 3);
    EXPECT_EQ(backBuffer().firstDifference(
                  glyphs({{'A', 103, 42}, {'B', 110, 42}, {'C', 110, 50}, {'D', 103, 58}}, white, allBlack())),
              "")
        << "\"AB\", \" C\", \"D\"";
}

// Without a width the edge the alignment grows toward limits the line.
TEST_F(BitmapFont, WithoutAWidthTheCanvasEdgeLimitsTheLine) {
    EXPECT_EQ(canvas().msg("ABCD", 1010, 50, opaqueWhite, 0, -1.0), 2);  // 14 pixels of room
    EXPECT_EQ(backBuffer().firstDifference(
                  glyphs({{'A', 1013, 42}, {'B', 1020, 42}, {'C', 1013, 50}, {'D', 1020, 50}}, white, allBlack())),
              "");
}

// Room beyond what an int holds is room for any line, not none.
TEST_F(BitmapFont, RoomBeyondAnIntHoldsTheWholeLine) {
    EXPECT_EQ(canvas().msg("AB", 100, 50, opaqueWhite, 0, 1e12), 1);
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{'A', 103, 42}, {'B', 110, 42}}, white, allBlack())), "");
    // The canvas's edge that far away: the line is drawn, off the canvas.
    EXPECT_EQ(canvas().msg("AB", -1e12, 50, opaqueWhite, 0, -1.0), 1) << "left aligned";
    EXPECT_EQ(canvas().msg("AB", 1e12, 50, opaqueWhite, 2, -1.0), 1) << "right aligned";
}

// With no room at all nothing fits on a line, so nothing is drawn, and the call returns.
TEST_F(BitmapFont, NoRoomDrawsNothing) {
    struct Case {
        const char* name;
        double x;
        int align;
        double width;
    } cases[] = {
        {"left at the right edge", 1024, 0, -1.0}, {"left beyond it", 2000, 0, 0.0},
        {"right at the left edge", 0, 2, -1.0},    {"right beyond it", -30, 2, -1.0},
        {"centred at an edge", 0, 1, -1.0},        {"a width below one pixel", 100, 0, 0.5},
    };
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        EXPECT_EQ(canvas().msg("AB", c.x, 50, opaqueWhite, c.align, c.width), 0) << c.name;
        EXPECT_EQ(backBuffer().countNot(black), 0) << c.name;
    }
    EXPECT_EQ(canvas().msg("\n\n", 2000, 50, opaqueWhite, 0, -1.0), 2) << "line breaks alone still count";
    EXPECT_EQ(canvas().msg("", 100, 50, opaqueWhite, 0, -1.0), 0);
}

TEST_F(BitmapFont, ControlCharactersAreDotsAndTabsAreWideBlanks) {
    EXPECT_EQ(canvas().msg("\x01\tA", 100, 50, opaqueWhite, 0, -1.0), 1);
    // The dot advances 5, the tab 15.
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{1, 103, 42}, {'A', 123, 42}}, white, allBlack())), "");
}

TEST_F(BitmapFont, CodesAbove127HaveNoGlyphAndTakeNoRoom) {
    EXPECT_EQ(canvas().msg("A\xC0\xFF" "B", 100, 50, opaqueWhite, 0, -1.0), 1);
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{'A', 103, 42}, {'B', 110, 42}}, white, allBlack())), "");
    canvas().clear(Color::black, Canvas::BACK);
    EXPECT_EQ(canvas().msg("\xE9\xE9\xE9", 100, 50, opaqueWhite, 0, 5.0), 1);
    EXPECT_EQ(backBuffer().countNot(black), 0);
}

TEST_F(BitmapFont, TheFrontEndAndTheStringFormsDrawTheSame) {
    const std::vector<Placed> ab = {{'A', 103, 42}, {'B', 110, 42}};
    Display::msg("AB", 100, 50, opaqueWhite);
    EXPECT_EQ(backBuffer().firstDifference(glyphs(ab, white, allBlack())), "");
    canvas().clear(Color::black, Canvas::BACK);
    Display::msg(std::string("AB"), 100, 50, opaqueWhite, 0, -1.0);
    EXPECT_EQ(backBuffer().firstDifference(glyphs(ab, white, allBlack())), "");
    canvas().clear(Color::black, Canvas::BACK);
    Display::msg("AB", 100, 50, opaqueWhite, 2, -1.0);
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{'A', 89, 42}, {'B', 96, 42}}, white, allBlack())), "");
    canvas().clear(Color::black, Canvas::BACK);
    canvas().msg("AB", 100, 50, opaqueWhite).msg(std::string("AB"), 100, 58, opaqueWhite, 0, -1.0);
    EXPECT_EQ(backBuffer().firstDifference(glyphs({{'A', 103, 42}, {'B', 110, 42}, {'A', 103, 50}, {'B', 110, 50}},
                                                  white, allBlack())),
              "");
}

// Each canvas has its own context: the glyphs and a letters object made on an earlier canvas
// are drawn on a later one, not blank or as blocks.
TEST(TextAcrossCanvases, ALaterCanvasDrawsTheGlyphsAndEarlierLetters) {
    std::unique_ptr<Letters> early;
    Pixels first(1, 1);
    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        early.reset(new Letters(L"HIT", Font(20.0, 400, Font::normal, L"default")));
        early->setDatum(Point(200, 300, 0));
        canvas.clear(Color::black, Canvas::BACK);
        early->draw(opaqueWhite, canvas);
        first = Pixels(1024, 768);
    }
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    canvas.clear(Color::black, Canvas::BACK);
    canvas.msg("AB", 100, 50, opaqueWhite, 0, -1.0);
    EXPECT_EQ(Pixels(1024, 768).firstDifference(0, 0, 200, 100,
                                                glyphs({{'A', 103, 42}, {'B', 110, 42}}, white, allBlack())),
              "");
    early->draw(opaqueWhite, canvas);
    Pixels later(1024, 768);
    EXPECT_EQ(later.firstDifference(150, 250, 400, 350, [&](int x, int y) { return first.at(x, y); }), "");
}
