/*
 * Checks Rectangle's geometry and its drawing. A size gives inclusive edges: width 10 spans 0 to
 * 9. A non-positive size throws a SIZE ERROR Exception by value. The setters put the corners in
 * order, and the tests also cover centring, moving, resizing, inclusion and clipping. Drawing goes
 * to a RecordingDrawable, either given directly or installed as the default target through
 * PrimeTarget, whose destructor puts the old default back. That restore matters to the last test,
 * which needs the default target from before any canvas and catches its refusal as a thrown
 * pointer.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/graphic/PointerThrow.h"
#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Exception;
using Stimora::Point;
using Stimora::Rectangle;

namespace {

// Listed as left, top, right, bottom, the order the braced lists in the tests use.
struct Edges {
    double left, top, right, bottom;
};

// Exact comparison of doubles holds because every expected edge is a whole number or a half. The
// name tags each failure with its case.
void expectEdges(const Rectangle& r, Edges e, const std::string& name) {
    EXPECT_EQ(r.getLeft(), e.left) << name;
    EXPECT_EQ(r.getTop(), e.top) << name;
    EXPECT_EQ(r.getRight(), e.right) << name;
    EXPECT_EQ(r.getBottom(), e.bottom) << name;
}

}  // namespace

// Width and height come back as right minus left plus one (9 - 0 + 1 = 10). The centres are the
// midpoints of the edges: (0 + 9) / 2 = 4.5 and (0 + 4) / 2 = 2. The four-number form keeps the
// edges as given.
TEST(Rectangle, SizeGivesInclusiveEdges) {
    const Rectangle r(10, 5);
    expectEdges(r, {0, 0, 9, 4}, "10 x 5");
    EXPECT_EQ(r.getWidth(), 10);
    EXPECT_EQ(r.getHeight(), 5);
    EXPECT_EQ(r.getHcenter(), 4.5);
    EXPECT_EQ(r.getVcenter(), 2);
    expectEdges(Rectangle(1, 1), {0, 0, 0, 0}, "one pixel");
    expectEdges(Rectangle(2, 3, 12, 7), {2, 3, 12, 7}, "edges");
    EXPECT_TRUE(Rectangle(10, 5).color == Color::black);
}

// Each case is a captureless lambda, so it converts to a plain function pointer. The four-edge
// form refuses right equal to left, although Rectangle(1, 1) ends with such edges.
TEST(Rectangle, NonPositiveSizeIsRefused) {
    struct Case {
        const char* name;
        void (*make)();
    } cases[] = {
        {"zero width", [] { Rectangle(0, 5); }},
        {"negative height", [] { Rectangle(5, -1); }},
        {"right on left", [] { Rectangle(3, 3, 3, 9); }},
        {"bottom on top", [] { Rectangle(3, 3, 9, 3); }},
        {"right before left", [] { Rectangle(5, 0, 3, 9); }},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            // Reached only when make returns without throwing.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const Exception& error) {
            EXPECT_EQ(error.thrower, &typeid(Rectangle)) << c.name;
            EXPECT_EQ(error.kind, "SIZE ERROR") << c.name;
            EXPECT_EQ(error.message, "Width and Height must be defined as positive value.") << c.name;
        }
    }
}

// set(9, 4, 0, 0) reorders reversed corners into left 0, right 9.
TEST(Rectangle, SettersOrderTheCorners) {
    Rectangle r;
    expectEdges(r.set(9, 4, 0, 0), {0, 0, 9, 4}, "reversed corners");
    expectEdges(r.set(Point(3, 8, 0), Point(-2, 1, 0)), {-2, 1, 3, 8}, "points");
    expectEdges(r.set(4, 3), {0, 0, 3, 2}, "size");
    // Unlike the constructor, set(w, h) does not refuse zero: right becomes 0 - 1 = -1.
    expectEdges(r.set(0, 0), {0, 0, -1, -1}, "size without check");

    Rectangle coloured(10, 10);
    coloured.setColor(Color::red);
    Rectangle other(5, 5);
    other.set(20, 30, 10, 40);
    // Copies the other rectangle's edges but keeps this one's red colour.
    coloured.set(other);
    expectEdges(coloured, {10, 30, 20, 40}, "from another");
    EXPECT_TRUE(coloured.color == Color::red) << "the colour stays";
}

// Centring places the midpoint of the edges. For width 10 the half-span is 4.5, so the edges
// become 95.5 and 104.5. For Rectangle(2, 2, 12, 22) the centre is (7, 12), and a 4 x 4 rectangle
// (half-span 1.5) spans 5.5 to 8.5 and 10.5 to 13.5. The z given to shift leaves the edges
// unchanged.
TEST(Rectangle, CentringAndMoving) {
    Rectangle r(10, 10);
    expectEdges(r.centering(100, 100, 0), {95.5, 95.5, 104.5, 104.5}, "centred, even size");
    expectEdges(r.move_to(100, 100, 0), {100, 100, 109, 109}, "moved");
    expectEdges(Rectangle(5, 3).centering(Point(10, 10, 7)), {8, 9, 12, 11}, "centred, odd size");
    expectEdges(Rectangle(4, 4).centering(Rectangle(2, 2, 12, 22)), {5.5, 10.5, 8.5, 13.5}, "on a figure");
    RecordingDrawable target;
    target.center = Point(511.5, 383.5, 0);
    expectEdges(Rectangle(2, 2).centering(target), {511, 383, 512, 384}, "on a target");
    expectEdges(Rectangle(10, 10).shift(-5, 3, 99), {-5, 3, 4, 12}, "shifted");
}

// Reading then setting the datum is not a round trip. Here the centre (24.5, 21.5) becomes the
// top-left corner, so the rectangle moves by half its span: 24.5 + 9 = 33.5 and 21.5 + 3 = 24.5.
TEST(Rectangle, DatumIsReadAsTheCentreButSetAsTheCorner) {
    Rectangle r(10, 4);
    r.move_to(20, 20, 0);
    const Point datum = r.getDatum();
    EXPECT_EQ(datum.x, 24.5);
    EXPECT_EQ(datum.y, 21.5);
    EXPECT_EQ(datum.z, 0);
    expectEdges(r.setDatum(datum), {24.5, 21.5, 33.5, 24.5}, "setDatum places the top-left corner");
}

TEST(Rectangle, ResizeKeepsTheCentre) {
    Rectangle r(10, 10);
    r.centering(50, 50, 0);
    r.resize(20, 7);
    EXPECT_EQ(r.getHcenter(), 50);
    EXPECT_EQ(r.getVcenter(), 50);
    EXPECT_EQ(r.getWidth(), 20);
    EXPECT_EQ(r.getHeight(), 7);
}

// Both edges count as inside: 9 is in but 9.5 is out. A NaN coordinate is always outside. The
// rectangle overload asks for full containment, so a right edge of 10 past 9 fails.
TEST(Rectangle, IncludeCountsBothEdges) {
    const Rectangle r(10, 5);
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{0, 0, true},  {9, 4, true},    {4.5, 2, true},  {9.5, 4, false},
                 {-0.1, 0, false}, {0, 4.01, false}, {notANumber, 1, false}, {1, notANumber, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.include(c.x, c.y), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(r.include(Point(c.x, c.y, 0)), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(r.include(Rectangle(0, 0, 9, 4)));
    EXPECT_TRUE(r.include(Rectangle(2, 1, 3, 2)));
    EXPECT_FALSE(r.include(Rectangle(2, 1, 10, 2)));
}

// The apart case matches taking the larger left and top and the smaller right and bottom, then
// ordering them. Left 20 and right 9 become 9 to 20; top 30 and bottom 9 become 9 to 30.
TEST(Rectangle, ClipIntersects) {
    Rectangle r(0, 0, 9, 9);
    r.clip(Rectangle(5, 5, 20, 20));
    expectEdges(r, {5, 5, 9, 9}, "overlapping");
    Rectangle apart(0, 0, 9, 9);
    apart.clip(Rectangle(20, 30, 40, 50));
    expectEdges(apart, {9, 9, 20, 30}, "apart: the band between the two");
}

// The rectangle's own red is used only by the colourless overload; an explicit colour replaces it
// for that call alone. Every call records the rectangle itself, and a target given explicitly
// leaves the default untouched.
TEST(Rectangle, DrawsOnTheTargetItIsGiven) {
    RecordingDrawable target, other;
    const PrimeTarget prime(other);
    Rectangle r(10, 10);
    r.setColor(Color::red);
    r.draw(target).draw(Color::blue, target).draw(Stimora::Stroke::hair_line, target);
    ASSERT_EQ(target.operations(), (std::vector<std::string>{"rect", "rect", "rect outline"}));
    EXPECT_TRUE(target.calls[0].color == Color::red);
    EXPECT_TRUE(target.calls[1].color == Color::blue);
    EXPECT_EQ(target.calls[2].strokeWidth, 1.0);
    for (const DrawCall& call : target.calls) EXPECT_EQ(call.figure, &r);
    EXPECT_TRUE(other.calls.empty());

    // The forms without a target reach Drawable::prime, which is other while prime lives.
    r.draw().draw(Color::green);
    ASSERT_EQ(other.operations(), (std::vector<std::string>{"rect", "rect"}));
    EXPECT_TRUE(other.calls[0].color == Color::red);
    EXPECT_TRUE(other.calls[1].color == Color::green);
}

// Depends on PrimeTarget in the previous test having restored the default target.
TEST(Rectangle, DrawingBeforeAnyCanvasIsRefused) {
    EXPECT_EQ(messageThrownAsPointer([] { Rectangle(10, 10).draw(); }),
              "Canvas-dependent function was called before the instantiation of Canvas.");
}
