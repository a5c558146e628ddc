/*
 * Checks the Canvas drawing primitives pixel by pixel on the 1024 x 768 canvas shared through
 * CanvasSuite. Most tests draw into the back buffer, read it back as Pixels, and compare it with
 * an expected box, a set of lit pixels, or the picture from an equivalent call. Other tests check
 * that the drawing calls restore the GL state the caller had set: colour, line width and stipple,
 * matrix, client arrays and the attribute stack. Because the canvas and its context are shared,
 * any test that changes the colour setter, the clear colour or a client array restores it before
 * it returns.
 */
#include <cmath>
#include <functional>
#include <set>

#include "CanvasFixture.h"
#include "core/graphic/OpenGL.h"

using namespace Stimora;

// Out-of-line definition of CanvasSuite's static canvas pointer, which starts at null.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

// The Color that the tests draw with; white, from the support code, is the Rgba that the read-back
// pixels are compared against.
const Color whiteColor(1.0, 1.0, 1.0, 1.0, true);

// The pixels of a one-pixel-wide outline, as a set of (x, y).
std::set<std::pair<int, int>> litPixels(const Pixels& pixels) {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (!pixels.at(x, y).sameColour(black)) lit.insert({x, y});
    return lit;
}

}  // namespace

using CanvasPrimitives = CanvasSuite;

// The right and bottom coordinates are the last column and row filled. For example, 100..109 by
// 200..204 fills 10 x 5 pixels, and 10,20,10,20 fills a single pixel.
TEST_F(CanvasPrimitives, FilledRectanglesIncludeTheirRightAndBottomEdges) {
    struct Case {
        const char* name;
        double left, top, right, bottom;
    } cases[] = {
        {"one pixel", 10, 20, 10, 20},
        {"10 x 5 at 100, 200", 100, 200, 109, 204},
        {"whole canvas", 0, 0, 1023, 767},
        {"touching the bottom right", 1000, 760, 1023, 767},
    };
    for (const Case& c : cases) {
        // Each case starts from a black back buffer, so pixels from an earlier case cannot pass
        // for this one.
        canvas().clear(Color::black, Canvas::BACK);
        Rectangle r;
        r.set(c.left, c.top, c.right, c.bottom);
        canvas().rect(r, whiteColor);
        EXPECT_EQ(backBuffer().firstDifference(boxOf(c.left, c.top, c.right, c.bottom, white)), "") << c.name;
    }
}

// Corners far beyond what the rasterizer holds: the part on the canvas is drawn all the same,
// also through a group's datum and scale; a corner that is no number draws nothing.
TEST_F(CanvasPrimitives, FilledRectanglesReachingFarBeyondTheCanvasFillItsPart) {
    // Corners far outside the canvas must be clipped to 0..1023 by 0..767, and reversed corners
    // must fill the same area. A NaN edge fills nothing, which the case table expresses as litLeft
    // 1 > litRight 0, an empty expected box.
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* name;
        double left, top, right, bottom;
        int litLeft, litTop, litRight, litBottom;  // litLeft > litRight: none
    } cases[] = {
        {"corners at 3e9", -3e9, -3e9, 3e9, 3e9, 0, 0, 1023, 767},
        {"corners at 1e300", -1e300, -1e300, 1e300, 1e300, 0, 0, 1023, 767},
        {"reversed, corners at 1e300", 1e300, 1e300, -1e300, -1e300, 0, 0, 1023, 767},
        {"infinite", -inf, -inf, inf, inf, 0, 0, 1023, 767},
        {"a row across", -1e12, 100, 1e12, 109, 0, 100, 1023, 109},
        {"a column down from the top", 500, -5e9, 509, 300, 500, 0, 509, 300},
        {"wholly beyond the right edge", 3e9, 0, 4e9, 10, 1, 0, 0, 0},
        {"an edge that is no number", -3e9, -3e9, nan, 3e9, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        Rectangle r;
        r.set(c.left, c.top, c.right, c.bottom);
        canvas().rect(r, whiteColor);
        EXPECT_EQ(backBuffer().firstDifference(boxOf(c.litLeft, c.litTop, c.litRight, c.litBottom, white)), "")
            << c.name;
    }

    // Scale 2 doubles the 10 rows to 20, and the datum moves them down to rows 100..119. The huge
    // horizontal extent still has to clip to the full width after scaling.
    Rectangle row(-1e12, 0, 1e12, 9);
    row.setColor(whiteColor);
    Group group;
    group.append(row);
    group.setDatum(Point(0, 100, 0));
    group.scale = {2, 2, 1};
    canvas().clear(Color::black, Canvas::BACK);
    canvas().figures(group);
    EXPECT_EQ(backBuffer().firstDifference(boxOf(0, 100, 1023, 119, white)), "") << "scaled in a group";
}

