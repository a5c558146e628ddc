#include <set>

#include "CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Color whiteColor(1, 1, 1, 1, true);

std::set<std::pair<int, int>> lit(const Pixels& pixels, int left, int top, int right, int bottom) {
    std::set<std::pair<int, int>> on;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (!pixels.at(x, y).sameColour(black)) on.insert({x, y});
    return on;
}

// The pixels of a glyph's lit segments, from its origin (bottom-left).
std::set<std::pair<int, int>> segmentPixels(int x, int y, unsigned mask) {
    const int ends[7][4] = {{1, -16, 8, -16}, {0, -15, 0, -8}, {8, -15, 8, -8}, {1, -8, 8, -8},
                            {0, -7, 0, 0},    {8, -7, 8, 0},   {1, 0, 8, 0}};
    std::set<std::pair<int, int>> on;
    for (int bit = 0; bit < 7; ++bit) {
        if (!(mask & (1u << bit))) continue;
        const int* e = ends[bit];
        for (int py = e[1]; py <= e[3]; ++py)
            for (int px = e[0]; px <= e[2]; ++px) on.insert({x + px, y + py});
    }
    return on;
}

// A segment's last pixel may or may not be lit, as a line's end is: compare without them.
bool sameUpToEnds(const std::set<std::pair<int, int>>& got, const std::set<std::pair<int, int>>& want) {
    for (const auto& p : got)
        if (!want.count(p)) return false;
    return want.size() - got.size() <= 14;
}

}  // namespace

using SevenSegment = CanvasSuite;

TEST_F(SevenSegment, ForwardTextRunsRightFromX) {
    canvas().var_("12", 100, 50, whiteColor, true);
    Pixels pixels = backBuffer();
    std::set<std::pair<int, int>> want = segmentPixels(100, 50, 0x24);
    std::set<std::pair<int, int>> two = segmentPixels(112, 50, 0x5D);
    want.insert(two.begin(), two.end());
    std::set<std::pair<int, int>> got = lit(pixels, 90, 30, 130, 55);
    EXPECT_TRUE(sameUpToEnds(got, want)) << got.size() << " lit, " << want.size() << " expected";
    EXPECT_TRUE(got.count({108, 40}));  // the 1's two segments lie on x = 108
    EXPECT_FALSE(got.count({100, 40}));
    EXPECT_EQ(pixels.countNot(black), static_cast<int>(got.size()));
}

TEST_F(SevenSegment, BackwardTextEndsLeftOfX) {
    canvas().var_("12", 100, 50, whiteColor, false);
    std::set<std::pair<int, int>> got = lit(backBuffer(), 60, 30, 110, 55);
    std::set<std::pair<int, int>> want = segmentPixels(76, 50, 0x24);
    std::set<std::pair<int, int>> two = segmentPixels(88, 50, 0x5D);
    want.insert(two.begin(), two.end());
    EXPECT_TRUE(sameUpToEnds(got, want));
    EXPECT_TRUE(got.count({84, 40}));
}

TEST_F(SevenSegment, CharactersWithoutSegmentsAreADecimalPoint) {
    canvas().var_("3.5", 200, 50, whiteColor, true);
    std::set<std::pair<int, int>> cell = lit(backBuffer(), 212, 30, 223, 55);
    EXPECT_EQ(cell, (std::set<std::pair<int, int>>{{220, 50}}));
    canvas().clear(Color::black, Canvas::BACK);
    canvas().var<double>(7.5, 300, 50, whiteColor, true);  // "7.5", as a stream writes it
    EXPECT_EQ(lit(backBuffer(), 312, 30, 323, 55), (std::set<std::pair<int, int>>{{320, 50}}));
    canvas().clear(Color::black, Canvas::BACK);
    canvas().var_(std::string("\xC3\xA9") + "1", 400, 50, whiteColor, true);  // codes above 127 keep the advance
    EXPECT_TRUE(lit(backBuffer(), 420, 30, 440, 55).count({432, 40}));
}

TEST_F(SevenSegment, FrameRateDisplayInTheTopRightCorner) {
    canvas().missedFrames = 3;
    canvas().elapsedRefreshes = 1;
    canvas().lastInterval = 8.9;
    canvas().lastMissed = 0;
    canvas().displayFPS();
    Pixels pixels = backBuffer();
    // The three numbers end at x = 1012, their bottoms at y = 21, 43 and 65: the lower right
    // segment of each last digit lies on x = 1008.
    EXPECT_TRUE(pixels.at(1008, 15).sameColour(Rgba{255, 0, 0, 255}));      // 3, red
    EXPECT_TRUE(pixels.at(1008, 38).sameColour(Rgba{255, 255, 255, 255}));  // 1, white
    EXPECT_TRUE(pixels.at(1008, 60).sameColour(Rgba{255, 255, 255, 255}));  // 8, white
    EXPECT_EQ(pixels.at(924, 1).a, 191);  // the panel: half-transparent black over the frame
    EXPECT_EQ(pixels.at(923, 1).a, 255);
    EXPECT_EQ(pixels.at(924, 78).a, 255);
    EXPECT_EQ(pixels.countNot(black), static_cast<int>(lit(pixels, 924, 1, 1022, 77).size()));

    canvas().clear(Color::black, Canvas::BACK);
    canvas().lastInterval = canvas().frameDuration + 0.5;  // longer than a frame, no miss counted
    canvas().displayFPS();
    EXPECT_TRUE(backBuffer().at(1008, 60).sameColour(Rgba{0, 255, 255, 255}));
    canvas().lastMissed = 1;
    canvas().displayFPS();
    EXPECT_TRUE(backBuffer().at(1008, 60).sameColour(Rgba{255, 0, 0, 255}));
    canvas().lastMissed = 0;
}
