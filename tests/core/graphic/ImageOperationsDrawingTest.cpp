/*
 * Checks Image's drawing operations: line, oval and rect in a colour, mostly white on a fresh grey
 * byte image, compared as text pictures. A line rounds its ends and puts one pixel on each column
 * or row of its longer axis. An oval fills the ellipse inscribed in its rectangle. Both keep only
 * the part inside the image. rect keeps the inside part too, but throws the bound message when
 * nothing of the rectangle lies inside. Reversed or infinite edges are read as the rectangle they
 * cover, and any NaN edge draws nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::Rectangle;

namespace {

// One string per image row, top row first, with '#' where the expected picture has a drawn pixel.
typedef std::vector<std::string> Picture;

// A single grey byte per pixel.
Image grayImage(int width, int height) { return Image(width, height, Image::GRAY, Image::BYTE); }

// A rectangle with these edges as they stand, in whatever order or of whatever value: the
// constructors refuse what these tests need.
Rectangle edges(double left, double top, double right, double bottom) {
    Rectangle r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

// An edge that is no number, which the tests expect to draw nothing.
const double noNumber = std::nan("");
const double inf = INFINITY;

}  // namespace

TEST(ImageLine, EveryColumnOrRowOfTheWalkGetsOnePixel) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        Picture expected;
    } cases[] = {
        {"flat", 0, 0, 3, 1, {"##..", "..##", "....", "...."}},
        {"flat, reversed", 3, 1, 0, 0, {"##..", "..##", "....", "...."}},
        {"slope 1 walks along y", 0, 0, 2, 2, {"#...", ".#..", "..#.", "...."}},
        {"slope -1", 0, 3, 3, 0, {"...#", "..#.", ".#..", "#..."}},
        {"steep", 0, 0, 1, 3, {"#...", "#...", ".#..", ".#.."}},
        {"steep, reversed", 1, 3, 0, 0, {"#...", "#...", ".#..", ".#.."}},
        {"vertical past both edges", 1, -5, 1, 10, {".#..", ".#..", ".#..", ".#.."}},
        {"vertical, upwards", 2, 2.6, 2, 1, {"....", "..#.", "..#.", "..#."}},
        {"flat past the right edge", -2, 1, 8, 1, {"....", "####", "....", "...."}},
        {"ends rounded, ties to even", 0.5, 0, 2.5, 0, {"###.", "....", "....", "...."}},
        // Offsets from the rounded start 0: at x = 3 the line itself lies at 1.3.
        {"walked from the rounded start", 0.4, 0, 4.4, 2, {"##..", "..#.", "...#", "...."}},
        {"wholly outside", 5, -3, 9, -1, {"....", "....", "....", "...."}},
        {"steep, outside to the left", -3, 0, -2, 3, {"....", "....", "....", "...."}},
    };
    // In the flat case the walk takes x 0 … 3 with y = x / 3 rounded: 0, 0, 1, 1. Walked from the
    // rounded start (0, 0) towards (4, 2), y = x / 2 gives 0, 0.5 rounding to 0, 1, and 1.5
    // rounding to 2 as ties go to even.
    for (const Case& c : cases) {
        Image image = grayImage(4, 4);
        // Each case draws into a fresh 4 × 4 image, so no case sees another's pixels.
        image.line(c.x1, c.y1, c.x2, c.y2, Color::white);
        EXPECT_EQ(picture(image), c.expected) << c.name;
    }
}

// Ends far beyond what an int holds: the part of the line inside the image is drawn all the
// same.
TEST(ImageLine, ALineWithFarEndsDrawsThePartInside) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        Picture expected;
    } cases[] = {
        {"flat across", -3e9, 1, 3e9, 1, {"....", "####", "....", "...."}},
        {"flat, one end far", 2, 2, 1e12, 2, {"....", "....", "..##", "...."}},
        {"vertical across", 1, -1e10, 1, 1e10, {".#..", ".#..", ".#..", ".#.."}},
        {"slope 1 across", -1e10, -1e10, 1e10, 1e10, {"#...", ".#..", "..#.", "...#"}},
        {"steep across", 2, -5e9, 2.4, 5e9, {"..#.", "..#.", "..#.", "..#."}},
        {"flat across, ends at 1e25", -1e25, 1, 1e25, 1, {"....", "####", "....", "...."}},
        {"vertical across, ends at 1e25", 3, 1e25, 3, -1e25, {"...#", "...#", "...#", "...#"}},
        {"slope 1 across, ends at 1e25", -1e25, -1e25, 1e25, 1e25, {"#...", ".#..", "..#.", "...#"}},
        {"slope 1 from the image to 1e25", 0, 0, 1e25, 1e25, {"#...", ".#..", "..#.", "...#"}},
        {"slope 1 across, ends at 1e308", -1e308, -1e308, 1e308, 1e308, {"#...", ".#..", "..#.", "...#"}},
        {"flat, the ends' difference beyond a double", -1e308, 0, 1e308, 4, {"....", "....", "####", "...."}},
        {"flat across on a tie, ends at 1e308", -1e308, 2.5, 1e308, 2.5, {"....", "....", "####", "...."}},
        // Ends whose products nearly cancel: the line passes the image at y = 1.886 + 0.363 x.
        {"flat, far from both ends", -6.123690537775022e+24, -2.2223372699662224e+24, 2.2073102779713315e+24,
         8.010509131471416e+23, {"....", "....", "##..", "..##"}},
        {"steep, far from both ends", -2.2223372699662224e+24, -6.123690537775022e+24, 8.010509131471416e+23,
         2.2073102779713315e+24, {"..#.", "..#.", "...#", "...#"}},
        {"far and wholly outside", 1e10, 0, 2e10, 3, {"....", "....", "....", "...."}},
        {"not a number", 0, 0, std::nan(""), 3, {"....", "....", "....", "...."}},
        {"infinite", 0, 1, HUGE_VAL, 1, {"....", "....", "....", "...."}},
    };
    // Far ends still yield the inside pixels; for example, from (2, 2) to x = 1e12 only columns 2
    // and 3 of row 2 are lit. The NaN and infinite ends draw nothing at all.
    for (const Case& c : cases) {
        Image image = grayImage(4, 4);
        image.line(c.x1, c.y1, c.x2, c.y2, Color::white);
        EXPECT_EQ(picture(image), c.expected) << c.name;
    }
}

TEST(ImageLine, PointsGiveTheSameLine) {
    Image byCoordinates = grayImage(5, 5), byPoints = grayImage(5, 5);
    byCoordinates.line(0, 4, 4, 1, Color::white);
    // The z values, 0 and 7, play no part: the points draw the same line as their x and y.
    byPoints.line(Stimora::Point(0, 4, 0), Stimora::Point(4, 1, 7), Color::white);
    EXPECT_EQ(picture(byPoints), picture(byCoordinates));
}

// The pixels are blended: half of red over opaque black.
TEST(ImageLine, BlendsTheColourOverThePixels) {
    Image image(3, 1, Image::RGBA, Image::BYTE);
    image.line(0, 0, 2, 0, Color(1, 0, 0, 0.5));
    // Red 1 × 0.5 over 0 gives 127.5, which rounds to 128, and alpha 0.5 × 0.5 + 1 × 0.5 = 0.75
    // gives 191.
    for (int x = 0; x < 3; ++x) EXPECT_EQ(bytesAt(image, x, 0), (std::vector<int>{128, 0, 0, 191})) << x;
}

TEST(ImageOval, FillsTheInscribedEllipseRowByRow) {
    Image image = grayImage(10, 10);
    // Rectangle(0, 0, 9, 9) covers the whole 10 × 10 image, so the first and last two rows lose
    // the pixels nearest the corners.
    image.oval(Rectangle(0, 0, 9, 9), Color::white);
    EXPECT_EQ(picture(image), (Picture{"..######..", ".########.", "##########", "##########", "##########",
                                       "##########", "##########", "##########", ".########.", "..######.."}));
}

TEST(ImageOval, AnOvalPastTheEdgesIsCutOff) {
    Image image = grayImage(8, 5);
    image.oval(Rectangle(1, -4, 6, 3), Color::white);  // its lower half
    image.oval(Rectangle(-6, 0, 1, 4), Color::white);  // its right end
    // The lower half covers columns 1 … 6 from row 0 down, and the right end adds column 0 through
    // row 4.
    EXPECT_EQ(picture(image), (Picture{"#######.", "#######.", "#######.", "######..", "#......."}));
    Image outside = grayImage(8, 5);
    outside.oval(Rectangle(20, 1, 30, 3), Color::white);
    outside.oval(Rectangle(1, 6, 3, 9), Color::white);
    // Ovals wholly outside draw nothing and throw nothing, unlike rect.
    EXPECT_EQ(picture(outside), picture(grayImage(8, 5)));
}

TEST(ImageRect, FillsThePartInsideTheImage) {
    struct Case {
        const char* name;
        Rectangle r;
        Picture expected;
    } cases[] = {
        {"inside", Rectangle(2, 2, 5, 5), {"........", "........", "..####..", "..####..", "..####..", "..####.."}},
        {"past the top left", Rectangle(-3, -2, 1, 0.6), {"##......", "##......", "........", "........",
                                                           "........", "........"}},
        {"past the bottom right", Rectangle(6, 4, 12, 9), {"........", "........", "........", "........",
                                                           "......##", "......##"}},
        // An edge a fraction beyond the image still covers its last column or row once rounded.
        {"from a fraction past the last column", Rectangle(7.3, 1, 12, 3), {"........", ".......#", ".......#",
                                                                            ".......#", "........", "........"}},
        {"to a fraction before the first column", Rectangle(-6, 1, -0.3, 3), {"........", "#.......", "#.......",
                                                                              "#.......", "........", "........"}},
        {"to a half before the first column", Rectangle(-6, 1, -0.5, 3), {"........", "#.......", "#.......",
                                                                          "#.......", "........", "........"}},
        {"from a fraction past the last row", Rectangle(2, 5.3, 4, 9), {"........", "........", "........",
                                                                        "........", "........", "..###..."}},
        {"to a fraction before the first row", Rectangle(2, -4, 4, -0.3), {"..###...", "........", "........",
                                                                           "........", "........", "........"}},
        {"a corner's pixel", Rectangle(7.4, 5.4, 9, 9), {"........", "........", "........", "........", "........",
                                                         ".......#"}},
    };
    // Past the top left, columns 0 … 1 and rows 0 … 1 remain, since 0.6 rounds to 1. Both -0.3 and
    // -0.5 round to 0, the latter as a tie to even, so column 0 is still covered.
    for (const Case& c : cases) {
        Image image = grayImage(8, 6);
        // Partly outside rectangles must be drawn without any throw.
        EXPECT_EQ(thrownText([&] { image.rect(c.r, Color::white); }), "(nothing thrown)") << c.name;
        EXPECT_EQ(picture(image), c.expected) << c.name;
    }
}

// Refused before any pixel changes: the image stays blank. Rounded, an edge 7.5 goes to 8 and
// one at -0.6 to -1, beyond the image.
TEST(ImageRect, ARectangleWhollyOutsideEndsWithTheOutOfBoundRefusal) {
    const Picture blank = {"........", "........", "........", "........", "........", "........"};
    for (const Rectangle& r : {Rectangle(20, 1, 25, 3), Rectangle(-9, -9, -5, -5), Rectangle(2, 7, 5, 9),
                               Rectangle(7.5, 1, 12, 3), Rectangle(-6, 1, -0.6, 3), Rectangle(2, 5.6, 4, 9)}) {
        Image image = grayImage(8, 6);
        // Rectangle(2, 7, 5, 9) starts at row 7 of a six-row image, so none of it is inside.
        EXPECT_EQ(thrownText([&] { image.rect(r, Color::white); }),
                  "Out Of Bound Exception: Specified coordinate is out of bound.");
        EXPECT_EQ(picture(image), blank) << r.left << ", " << r.top;
    }
}

// Both read a rectangle as its size |right − left| + 1 implies, whichever way round its edges
// are, and one reaching to an infinity as the part of it that the image shows.
TEST(ImageOvalAndRect, ReadReversedAndInfiniteRectanglesAsTheRectangleTheyCover) {
    struct Case {
        const char* name;
        Rectangle given, readAs;
    } cases[] = {
        {"reversed", edges(6, 5, 1, 0), edges(1, 0, 6, 5)},
        {"reversed across only", edges(6, 0, 1, 5), edges(1, 0, 6, 5)},
        {"reversed, past the edges", edges(12, 9, 2, 1), edges(2, 1, 12, 9)},
        {"infinite all round", edges(-inf, -inf, inf, inf), edges(0, 0, 7, 5)},
        {"a band across", edges(-inf, 1, inf, 3), edges(0, 1, 7, 3)},
        {"from a corner on", edges(2, 2, inf, inf), edges(2, 2, 7, 5)},
        {"a band across, reversed", edges(inf, 3, -inf, 1), edges(0, 1, 7, 3)},
        {"from a fraction past the last column on", edges(7.3, 1, inf, 3), edges(7, 1, 7, 3)},
        {"from a fraction past the last row on", edges(-inf, 5.3, inf, inf), edges(0, 5, 7, 5)},
    };
    // edges(6, 5, 1, 0) is read as left 1 … right 6 and top 0 … bottom 5. A band from -inf to inf
    // becomes columns 0 … 7, the full width of the 8 × 6 image.
    for (const Case& c : cases) {
        Image oval = grayImage(8, 6), ovalRead = grayImage(8, 6);
        oval.oval(c.given, Color::white);
        ovalRead.oval(c.readAs, Color::white);
        EXPECT_EQ(picture(oval), picture(ovalRead)) << c.name;
        // This rules out a pass in which both pictures simply stayed blank.
        EXPECT_NE(picture(oval), picture(grayImage(8, 6))) << c.name << ": the oval drew nothing";
        Image rect = grayImage(8, 6), rectRead = grayImage(8, 6);
        // Rectangles read this way are drawn without a throw, unlike those wholly outside.
        EXPECT_EQ(thrownText([&] { rect.rect(c.given, Color::white); }), "(nothing thrown)") << c.name;
        rectRead.rect(c.readAs, Color::white);
        EXPECT_EQ(picture(rect), picture(rectRead)) << c.name;
    }
    // On the image's own size the oval is its inscribed one.
    Image whole = grayImage(10, 10);
    whole.oval(edges(-inf, -inf, inf, inf), Color::white);
    EXPECT_EQ(picture(whole), (Picture{"..######..", ".########.", "##########", "##########", "##########",
                                       "##########", "##########", "##########", ".########.", "..######.."}));
}

TEST(ImageOvalAndRect, RectanglesWithAnEdgeThatIsNoNumberDrawNothing) {
    const double n = noNumber;
    const Rectangle unbounded[] = {edges(n, 0, 5, 5), edges(0, n, 5, 5), edges(0, 0, n, 5),
                                   edges(0, 0, 5, n), edges(n, n, n, n), edges(-inf, n, inf, 5)};
    for (const Rectangle& r : unbounded) {
        Image image = grayImage(8, 6);
        image.oval(r, Color::white);
        // rect on a NaN edge is called unguarded here, so it must return without throwing.
        image.rect(r, Color::white);
        EXPECT_EQ(picture(image), picture(grayImage(8, 6)))
            << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    }
    // An oval whose rectangle lies at an infinity on both sides of one axis lies beyond the image.
    Image beyond = grayImage(8, 6);
    // Both x edges at +inf, then both y edges at -inf: neither oval reaches the image.
    beyond.oval(edges(inf, 0, inf, 5), Color::white);
    beyond.oval(edges(0, -inf, 5, -inf), Color::white);
    EXPECT_EQ(picture(beyond), picture(grayImage(8, 6)));
}

// An image whose set was refused keeps no size: its rectangles are refused and its lines and
// ovals draw nothing, rather than writing into the buffer it does not have.
TEST(ImageDrawing, AnImageWhoseSetWasRefusedHasNoPixelsToDrawInto) {
    Image image;
    // set is expected to throw Stimora::Exception for a 46341 × 46341 grey image.
    EXPECT_THROW(image.set(46341, 46341, Image::GRAY, Image::BYTE), Stimora::Exception);
    EXPECT_EQ(thrownText([&] { image.rect(Rectangle(0, 0, 3, 3), Color::white); }),
              "Out Of Bound Exception: Specified coordinate is out of bound.");
    // The line and the oval are called unguarded, so both must return without throwing.
    image.line(0, 0, 5, 3, Color::white);
    image.oval(Rectangle(0, 0, 9, 9), Color::white);
    // hasInstance stays false after all three drawing calls.
    EXPECT_FALSE(image.hasInstance());
}