// A one-pixel outline of 100,50..109,54 must light exactly the ring made of the rows 50 and 54 and
// the columns 100 and 109, with nothing inside or outside it.
TEST_F(CanvasPrimitives, OutlinesRunThroughTheBorderPixels) {
    Rectangle r;
    r.set(100, 50, 109, 54);
    canvas().rect(r, Stroke(whiteColor, 1.0, 0xFFFF));
    Pixels pixels = backBuffer();
    std::set<std::pair<int, int>> expected;
    for (int x = 100; x <= 109; ++x) expected.insert({x, 50}), expected.insert({x, 54});
    for (int y = 50; y <= 54; ++y) expected.insert({100, y}), expected.insert({109, y});
    EXPECT_EQ(litPixels(pixels), expected);
}

TEST_F(CanvasPrimitives, PointsAndLinesLightTheirPixels) {
    canvas().pix(5, 6, whiteColor);
    canvas().line(20, 30, 29, 30, whiteColor);  // horizontal
    canvas().line(Point(40, 10, 0), Point(40, 19, 0), whiteColor);
    std::set<std::pair<int, int>> lit = litPixels(backBuffer());
    EXPECT_TRUE(lit.count({5, 6}));
    // The last pixel of a line may or may not be lit, so only 20..28 and 10..18 are required,
    // while the stray check below still allows 29 and 19.
    for (int x = 20; x < 29; ++x) EXPECT_TRUE(lit.count({x, 30})) << x;
    for (int y = 10; y < 19; ++y) EXPECT_TRUE(lit.count({40, y})) << y;
    for (const auto& p : lit) {
        bool expected = (p == std::make_pair(5, 6)) || (p.second == 30 && p.first >= 20 && p.first <= 29) ||
                        (p.first == 40 && p.second >= 10 && p.second <= 19);
        EXPECT_TRUE(expected) << "stray pixel " << p.first << ", " << p.second;
    }

    canvas().clear(Color::black, Canvas::BACK);
    double xs[] = {1, 3, 5};
    double ys[] = {2, 2, 2};
    Color colors[] = {whiteColor, Color(1, 0, 0, 1, true), Color(0, 0, 1, 1, true)};
    // Three points, each in its own colour, must light exactly three pixels, each showing the
    // colour given at its own index.
    canvas().pix(3, xs, ys, colors);
    Pixels pixels = backBuffer();
    EXPECT_EQ(describe(pixels.at(1, 2)), describe(white));
    EXPECT_EQ(describe(pixels.at(3, 2)), describe(Rgba{255, 0, 0, 255}));
    EXPECT_EQ(describe(pixels.at(5, 2)), describe(Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixels.countNot(black), 3);
}

TEST_F(CanvasPrimitives, StrokesHaveWidthAndStipple) {
    // Width 1, pattern 0x00FF: eight pixels on, eight off, from the start of the line.
    canvas().line(100, 100, 131, 100, Stroke(whiteColor, 1.0, 0x00FF));
    Pixels dashed = backBuffer();
    for (int x = 100; x < 132; ++x) {
        // Pattern 0x00FF turns on the first eight pixels and then leaves eight off, so x =
        // 100..107 is lit, 108..115 is dark, and so on up to 131.
        bool on = ((x - 100) / 8) % 2 == 0;
        EXPECT_EQ(dashed.at(x, 100).sameColour(white), on) << x;
    }
    // Width 3: three rows; the stipple factor follows the rounded width.
    canvas().clear(Color::black, Canvas::BACK);
    canvas().line(200, 200, 247, 200, Stroke(whiteColor, 3.0, 0x00FF));
    Pixels wide = backBuffer();
    std::vector<int> box = wide.boundsNot(black);
    // boundsNot gives left, top, right, bottom, so the lit height is bottom - top + 1.
    EXPECT_EQ(box[3] - box[1] + 1, 3);
    EXPECT_TRUE(wide.at(200, 200).sameColour(white));
    // With a factor of 3, each pattern bit covers three pixels, so eight on-bits light 24 pixels:
    // x = 200..223 is on and 224 is off.
    EXPECT_TRUE(wide.at(223, 200).sameColour(white));   // 24 pixels on with factor 3
    EXPECT_FALSE(wide.at(224, 200).sameColour(white));
}

TEST_F(CanvasPrimitives, FilledOvalsSpanTheWidthAndOneRowMoreThanTheHeight) {
    struct Case {
        int width, height;
    } cases[] = {{7, 7}, {8, 8}, {64, 30}, {511, 100}, {512, 200}};
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        Rectangle r(c.width, c.height);
        r.move_to(100, 100, 0);
        canvas().oval(r, whiteColor);
        std::vector<int> box = backBuffer().boundsNot(black);
        // For a 64 x 30 oval at 100,100, the columns must stay within 100..163 and the rows within
        // 100..130, one row more than the height.
        EXPECT_GE(box[0], 100) << c.width;
        EXPECT_LE(box[2], 100 + c.width - 1) << c.width;
        EXPECT_GE(box[1], 100) << c.width;
        EXPECT_LE(box[3], 100 + c.height) << c.width;
        // The middle row and column are filled from edge to edge, give or take a pixel.
        EXPECT_LE(box[0], 101) << c.width;
        EXPECT_GE(box[2], 100 + c.width - 2) << c.width;
        EXPECT_GE(box[3], 100 + c.height - 1) << c.width;
    }
}

