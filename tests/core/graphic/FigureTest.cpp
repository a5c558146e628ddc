/*
 * Checks the positioning every Figure offers, the membership and clipping state of a Group, and
 * the Drawable that stands as prime before any canvas exists. Figures are moved through references
 * to different base classes to show that the result is the same whichever base is used. A Probe
 * figure records its own destruction, to show what a group deletes. A RecordingDrawable serves as
 * the target and lists the operations drawn on it. Canvas-dependent calls made while the dummy is
 * prime are expected to throw one fixed message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "core/graphic/PointerThrow.h"
#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Drawable;
using Stimora::Figure;
using Stimora::FigureDatum;
using Stimora::Group;
using Stimora::Point;
using Stimora::Rectangle;

namespace {

// A figure that says when it is destroyed, to show that a group never deletes its members.
class Probe : public FigureDatum {
public:
    // The flag is held by reference, so the caller's bool must outlive the probe.
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }
    // Exactly one pix at the datum, so a recording target lists one operation per draw.
    Probe& draw(Drawable& target) override {
        target.pix(datum.x, datum.y, Color::white);
        return *this;
    }

private:
    bool& destroyed_;
};

// Returns a copy of the member pointers, so each comparison sees the list as it stood at that
// moment.
std::vector<Figure*> membersOf(const Group& g) { return g.members; }

}  // namespace

TEST(FigureDatum, PlacingShiftingAndCentring) {
    bool destroyed = false;
    Probe figure(destroyed);
    Figure& asFigure = figure;
    asFigure.setDatum(Point(10, 10, 0));
    // shift adds the step to the datum: (10, 10) becomes (11, 12).
    asFigure.shift(1, 2, 0);
    EXPECT_EQ(figure.datum.x, 11);
    EXPECT_EQ(figure.datum.y, 12);
    asFigure.centering(3, 4, 5);
    EXPECT_EQ(figure.getDatum().z, 5);
    // Centring on a rectangle puts the datum at its centre, (2 + 12) / 2 = 7 and (2 + 22) / 2 =
    // 12. It also sets z back to 0 from the 5 given before.
    asFigure.centering(Rectangle(2, 2, 12, 22));
    EXPECT_EQ(figure.datum.x, 7);
    EXPECT_EQ(figure.datum.y, 12);
    EXPECT_EQ(figure.datum.z, 0);
}

TEST(Figure, ShiftMovesByTheStepThroughAnyReference) {
    // Each shifts a figure of 10 × 10 at the origin by (1, 2) and answers its edges.
    const std::vector<std::pair<const char*, std::function<Rectangle()>>> cases = {
        {"a rectangle as a figure", [] {
             // Rectangle(10, 10) spans 0 … 9 on each axis, so after the shift its right is 9 + 1 =
             // 10 and its bottom 9 + 2 = 11.
             Rectangle r(10, 10);
             static_cast<Figure&>(r).shift(1, 2, 0);
             return r;
         }},
        {"a rectangle as a shape", [] {
             Rectangle r(10, 10);
             static_cast<Stimora::Shape&>(r).shift(1, 2, 0);
             return r;
         }},
        {"a coloured rectangle as a figure", [] {
             Stimora::Shape::Colored<Rectangle> r(10, 10);
             static_cast<Figure&>(r).shift(1, 2, 0);
             // The coloured rectangle is cast back to its Rectangle part so its edges can be read.
             return static_cast<Rectangle>(r);
         }},
        {"an image as a figure", [] {
             Stimora::Image image(10, 10, Stimora::Image::RGB, Stimora::Image::BYTE);
             static_cast<Figure&>(image).shift(1, 2, 0);
             // An image is placed by its area rectangle, so the lambda returns that.
             return image.area;
         }},
    };
    for (const auto& c : cases) {
        const Rectangle edges = c.second();
        EXPECT_EQ(edges.left, 1) << c.first;
        EXPECT_EQ(edges.top, 2) << c.first;
        EXPECT_EQ(edges.right, 10) << c.first;
        EXPECT_EQ(edges.bottom, 11) << c.first;
    }
}

TEST(Positions, ThePrimeTargetsCentreAndAFiguresDatum) {
    // With the dummy as prime there is no centre to give.
    EXPECT_EQ(messageThrownAsPointer([] { Stimora::primeCenter(); }),
              "Canvas-dependent function was called before the instantiation of Canvas.");
    RecordingDrawable target;
    target.center = Point(512, 383.5, 0);
    // Once prime is made from the recording target, primeCenter answers that target's centre,
    // fraction included.
    const PrimeTarget prime(target);
    const Point centre = Stimora::primeCenter();
    EXPECT_EQ(centre.x, 512);
    EXPECT_EQ(centre.y, 383.5);

    const Rectangle rectangle(10, 20, 19, 24);
    // The datum of Rectangle(10, 20, 19, 24) is ((10 + 19) / 2, (20 + 24) / 2) = (14.5, 22).
    const Point datum = Stimora::datumOf(rectangle);
    EXPECT_EQ(datum.x, 14.5) << "a rectangle's datum is its centre";
    EXPECT_EQ(datum.y, 22);
    EXPECT_EQ(datum.z, 0);
}

TEST(Group, StartsUnclippedAndUntransformed) {
    const Group g;
    // clip_mode 0 means no clipping; the transform starts as no rotation about the z axis (0, 0,
    // 1) with unit scale.
    EXPECT_EQ(g.clip_mode, 0);
    EXPECT_EQ(g.clip_image, nullptr);
    EXPECT_TRUE(g.members.empty());
    EXPECT_EQ(g.rotation, 0);
    EXPECT_EQ(g.axis.x, 0);
    EXPECT_EQ(g.axis.y, 0);
    EXPECT_EQ(g.axis.z, 1);
    EXPECT_EQ(g.scale.x, 1);
    EXPECT_EQ(g.scale.y, 1);
    EXPECT_EQ(g.scale.z, 1);
    EXPECT_EQ(g.getDatum().x, 0);
}

TEST(Group, MembershipKeepsOrderAndRepeats) {
    Group g;
    Rectangle a(1, 1), b(2, 2), c(3, 3);
    // append takes a reference or a pointer and returns the group, and adding the same figure
    // twice keeps both entries.
    g.append(a).append(&b).append(a);
    // appendTo adds from the figure's side, at the end, as append does.
    c.appendTo(g);
    EXPECT_EQ(membersOf(g), (std::vector<Figure*>{&a, &b, &a, &c}));
    g.remove(0);
    EXPECT_EQ(membersOf(g), (std::vector<Figure*>{&b, &a, &c}));
    // With three members, indices -1 and 3 lie outside the list, and remove ignores them without
    // throwing.
    g.remove(-1).remove(3);
    EXPECT_EQ(membersOf(g), (std::vector<Figure*>{&b, &a, &c})) << "outside the list: nothing";
    g.replace(2, &b);
    EXPECT_EQ(membersOf(g), (std::vector<Figure*>{&b, &a, &b}));
    // replace, by contrast, throws std::out_of_range outside the list and leaves the list
    // unchanged.
    EXPECT_THROW(g.replace(3, &c), std::out_of_range);
    EXPECT_THROW(g.replace(-1, &c), std::out_of_range);
    EXPECT_EQ(membersOf(g), (std::vector<Figure*>{&b, &a, &b}));
}

TEST(Group, OwnsNeitherItsMembers) {
    bool destroyed = false;
    Probe* member = new Probe(destroyed);
    Group* g = new Group;
    g->append(member).append(member);
    // Deleting the group, which listed the probe twice, does not delete the probe: it stays alive
    // and can still draw.
    delete g;
    EXPECT_FALSE(destroyed);
    RecordingDrawable target;
    member->draw(target);
    EXPECT_EQ(target.operations(), std::vector<std::string>{"pix"});
    delete member;
    EXPECT_TRUE(destroyed);
}

TEST(Group, ClipsToACopyOfTheArea) {
    Group g;
    Rectangle area(200, 100, 249, 119);
    g.clip(area);
    // Changing the rectangle afterwards leaves the group's clip_area as it was: 200 … 249 gives
    // width 50, and 100 … 119 gives height 20.
    area.set(0, 0, 1, 1);
    EXPECT_EQ(g.clip_mode, 1);
    EXPECT_EQ(g.clip_area.top, 100);
    EXPECT_EQ(g.clip_area.left, 200);
    EXPECT_EQ(g.clip_area.width, 50);
    EXPECT_EQ(g.clip_area.height, 20);
    g.clip(true);
    EXPECT_EQ(g.clip_mode, 0) << "clip(true) turns clipping off";
    // Clipping to an image sets mode 3 even when the pointer is null.
    g.clip(static_cast<Stimora::Image*>(nullptr));
    EXPECT_EQ(g.clip_mode, 3);
    g.clip(false);
    EXPECT_EQ(g.clip_mode, 0);
}

TEST(Group, IsDrawnByItsTarget) {
    Group g;
    RecordingDrawable target;
    // A group draws by handing itself to the target's figures operation, which records one call
    // carrying the group's address.
    g.draw(target);
    ASSERT_EQ(target.operations(), std::vector<std::string>{"figures"});
    EXPECT_EQ(target.calls[0].figure, &g);
}

TEST(Drawable, BeforeAnyCanvasThePrimeIsTheDummy) {
    EXPECT_NE(Drawable::dummy, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    EXPECT_TRUE(Drawable::billboard.members.empty());
    // The dummy is not a canvas, and billboard starts with no members.
    EXPECT_FALSE(Drawable::primeIsCanvas());
    RecordingDrawable target;
    const PrimeTarget prime(target);
    // Making a non-canvas target the prime keeps primeIsCanvas false.
    EXPECT_FALSE(Drawable::primeIsCanvas()) << "a target that is not a canvas";
}

TEST(DrawableDummy, RefusesEveryOperation) {
    Stimora::DrawableDummy dummy;
    Stimora::Line line;
    Rectangle rect(2, 2);
    Stimora::Ellipse ellipse;
    Stimora::Polygon polygon;
    Group group;
    const Stimora::Stroke stroke;
    const Stimora::Image image;
    Stimora::Letters letters;
    // The arguments are built outside the lambdas, so that in each lambda only the dummy's call
    // can throw.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"getWidth", [&] { dummy.getWidth(); }},
        {"getHeight", [&] { dummy.getHeight(); }},
        {"getCenter", [&] { dummy.getCenter(); }},
        {"clear", [&] { dummy.clear(Color::black); }},
        {"pix", [&] { dummy.pix(1, 2, Color::white); }},
        {"line", [&] { dummy.line(line, Color::white); }},
        {"line outline", [&] { dummy.line(line, stroke); }},
        {"rect", [&] { dummy.rect(rect, Color::white); }},
        {"rect outline", [&] { dummy.rect(rect, stroke); }},
        {"ellipse", [&] { dummy.ellipse(ellipse, Color::white); }},
        {"ellipse outline", [&] { dummy.ellipse(ellipse, stroke); }},
        {"polygon", [&] { dummy.polygon(polygon); }},
        {"polygon coloured", [&] { dummy.polygon(polygon, Color::white); }},
        {"polygon outline", [&] { dummy.polygon(polygon, stroke); }},
        {"figures", [&] { dummy.figures(group); }},
        {"figures coloured", [&] { dummy.figures(group, Color::white); }},
        {"image", [&] { dummy.image(image); }},
        {"image at", [&] { dummy.image(image, 1, 2); }},
        {"image blended", [&] { dummy.image(image, 0.5); }},
        {"letters", [&] { dummy.letters(letters, Color::white); }},
    };
    for (const auto& operation : operations)
        EXPECT_EQ(messageThrownAsPointer(operation.second),
                  "Canvas-dependent function was called before the instantiation of Canvas.")
            << operation.first;
}

TEST(DrawableDummy, FiguresDrawnOnThePrimeAreRefused) {
    Group g;
    Stimora::Line line;
    for (Figure* figure : std::vector<Figure*>{&g, &line})
        EXPECT_EQ(messageThrownAsPointer([&] { figure->draw(*Drawable::prime); }),
                  "Canvas-dependent function was called before the instantiation of Canvas.");
}
