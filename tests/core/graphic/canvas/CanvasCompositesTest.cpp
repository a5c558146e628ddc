#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "CanvasFixture.h"
#include "core/graphic/OpenGL.h"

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

// Areas given in numbers no pixel has: the canvas refuses them before anything is drawn, read or
// cleared, and leaves no GL error behind.
TEST_F(CanvasCopy, AreasBeyondIntOrNoNumberAreRefusedAndNothingChanges) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* name;
        Rectangle source, target;
    } cases[] = {
        {"target at no number", box(0, 0, 9, 9), box(nan, 100, nan, 109)},
        {"target at infinity", box(0, 0, 9, 9), box(inf, 100, inf, 109)},
        {"target at 1e300", box(0, 0, 9, 9), box(1e300, 1e300, 1e300, 1e300)},
        {"target reaching 3e9", box(0, 0, 9, 9), box(100, 100, 3e9, 109)},
        {"source of no size", box(0, 0, nan, 9), box(100, 100, 109, 109)},
        {"source at minus infinity", box(-inf, 0, 9, 9), box(100, 100, 109, 109)},
    };
    fillCanvas(Color(1, 0, 0, 1, true));
    drawSourceBlock(0, 0);
    const Pixels before = backBuffer();
    for (const Case& c : cases) {
        EXPECT_THROW(canvas().copy(c.source, c.target, true, Color::black), Exception) << c.name;
        EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return before.at(x, y); }), "") << c.name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
    }
}

TEST_F(CanvasReadBack, ASourceBeyondIntOrNoNumberIsRefused) {
    for (const Rectangle& source : {box(std::nan(""), 0, 3, 3), box(0, 0, 3, HUGE_VAL), box(-3e9, 0, 3, 3)}) {
        Image image(4, 4, Image::RGB, Image::BYTE);
        EXPECT_THROW(canvas().to(image, source), Exception) << source.getLeft() << ", " << source.getBottom();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// A block centred on the corner of a white quarter reads as many white rows as white columns:
// both axes take the block's top-left pixel by one rule.
TEST_F(CanvasReadBack, ABlockCentredOnASymmetricCornerReadsItSymmetrically) {
    canvas().rect(box(512, 384, 1023, 767), Color(1, 1, 1, 1, true));
    for (const Point& centre : {Point(511.5, 383.5, 0), Point(511, 383, 0), Point(511.25, 383.25, 0)}) {
        Image image(7, 7, Image::RGB, Image::BYTE);
        Rectangle source(7, 7);
        source.centering(centre);
        canvas().to(image, source);
        std::set<int> whiteRows, whiteColumns;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                if (image.getPix(x, y).r > 0.5) whiteRows.insert(y), whiteColumns.insert(x);
        EXPECT_EQ(whiteRows.size(), whiteColumns.size()) << "centred at " << centre.x << ", " << centre.y;
        EXPECT_FALSE(whiteRows.empty()) << "centred at " << centre.x << ", " << centre.y;
    }
}

using CanvasGroupClip = CanvasSuite;

// A clip area is cut to the canvas, however far it reaches: the member, which fills the canvas,
// shows in the part of the area on the canvas. An area with an edge that is no number shows none
// of it.
TEST_F(CanvasGroupClip, AnAreaReachingBeyondTheCanvasClipsToItsPartOnTheCanvas) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* name;
        Rectangle area;
        int left, top, right, bottom;  // the part lit; left > right: none
    } cases[] = {
        {"right edge at 3e9", box(10, 10, 3e9, 59), 10, 10, 1023, 59},
        {"right edge at infinity", box(10, 10, inf, 59), 10, 10, 1023, 59},
        {"left edge at -3e9", box(-3e9, 10, 100, 59), 0, 10, 100, 59},
        {"top edge at -3e9", box(10, -3e9, 59, 20), 10, 0, 59, 20},
        {"bottom edge at infinity", box(10, 700, 59, inf), 10, 700, 59, 767},
        {"wholly beyond the right edge", box(2000, 10, 3000, 59), 1, 0, 0, 0},
        {"left edge no number", box(nan, 10, 100, 59), 1, 0, 0, 0},
        {"bottom edge no number", box(10, 10, 100, nan), 1, 0, 0, 0},
    };
    Rectangle member(1024, 768);
    member.setColor(Color(1, 1, 1, 1, true));
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        Group group;
        group.append(member);
        group.clip(c.area);
        canvas().figures(group);
        EXPECT_EQ(backBuffer().firstDifference(boxOf(c.left, c.top, c.right, c.bottom, white)), "") << c.name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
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