// The operations that set a stroke or draw an oval give back what they changed: the colour, the
// line width and stipple, the matrix and the vertex arrays, whatever arrays the program had on.
TEST_F(CanvasPrimitives, StrokesAndOvalsLeaveTheStateAsTheyFoundIt) {
    Rectangle box(40, 30);
    box.move_to(100, 100, 0);
    const Line line(10, 10, 90, 40);
    Polygon triangle;
    triangle.append(0, 0, 0).append(30, 0, 0).append(0, 30, 0);
    const Stroke dashed(whiteColor, 3.0, 0x0F0F);
    struct Case {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"filled oval", [&] { canvas().oval(box, whiteColor); }},
        {"outlined oval", [&] { canvas().oval(box, dashed); }},
        {"outlined rectangle", [&] { canvas().rect(box, dashed); }},
        {"stroked line", [&] { canvas().line(line, dashed); }},
        {"outlined polygon", [&] { canvas().polygon(triangle, dashed); }},
    };
    // Before each case a distinctive state is set: a colour, width 2, stipple 5/0x1234, a
    // texture-coordinate array pointing at texels, and a translated modelview matrix. Each value
    // must come back unchanged after the drawing call.
    const GLfloat colour[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    GLfloat texels[8] = {};
    for (const Case& c : cases) {
        glColor4fv(colour);
        glLineWidth(2.0f);
        glLineStipple(5, 0x1234);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, texels);
        glPushMatrix();
        glTranslated(3, 4, 0);
        GLdouble matrixBefore[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, matrixBefore);

        c.draw();

        GLfloat colourAfter[4], width = 0;
        GLint factor = 0, pattern = 0;
        GLdouble matrixAfter[16];
        GLvoid* pointer = nullptr;
        glGetFloatv(GL_CURRENT_COLOR, colourAfter);
        glGetFloatv(GL_LINE_WIDTH, &width);
        glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &factor);
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
        glGetDoublev(GL_MODELVIEW_MATRIX, matrixAfter);
        glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointer);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(colourAfter[i], colour[i]) << c.name;
        EXPECT_EQ(width, 2.0f) << c.name;
        EXPECT_EQ(factor, 5) << c.name;
        EXPECT_EQ(pattern, 0x1234) << c.name;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(matrixAfter[i], matrixBefore[i]) << c.name;
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << c.name;
        EXPECT_EQ(pointer, static_cast<GLvoid*>(texels)) << c.name;
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << c.name;
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY)) << c.name;
        // The defaults are restored so that the next case and later tests on the shared canvas
        // start with solid lines of width 1.
        glPopMatrix();
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glLineStipple(1, 0xFFFF);
        glLineWidth(1.0f);
    }
}

