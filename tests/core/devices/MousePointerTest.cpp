// The software pointer on a real canvas, and the pointer position written and read back through
// the system pointer.
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/RecordingDrawable.h"
#include "core/graphic/canvas/CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Rgba grey{128, 128, 128, 255};

// The cross centred on (cx, cy): white arms of 9 pixels, one thick, inside a black border one
// pixel wide; the background elsewhere.
std::function<Rgba(int, int)> pointerAt(int cx, int cy, std::function<Rgba(int, int)> background) {
    return [=](int x, int y) {
        const int dx = x - cx < 0 ? cx - x : x - cx;
        const int dy = y - cy < 0 ? cy - y : y - cy;
        if ((dy == 0 && dx <= 4) || (dx == 0 && dy <= 4)) return white;
        if ((dy <= 1 && dx <= 5) || (dx <= 1 && dy <= 5)) return black;
        return background(x, y);
    };
}

std::function<Rgba(int, int)> plain(Rgba colour) {
    return [=](int, int) { return colour; };
}

// Reading Mouse::x samples the pointer; another program may move it meanwhile, so the test
// waits for the position it set rather than reading once.
bool pointerSettlesAt(int x, int y) {
    for (int tries = 0; tries < 200; ++tries) {
        if (Mouse::x == x && Mouse::y == y) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class SoftwarePointer : public CanvasSuite {
protected:
    void SetUp() override {
        canvas().setClearColor(Color(128.0 / 255.0));
        canvas().clear(Canvas::BACK);
    }
    void TearDown() override { Mouse::hide(); }
};

}  // namespace

TEST_F(SoftwarePointer, AssigningThePositionMovesTheSystemPointer) {
    Mouse::x = 100;
    Mouse::y = 50;
    EXPECT_TRUE(pointerSettlesAt(100, 50));
    const Point moved = Mouse::setPosition(Point(300.9, 200.2, 7.0));
    EXPECT_EQ(moved.x, 300);
    EXPECT_EQ(moved.y, 200);
    EXPECT_EQ(moved.z, 0);
    EXPECT_TRUE(pointerSettlesAt(300, 200));
    const Point read = Mouse::getPosition();
    EXPECT_EQ(read.x, 300);
    EXPECT_EQ(read.y, 200);
}

// A position off the screen puts the pointer at the screen's nearest point, and what the setters
// yield and keep is where it went; one that is not a number is refused and moves nothing.
TEST_F(SoftwarePointer, APositionOffTheScreenStopsAtItsEdge) {
    const Display screen = Display::primary;
    const int right = screen.width - 1, bottom = screen.height - 1;
    struct Case {
        const char* name;
        double x, y;
        int atX, atY;
    } cases[] = {
        {"far right and above", 1e10, -1e10, right, 0},
        {"at the infinities", -INFINITY, INFINITY, 0, bottom},
        {"beyond int's end", 3e9, 5e9, right, bottom},
        {"just left of the screen", -1, 300, 0, 300},
        {"just below it", 400.5, bottom + 1.0, 400, bottom},
    };
    for (const Case& c : cases) {
        const Point moved = Mouse::setPosition(Point(c.x, c.y, 0));
        EXPECT_EQ(moved.x, c.atX) << c.name;
        EXPECT_EQ(moved.y, c.atY) << c.name;
        EXPECT_EQ(Mouse::x.value(), c.atX) << c.name;
        EXPECT_EQ(Mouse::y.value(), c.atY) << c.name;
        EXPECT_TRUE(pointerSettlesAt(c.atX, c.atY)) << c.name;
    }

    Mouse::setPosition(Point(100, 50, 0));
    EXPECT_EQ(Mouse::x = INT_MAX, right);
    EXPECT_EQ(Mouse::y = INT_MIN, 0);
    EXPECT_EQ(Mouse::x.value(), right);
    EXPECT_EQ(Mouse::y.value(), 0);
    EXPECT_TRUE(pointerSettlesAt(right, 0));

    Mouse::setPosition(Point(200, 100, 0));
    for (const Point& p : {Point(std::nan(""), 5, 0), Point(5, std::nan(""), 0)}) {
        EXPECT_EQ(thrownText([&] { Mouse::setPosition(p); }), "ARGUMENT ERROR: The pointer position must be a number.");
    }
    EXPECT_EQ(Mouse::x.value(), 200);
    EXPECT_EQ(Mouse::y.value(), 100);
    EXPECT_TRUE(pointerSettlesAt(200, 100));
}

TEST_F(SoftwarePointer, ItIsDrawnOverWhatLiesUnderIt) {
    Mouse::setPosition(Point(200, 100, 0));
    ASSERT_TRUE(pointerSettlesAt(200, 100));
    Rectangle under(41, 41);
    under.centering(200, 100, 0).draw(Color(1.0, 0.0, 0.0, 1.0), canvas());
    Mouse::show();
    Mouse::drawPointer();
    const Rgba red{255, 0, 0, 255};
    auto redUnder = [&](int x, int y) { return x >= 180 && x <= 220 && y >= 80 && y <= 120 ? red : grey; };
    EXPECT_EQ(backBuffer().firstDifference(pointerAt(200, 100, redUnder)), "");
}

TEST_F(SoftwarePointer, ItsArmsReachTheCanvasEdgesWithoutWrapping) {
    Mouse::setPosition(Point(0, 767, 0));
    ASSERT_TRUE(pointerSettlesAt(0, 767));
    Mouse::show();
    Mouse::drawPointer();
    EXPECT_EQ(backBuffer().firstDifference(pointerAt(0, 767, plain(grey))), "");
}

// What reached the recorder after the last line, the mark that the overlay figure leaves.
std::vector<std::string> afterLastMark(const RecordingDrawable& recorder) {
    std::vector<std::string> after;
    for (const std::string& operation : recorder.operations()) {
        if (operation == "line") {
            after.clear();
        } else {
            after.push_back(operation);
        }
    }
    return after;
}

// Flip draws the pointer on the default target after the overlay figures (the last of which
// leaves a mark there), and only while it is shown.
TEST_F(SoftwarePointer, FlipDrawsItAfterTheOverlayFiguresWhileItIsShown) {
    RecordingDrawable recorder;
    PrimeTarget prime(recorder);
    Stimora::Line mark;
    struct Overlay : FigureDatum {
        RecordingDrawable* to;
        const Stimora::Line* mark;
        Overlay& draw(Drawable&) override {
            to->line(*mark, Color::white);
            return *this;
        }
    } overlay;
    overlay.to = &recorder;
    overlay.mark = &mark;
    canvas().billboardList.push_back(&overlay);
    canvas().flip();
    EXPECT_EQ(afterLastMark(recorder), std::vector<std::string>{});
    Mouse::show();
    canvas().flip();
    canvas().billboardList.pop_back();
    EXPECT_EQ(afterLastMark(recorder), (std::vector<std::string>{"rect", "rect", "rect", "rect"}));
}
