/*
 * Checks which RecordingDrawable operation each figure's draw overloads reach, and with what
 * colour, for Line, Ellipse, Polygon and Shape::Colored. It also checks how each figure's datum
 * follows setDatum and centering. Colored<Rectangle> is shown drawing its fill before its outline,
 * and skipping either when it is invisible: a fill with zero alpha or a stroke with zero width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Ellipse;
using Stimora::Line;
using Stimora::Point;
using Stimora::Polygon;
using Stimora::Rectangle;
using Stimora::Shape;
using Stimora::Stroke;

namespace {

void expectPoint(const Point& p, double x, double y, double z, const std::string& name) {
    EXPECT_EQ(p.x, x) << name;
    EXPECT_EQ(p.y, y) << name;
    EXPECT_EQ(p.z, z) << name;
}

typedef std::vector<std::string> Operations;

}  // namespace

// The datum is the start point. setDatum and centering move only the start, so the end stays at
// (30, 40) and the line changes shape rather than translating.
TEST(Line, PlacingMovesTheStartOnly) {
    Line line(1, 2, 30, 40);
    expectPoint(line.getDatum(), 1, 2, 0, "start");
    expectPoint(line.getEnd(), 30, 40, 0, "end");
    line.setDatum(Point(5, 6, 7));
    expectPoint(line.getDatum(), 5, 6, 7, "placed");
    line.centering(8, 9, 0);
    expectPoint(line.getDatum(), 8, 9, 0, "centred");
    expectPoint(line.getEnd(), 30, 40, 0, "end stays");
    line.set(Point(1, 1, 1), Point(2, 2, 2));
    expectPoint(line.getEnd(), 2, 2, 2, "set from points");
}

// A line given no colour draws in white, and the stroke overload records the same line object.
TEST(Line, DrawsWhiteWithoutAColour) {
    RecordingDrawable target;
    Line line;
    line.draw(target).draw(Color::red, target).draw(Stroke::hair_line, target);
    ASSERT_EQ(target.operations(), (Operations{"line", "line", "line outline"}));
    EXPECT_TRUE(target.calls[0].color == Color::white);
    EXPECT_TRUE(target.calls[1].color == Color::red);
    EXPECT_EQ(target.calls[2].figure, &line);
}

// Only a negative vertical diameter copies the horizontal one; zero is kept.
TEST(Ellipse, NegativeVerticalDiameterMakesACircle) {
    const Ellipse circle(30, -1, Point(5, 6, 0));
    EXPECT_EQ(circle.xdiameter, 30);
    EXPECT_EQ(circle.ydiameter, 30);
    expectPoint(circle.getDatum(), 5, 6, 0, "centre");
    const Ellipse flat(30, 0, Point());
    EXPECT_EQ(flat.ydiameter, 0);
}

// The diameters are the rectangle's width and height (10 and 5), and the datum is its centre (4.5,
// 2). centering sets the datum to the point directly.
TEST(Ellipse, InscribedInARectangle) {
    Ellipse e(Rectangle(10, 5));
    EXPECT_EQ(e.xdiameter, 10);
    EXPECT_EQ(e.ydiameter, 5);
    expectPoint(e.getDatum(), 4.5, 2, 0, "centre of the rectangle");
    expectPoint(e.centering(Point(1, 2, 3)).getDatum(), 1, 2, 3, "centred");
    RecordingDrawable target;
    e.draw(target).draw(Color::blue, target).draw(Stroke(), target);
    ASSERT_EQ(target.operations(), (Operations{"ellipse", "ellipse", "ellipse outline"}));
    EXPECT_TRUE(target.calls[0].color == Color::white);
}

// append chains and takes either a Point or three coordinates.
TEST(Polygon, VerticesInOrderAndNoColourOfItsOwn) {
    Polygon p;
    EXPECT_TRUE(p.empty());
    p.append(Point(1, 2, 0)).append(3, 4, 5);
    EXPECT_FALSE(p.empty());
    ASSERT_EQ(p.vertices.size(), 2u);
    expectPoint(p.vertices[1], 3, 4, 5, "second vertex");
    RecordingDrawable target;
    p.draw(target).draw(Color::red, target).draw(Stroke(), target);
    ASSERT_EQ(target.operations(), (Operations{"polygon", "polygon", "polygon outline"}));
    EXPECT_TRUE(target.calls[0].color == Color::null_color) << "the colourless overload";
    EXPECT_TRUE(target.calls[1].color == Color::red);
}

// The fill is drawn only when its alpha is non-zero, and the outline only when the stroke's width
// is non-zero. A white stroke of width 0 is skipped, and so is a red fill with alpha 0.
TEST(ColoredShape, DrawsItsFillThenItsOutline) {
    struct Case {
        const char* name;
        Color fill;
        Stroke stroke;
        Operations drawn;
    } cases[] = {
        {"defaults", Color::null_color, Stroke::null_line, {}},
        {"fill only", Color(1, 0, 0, 0.5), Stroke(Color::white, 0.0, 0xFFFF), {"rect"}},
        {"outline only", Color(1, 0, 0, 0), Stroke::hair_line, {"rect outline"}},
        {"both", Color::red, Stroke::hair_line, {"rect", "rect outline"}},
    };
    for (const Case& c : cases) {
        Shape::Colored<Rectangle> shape(10, 20);
        EXPECT_EQ(shape.getWidth(), 10);
        EXPECT_EQ(shape.getHeight(), 20);
        // Leaves the defaults case as constructed.
        if (c.fill.getA() != 0.0 || c.stroke.width != 0.0) {
            shape.fill = c.fill;
            shape.stroke = c.stroke;
        }
        RecordingDrawable target;
        // Calling through a Figure reference reaches the shape's own choice of fill and outline
        // through Figure's draw.
        Stimora::Figure& figure = shape;
        figure.draw(target);
        EXPECT_EQ(target.operations(), c.drawn) << c.name;
        if (!target.calls.empty()) {
            // The first call carries the fill when the fill was drawn, otherwise the stroke
            // colour.
            EXPECT_TRUE(target.calls[0].color == (c.fill.getA() != 0 ? c.fill : c.stroke.color)) << c.name;
        }
    }
}

// With this fill and a stroke width of 0, a fresh shape draws nothing.
TEST(ColoredShape, StartsTransparentWithNoOutline) {
    const Shape::Colored<Rectangle> shape(3, 4);
    EXPECT_TRUE(shape.fill == Color::null_color);
    EXPECT_EQ(shape.stroke.width, 0.0);
}

// The explicit colour and stroke overloads draw once each, with blue rather than the red fill, as
// a plain Rectangle would.
TEST(ColoredShape, ColourAndStrokeFormsAreTheShapes) {
    Shape::Colored<Rectangle> shape(3, 4);
    shape.fill = Color::red;
    RecordingDrawable target;
    shape.draw(Color::blue, target).draw(Stroke::hair_line, target);
    ASSERT_EQ(target.operations(), (Operations{"rect", "rect outline"}));
    EXPECT_TRUE(target.calls[0].color == Color::blue);
}