// Each array operation draws in one go what its figures draw one by one, pixel for pixel and in
// their order (half-transparent colours show which one lies on top), leaves the colour current
// that the last of them leaves, and the program's own arrays and pushed colour alone: with the colours
// rounded to bytes or handed on as they are, and under a rotation, where a far corner is cut to
// the canvas through the matrix.
TEST_F(CanvasPrimitives, ArrayOperationsDrawWhatTheirFiguresDrawOneByOne) {
    // The set covers a plain rectangle, a fractional one, two that reach far beyond the canvas,
    // one with a NaN edge, a single pixel and an overlapping fractional one. Each must come out of
    // the array call exactly as it does alone.
    Rectangle rects[7];
    rects[0].set(10, 10, 49, 29);
    rects[1].set(30.4, 20.6, 80.2, 60.5);
    rects[2].set(-3e9, 100, 3e9, 104);
    rects[3].set(300, -5e9, 304, 300);
    rects[4].set(std::nan(""), 0, 20, 20);
    rects[5].set(200, 200, 200, 200);
    rects[6].set(40.5, 15.25, 60.75, 140.5);
    const unsigned count = 7;
    const Color colors[count] = {Color(1, 0, 0, 0.55, true), Color(0, 1, 0, 0.6, true), Color(0, 0, 1, 1, true),
                                 Color(0.31, 0.71, 0.2, 0.8, true), Color(1, 1, 0, 1, true),
                                 Color(0.2, 0.4, 0.6, 1, true), Color(0.9, 0.1, 0.5, 0.3, true)};
    // Points in opaque colours: llvmpipe rounds a blended point's colour one way or the other
    // from run to run, however it is drawn. No colour lies half-way between two bytes, where the
    // same holds of a colour handed on as it is.
    const Color opaque[count] = {Color(1, 0, 0, 1, true), Color(0, 1, 0, 1, true), Color(0, 0, 1, 1, true),
                                 Color(0.31, 0.71, 0.2, 1, true), Color(1, 1, 0, 1, true),
                                 Color(0.2, 0.4, 0.6, 1, true), Color(0.91, 0.11, 0.52, 1, true)};
    // The points include fractional coordinates and both corners of the canvas, 0,0 and 1023,767.
    const double xs[count] = {5, 6.5, 600, 601.7, 2.2, 1023, 0};
    const double ys[count] = {6, 6.4, 700, 700, 500.9, 767, 0};
    Point points[count];
    for (unsigned i = 0; i < count; ++i) points[i] = Point(xs[i], ys[i], 0);
    const Stroke dashed(Color(0.5, 1, 0.25, 0.75, true), 2.0, 0x0F0F);
    const Color& one = colors[3];
    struct Case {
        const char* name;
        std::function<void()> oneByOne, array;
    } cases[] = {
        {"filled, one colour", [&] { for (const Rectangle& r : rects) canvas().rect(r, one); },
         [&] { canvas().rect(count, rects, one); }},
        {"filled, a colour each", [&] { for (unsigned i = 0; i < count; ++i) canvas().rect(rects[i], colors[i]); },
         [&] { canvas().rect(count, rects, colors); }},
        {"filled, a range", [&] { for (unsigned i = 2; i < 6; ++i) canvas().rect(rects[i], colors[i]); },
         [&] {
             // The range 2..6 draws indices 2 to 5, matching the one-by-one loop, while the
             // reversed range that follows draws nothing at all.
             canvas().rect(2u, 6u, rects, colors);
             canvas().rect(6u, 2u, rects, colors);  // nothing when from is not below to
         }},
        {"outlined, one stroke", [&] { for (const Rectangle& r : rects) canvas().rect(r, dashed); },
         [&] { canvas().rect(static_cast<int>(count), rects, dashed); }},
        {"points, a colour each", [&] { for (unsigned i = 0; i < count; ++i) canvas().pix(xs[i], ys[i], opaque[i]); },
         [&] { canvas().pix(count, xs, ys, opaque); }},
        {"points, one colour", [&] { for (unsigned i = 0; i < count; ++i) canvas().pix(xs[i], ys[i], opaque[3]); },
         [&] { canvas().pix(count, xs, ys, opaque[3]); }},
        {"points given as points", [&] { for (unsigned i = 0; i < count; ++i) canvas().pix(points[i], opaque[i]); },
         [&] { canvas().pix(count, points, opaque); }},
    };
    // Every case runs once with colours rounded to bytes and once with colours passed on as given;
    // the canvas's own setter is put back once both have run.
    const Canvas::COLOR_SETTER setters[] = {DirectGetColor::setColor4ub, DirectGetColor::setColor4Through};
    const Canvas::COLOR_SETTER canvasSetter = canvas().colorSetter;
    GLfloat texels[8] = {};
    // The program's texture-coordinate array stays enabled throughout, so any array operation that
    // disables it or repoints it is caught.
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texels);
    for (const Canvas::COLOR_SETTER setter : setters) {
        canvas().colorSetter = setter;
        for (const bool rotated : {false, true}) {
            for (const Case& c : cases) {
                const std::string name = std::string(c.name) + (rotated ? ", rotated" : "") +
                                         (setter == DirectGetColor::setColor4ub ? ", in bytes" : ", as given");
                GLfloat colourAfter[2][4];
                std::vector<Rgba> pictures[2];
                // Way 0 draws the figures one by one and way 1 draws them with the array call.
                // Both start from the same clear and the same matrix, and each picture is stored
                // row by row for comparison.
                for (int way = 0; way < 2; ++way) {
                    canvas().clear(Color::black, Canvas::BACK);
                    glPushMatrix();
                    if (rotated) {
                        // The matrix rotates 30° about the canvas centre and then shifts, so the
                        // far corners of rects 2 and 3 have to be cut through the matrix rather
                        // than in canvas coordinates.
                        glTranslated(512, 384, 0);
                        glRotated(30, 0, 0, 1);
                        glTranslated(-300, -200, 0);
                    }
                    (way == 0 ? c.oneByOne : c.array)();
                    glPopMatrix();
                    glGetFloatv(GL_CURRENT_COLOR, colourAfter[way]);
                    const Pixels pixels = backBuffer();
                    for (int y = 0; y < pixels.height(); ++y)
                        for (int x = 0; x < pixels.width(); ++x) pictures[way].push_back(pixels.at(x, y));
                }
                // The back buffer now holds the array picture; it must not be empty and must match
                // the one-by-one picture pixel for pixel.
                EXPECT_GT(backBuffer().countNot(black), 0) << name;
                EXPECT_EQ(backBuffer().firstDifference(pictures[0]), "") << name;
                // The array call must leave the same current colour as the last single call
                // leaves.
                for (int i = 0; i < 4; ++i) EXPECT_EQ(colourAfter[1][i], colourAfter[0][i]) << name;
                // and gives the colour back with the attributes that a caller pushed around it
                const GLfloat before[4] = {0.25f, 0.5f, 0.75f, 1.0f};
                GLfloat popped[4];
                glColor4fv(before);
                // If the array call pushed and popped the attribute stack unevenly, glPopAttrib
                // would not restore the colour set just before it.
                glPushAttrib(GL_CURRENT_BIT);
                c.array();
                glPopAttrib();
                glGetFloatv(GL_CURRENT_COLOR, popped);
                for (int i = 0; i < 4; ++i) EXPECT_EQ(popped[i], before[i]) << name << ", popped";
                GLvoid* pointer = nullptr;
                glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &pointer);
                EXPECT_TRUE(glIsEnabled(GL_TEXTURE_COORD_ARRAY)) << name;
                EXPECT_EQ(pointer, static_cast<GLvoid*>(texels)) << name;
                EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY)) << name;
                EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY)) << name;
            }
        }
    }
    // The shared canvas gets its own colour setter back, so later tests draw as they would without
    // this test.
    canvas().colorSetter = canvasSetter;
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

