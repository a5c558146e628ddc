#include <functional>
#include <string>

#include "CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Rgba red{255, 0, 0, 255};

Rectangle box(double left, double top, double right, double bottom) {
    Rectangle r;
    r.set(left, top, right, bottom);
    return r;
}

void fillCanvas(const Color& color) { Display::the_canvas->rect(box(0, 0, 1023, 767), color); }

// A 10 × 10 block of its own colour in every pixel, drawn at half opacity over red: its pixels
// hold a destination alpha below 1, which a blended copy would show.
void drawSourceBlock(int left, int top) {
    Image block(10, 10, Image::RGBA, Image::BYTE);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) block.pixDirectFn(block, x, y, Color(x / 10.0, y / 10.0, 0.5, 0.5, true));
    Display::the_canvas->image(block, left, top);
}

}  // namespace

using CanvasCopy = CanvasSuite;

// The block lands with its bottom-left pixel on the target's bottom-left corner, as it was,
// also where the target reaches past an edge of the canvas.
TEST_F(CanvasCopy, ABlockLandsOnTheTargetsBottomLeftCornerUnblended) {
    struct Case {
        const char* name;
        int left, bottom;
    } cases[] = {
        {"inside", 100, 109},       {"past the left edge", -4, 200},   {"past the top edge", 300, 5},
        {"past the right edge", 1019, 400}, {"past the bottom edge", 600, 770}, {"past the bottom-left corner", -3, 769},
    };
    for (const Case& c : cases) {
        fillCanvas(Color(1, 0, 0, 1, true));
        drawSourceBlock(0, 0);
        Pixels before = backBuffer();
        canvas().copy(box(0, 0, 9, 9), box(c.left, c.bottom - 30, c.left + 40, c.bottom), false, Color::black);
        const int top = c.bottom - 9;
        EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) {
            const bool inTarget = x >= c.left && x < c.left + 10 && y >= top && y <= c.bottom;
            return inTarget ? before.at(x - c.left, y - top) : before.at(x, y);
        }), "") << c.name;
    }
}

TEST_F(CanvasCopy, TheSourceIsFilledAfterwardsWhenAsked) {
    fillCanvas(Color(1, 0, 0, 1, true));
    drawSourceBlock(20, 30);
    Pixels before = backBuffer();
    Display::copy(box(20, 30, 29, 39), box(200, 0, 209, 79), true, Color(0, 0, 1, 1, true));
    EXPECT_EQ(backBuffer().firstDifference(0, 0, 300, 100, [&](int x, int y) {
        if (x >= 20 && x <= 29 && y >= 30 && y <= 39) return Rgba{0, 0, 255, 255};
        if (x >= 200 && x <= 209 && y >= 70 && y <= 79) return before.at(x - 180, y - 40);
        return before.at(x, y);
    }), "");
}

using CanvasReadBack = CanvasSuite;

// A grey image receives the red channel of the picture, not the sum of the three.
TEST_F(CanvasReadBack, AGreyImageReceivesTheRedChannel) {
    canvas().rect(box(0, 0, 9, 4), Color(128 / 255.0, 128 / 255.0, 128 / 255.0, 1, true));
    canvas().rect(box(0, 5, 9, 9), Color(200 / 255.0, 50 / 255.0, 10 / 255.0, 1, true));
    for (Image::PixelComponentsPrecision prec : {Image::BYTE, Image::FLOAT}) {
        Image grey(10, 10, Image::GRAY, prec);
        canvas().to(grey, box(0, 0, 9, 9));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_NEAR(grey.getPix(x, y).r, (y < 5 ? 128 : 200) / 255.0, 1e-6)
                    << x << ", " << y << (prec == Image::BYTE ? " bytes" : " floats");
    }
}

using CanvasProgressBar = CanvasSuite;

// The bar fills left + trunc(width × ratio) columns of its area and never leaves it.
TEST_F(CanvasProgressBar, TheBarFillsItsShareOfTheAreaOnTheFrontBuffer) {
    struct Case {
        const char* name;
        double ratio;
        int lastFilled;  // -1: none
    } cases[] = {{"ratio 0", 0, -1}, {"ratio 0.5", 0.5, 51}, {"ratio 1", 1, 101}, {"ratio 2", 2, 101}};
    const Rgba blue{0, 0, 255, 255}, background{64, 64, 64, 255};
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::FRONT);
        canvas().initCounters();  // the default area, colours and background
        Display::progressbar(c.ratio);
        EXPECT_EQ(Pixels(1024, 768, true).firstDifference(0, 0, 120, 20, [&](int x, int y) {
            if (x > 101 || y > 11) return black;
            return x <= c.lastFilled ? blue : background;
        }), "") << c.name;
    }
    canvas().clear(Color::black, Canvas::FRONT);
    Display::setProgressBar(10, 20, 59, 29, Color(0, 1, 0, 1, true), Color(1, 1, 1, 1, true));
    canvas().progressbar(1);
    EXPECT_EQ(Pixels(1024, 768, true).firstDifference(0, 0, 100, 40, [](int x, int y) {
        return x >= 10 && x <= 59 && y >= 20 && y <= 29 ? Rgba{0, 255, 0, 255} : black;
    }), "");
    canvas().initCounters();
}

namespace {

// A member that ends the group's drawing half-way.
class Throwing : public virtual Figure {
public:
    Point getDatum() const override { return Point(0, 0, 0); }
    Throwing& setDatum(const Point&) override { return *this; }
    Throwing& centering(const Point&) override { return *this; }
    Throwing& draw(Drawable&) override { throw Exception("a member that cannot be drawn"); }
};

// A half-white square over black at the origin: grey 128 where the canvas's own blending and
// transform are in force.
std::string halfWhiteSquareAtTheOrigin() {
    Display::the_canvas->clear(Color::black, Canvas::BACK);
    Display::the_canvas->rect(box(0, 0, 9, 9), Color(1, 1, 1, 0.5, true));
    return Pixels(1024, 768).firstDifference(0, 0, 200, 200, [](int x, int y) {
        return x <= 9 && y <= 9 ? Rgba{128, 128, 128, 255} : black;
    });
}

}  // namespace

using CanvasStateRestored = CanvasSuite;

// A drawing that throws half-way still gives back the transform, the clip and the blending it
// changed.
TEST_F(CanvasStateRestored, AfterAGroupWhoseMemberThrows) {
    Image mask(20, 20, Image::RGBA, Image::BYTE);
    Throwing member;
    for (int clipMode : {Group::CLIP_TO_AREA, Group::CLIP_TO_IMAGE}) {
        Group group;
        group.setDatum(Point(100, 100, 0));
        group.append(member);
        if (clipMode == Group::CLIP_TO_AREA) group.clip(Rectangle(50, 60, 150, 160));
        if (clipMode == Group::CLIP_TO_IMAGE) group.clip(&mask);
        EXPECT_THROW(canvas().figures(group), Exception);
        EXPECT_EQ(halfWhiteSquareAtTheOrigin(), "") << (clipMode == Group::CLIP_TO_AREA ? "clipped" : "masked");
    }
}

TEST_F(CanvasStateRestored, AfterAnOpacityBlendOfAnImageThatCannotBeDrawn) {
    Image empty;
    EXPECT_THROW(canvas().image(empty, 0.5), Exception);
    EXPECT_EQ(halfWhiteSquareAtTheOrigin(), "");
}