TEST_F(CanvasPrimitives, OutlinedOvalsAndEllipseFigures) {
    Ellipse circle(41, -1, Point(300, 300, 0));  // a circle of diameter 41
    canvas().ellipse(circle, Stroke(whiteColor, 1.0, 0xFFFF));
    Pixels outline = backBuffer();
    EXPECT_TRUE(outline.at(300, 300).sameColour(black));  // hollow
    std::vector<int> box = outline.boundsNot(black);
    // A diameter of 41 centred on 300 spans 280..320, which the checks allow to be off by one
    // pixel.
    EXPECT_NEAR(box[0], 280, 1);
    EXPECT_NEAR(box[2], 320, 1);

    canvas().clear(Color::black, Canvas::BACK);
    canvas().ellipse(circle, whiteColor);
    EXPECT_TRUE(backBuffer().at(300, 300).sameColour(white));
    // An ellipse with a zero first size is rejected with an Exception instead of being drawn.
    EXPECT_THROW(canvas().ellipse(Ellipse(0, 5, Point(10, 10, 0)), whiteColor), Exception);
}

TEST_F(CanvasPrimitives, PolygonsAreFilledRelativeToTheirDatum) {
    Polygon square;
    square.append(0, 0, 0).append(10, 0, 0).append(10, 10, 0).append(0, 10, 0);
    square.setDatum(Point(50, 60, 0));
    canvas().polygon(square, whiteColor);
    // Vertices 0..10 placed at datum 50,60 fill columns 50..59 and rows 60..69, so the vertex at
    // 10 marks the edge and is not a filled pixel.
    EXPECT_EQ(backBuffer().boundsNot(black), (std::vector<int>{50, 60, 59, 69}));

    canvas().clear(Color::black, Canvas::BACK);
    Point points[] = {Point(200, 200, 0), Point(220, 200, 0), Point(220, 210, 0), Point(200, 210, 0)};
    canvas().polygon(points, 4u, Stroke(whiteColor, 1.0, 0xFFFF));
    Pixels outline = backBuffer();
    EXPECT_TRUE(outline.at(200, 200).sameColour(white));
    // The outline lights its corner pixels while the middle of the polygon stays black.
    EXPECT_TRUE(outline.at(210, 205).sameColour(black));

    canvas().clear(Color::black, Canvas::BACK);
    Polygon empty;
    // A polygon with no vertices draws nothing and does not throw.
    canvas().polygon(empty, whiteColor);
    EXPECT_EQ(backBuffer().countNot(black), 0);
}

TEST_F(CanvasPrimitives, ColoursRoundToBytesAndClamp) {
    struct Case {
        double value;
        uint8_t byte;
    } cases[] = {{0.0, 0}, {1.0, 255}, {0.5, 128}, {1.5 / 255, 2}, {2.5 / 255, 2}, {0.6 + 0.6, 255}, {-0.2, 0}};
    // The cases show 0.5 giving 128, both 1.5/255 and 2.5/255 giving 2, values above 1 clamping to
    // 255, and negative values clamping to 0.
    for (const Case& c : cases) EXPECT_EQ(DirectGetColor::round8bit(c.value), c.byte) << c.value;

    // The channel sums of 1.2 would be about 306 in bytes; they must clamp to 255 instead of
    // wrapping to a dark value.
    Color sum = Color(0.6, 0.6, 0.6, 1.0, true) + Color(0.6, 0.6, 0.6, 0.0, true);
    Rectangle r(1, 1);
    canvas().rect(r, sum);
    canvas().rect(Rectangle(1, 1).move_to(2, 0, 0), Color(0.5, 0.25, 1.5 / 255, 1.0, true));
    Pixels pixels = backBuffer();
    EXPECT_EQ(describe(pixels.at(0, 0)), describe(white));  // not wrapped to a dark colour
    EXPECT_EQ(describe(pixels.at(2, 0)), describe(Rgba{128, 64, 2, 255}));
}

TEST_F(CanvasPrimitives, ClearsEachSurfaceAndLeavesTheBackBufferCurrent) {
    const Color grey(0.5, 0.5, 0.5, 1.0, true);
    // The grey is read from the front buffer; the rectangle drawn next must still land in the back
    // buffer, showing that clearing the front did not change the draw target.
    canvas().clear(grey, Canvas::FRONT);
    Pixels front(1024, 768, true);
    EXPECT_EQ(describe(front.at(500, 500)), describe(Rgba{128, 128, 128, 255}));
    canvas().rect(Rectangle(1, 1), whiteColor);  // drawn into the back buffer again
    EXPECT_TRUE(backBuffer().at(0, 0).sameColour(white));

    // The value 3 names no surface, so nothing is cleared and the white pixel survives.
    canvas().clear(grey, static_cast<Canvas::TargetSurface>(3));  // no surface: nothing cleared
    EXPECT_TRUE(backBuffer().at(0, 0).sameColour(white));

    canvas().setClearColor(Color(0, 0, 1, 1, true));
    canvas().clear(Canvas::BACK);
    EXPECT_EQ(describe(backBuffer().at(7, 7)), describe(Rgba{0, 0, 255, 255}));
    // Clearing with an explicit colour must not replace the stored clear colour, which is why the
    // plain clear that follows gives blue again.
    Display::clear(Color(1, 0, 0, 1, true), Display::BACK);
    EXPECT_EQ(describe(backBuffer().at(7, 7)), describe(Rgba{255, 0, 0, 255}));
    Display::clear(Display::BACK);  // the clear colour is still blue
    EXPECT_EQ(describe(backBuffer().at(7, 7)), describe(Rgba{0, 0, 255, 255}));
    // Black is restored because the other tests expect cleared pixels to be black.
    canvas().setClearColor(Color::black);
}

TEST_F(CanvasPrimitives, GroupsClipAndMoveTheirMembers) {
    Rectangle member(10, 10);
    member.setColor(whiteColor);
    Group group;
    group.append(member);
    group.setDatum(Point(300, 100, 0));
    // Unclipped, the member would cover 300..309 by 100..109; the clip keeps only columns up to
    // 304.
    group.clip(Rectangle(200, 100, 304, 119));  // columns 200 to 304, rows 100 to 119
    canvas().figures(group);
    EXPECT_EQ(backBuffer().firstDifference(boxOf(300, 100, 304, 109, white)), "");

    canvas().clear(Color::black, Canvas::BACK);
    group.clip(false);
    // Without the clip, scale 2 makes the member 20 x 20, covering 300..319 by 100..119.
    group.scale = {2, 2, 1};
    canvas().figures(group);
    EXPECT_EQ(backBuffer().firstDifference(boxOf(300, 100, 319, 119, white)), "");
}

TEST_F(CanvasPrimitives, FrontEndDrawsOnTheDefaultCanvas) {
    ASSERT_EQ(Display::the_canvas, &canvas());
    Rectangle rects[2];
    rects[0].set(0, 0, 4, 4);
    rects[1].set(10, 0, 14, 4);
    Display::rect(2, rects, whiteColor);
    Display::rect(0, rects, Color(1, 0, 0, 1, true));  // a count of 0 draws nothing
    Pixels pixels = backBuffer();
    EXPECT_EQ(pixels.firstDifference(0, 0, 20, 10, [&](int x, int y) {
        return (y <= 4 && (x <= 4 || (x >= 10 && x <= 14))) ? white : black;
    }), "");
    EXPECT_EQ(Display::getWidth(), 1024);
    EXPECT_EQ(Display::getHeight(), 768);
    // The centre is (1024 - 1) / 2 = 511.5 and (768 - 1) / 2 = 383.5, the midpoint between the
    // first and last pixel.
    EXPECT_EQ(Display::getCenter().x, 511.5);
    EXPECT_EQ(Display::getCenter().y, 383.5);
}
