/*
 * Checks how a Canvas takes and gives back the process-wide defaults, which are
 * Display::the_canvas, Drawable::prime and its part in Drawable::billboard. Opening a canvas
 * registers it, and releasing or destroying it restores the dummy drawable. A copy is never set,
 * so every drawing call on it is refused without touching the current context's pixels or GL
 * state. An unavailable mode or an area outside int is refused before anything is registered.
 * Because these globals outlive each test, each test must end with no canvas alive and with any
 * figures it added to the billboard removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/devices/RefreshRate.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/PointerThrow.h"
#include "stimora.h"
#include "support/Framework.h"
#include "support/Pixels.h"

using namespace Stimora;

namespace {

// A figure that counts how often it is drawn.
class Tally : public FigureDatum {
public:
    // Raised by each draw call, so comparing it across a flip shows whether the billboard drew
    // this figure.
    int draws = 0;
    Tally& draw(Drawable&) override {
        ++draws;
        return *this;
    }
};

// Gives back the Canvas::Error that a second set throws, or Canvas::Error(0) if set returns
// normally, so a missing throw shows up as a failed comparison.
Canvas::Error thrownBySet(Canvas& canvas) {
    try {
        canvas.set(640, 480, 32, Display::primary);
    } catch (Canvas::Error e) {
        return e;
    }
    return Canvas::Error(0);
}

// What drawing may change of the context current: colour, attribute and matrix stacks, buffers.
std::vector<double> glState() {
    // Reads the current colour and four integer queries, then returns all eight as doubles so that
    // one vector comparison checks them together.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    GLint attributes, matrices, drawBuffer, readBuffer;
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &attributes);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &matrices);
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    return {colour[0], colour[1], colour[2], colour[3], double(attributes), double(matrices), double(drawBuffer),
            double(readBuffer)};
}

}  // namespace

TEST(CanvasLifetime, TheCanvasIsTheDefaultUntilItIsReleased) {
    // These checks catch a canvas left registered by an earlier test, which would make the checks
    // after the block meaningless.
    ASSERT_EQ(Display::the_canvas, nullptr);
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    ASSERT_FALSE(Drawable::primeIsCanvas());
    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        EXPECT_TRUE(canvas.isSet);
        EXPECT_EQ(Display::the_canvas, &canvas);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&canvas));
        EXPECT_TRUE(Drawable::primeIsCanvas());
        EXPECT_EQ(canvas.getWidth(), 1024);
        EXPECT_EQ(canvas.getHeight(), 768);
        EXPECT_EQ(canvas.getColorDepth(), 32);
        EXPECT_EQ(canvas.getRefreshRate(), 60.0);
        // The frame duration is in milliseconds: at 60 Hz it is 1000 / 60, about 16.67.
        EXPECT_EQ(canvas.frameDuration, 1000.0 / 60.0);
        // Area edges are inclusive, so a width of 1024 ends at column 1023 and a height of 768 at
        // row 767.
        EXPECT_EQ(canvas.area.getRight(), 1023);
        EXPECT_EQ(canvas.area.getBottom(), 767);
        EXPECT_EQ(canvas.pendingFrames, 2);  // the set-up ends with two flip(2)
        // Setting a canvas that is already set must throw ALREADY_SET instead of opening a second
        // window.
        EXPECT_EQ(thrownBySet(canvas), Canvas::ALREADY_SET);

        // The copy must neither register itself nor take an api, or its destruction at the end of
        // the block would unregister the original.
        Canvas copy(canvas);  // an unset canvas, nobody's default
        EXPECT_FALSE(copy.isSet);
        EXPECT_EQ(copy.api, nullptr);
    }
    // After the destructor runs, the defaults must be back where they were before the block.
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    EXPECT_FALSE(Drawable::primeIsCanvas());
}

// A canvas passed by value is a copy, and unset: whatever it is asked to draw or flip is refused
// as drawing before any canvas is, and the canvas whose context is current keeps its picture and
// its OpenGL state.
TEST(CanvasLifetime, AnUnsetCanvasRefusesToDrawAndTouchesNothing) {
    // The current canvas gets a known picture (a grey back buffer with one mid-grey pixel) and a
    // GL-state snapshot, so any effect of the copy's calls can be detected.
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    const Color grey(0.25, 0.25, 0.25, 1, true);
    canvas.clear(grey, Canvas::BACK);
    canvas.pix(5, 5, Color(0.5, 0.5, 0.5, 1, true));
    const Pixels before(1024, 768);
    const std::vector<double> stateBefore = glState();

    Canvas copy(canvas);
    const Color white(1, 1, 1, 1, true);
    const Stroke stroke(white, 3, 0xFFFF);
    const Rectangle box(10, 10, 49, 29);
    Polygon triangle;
    triangle.append(0, 0, 0).append(20, 0, 0).append(0, 20, 0);
    Group group;
    group.append(triangle);
    Image image(16, 8, Image::RGBA, Image::BYTE);
    Image readBack;
    struct Case {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"pix", [&] { copy.pix(1, 1, white); }},
        {"pixels", [&] { const double x[] = {1, 2}, y[] = {1, 2}; copy.pix(2, x, y, white); }},
        {"line", [&] { copy.line(Line(0, 0, 9, 9), white); }},
        {"stroked line", [&] { copy.line(0, 0, 9, 9, stroke); }},
        {"rect", [&] { copy.rect(box, white); }},
        {"stroked rect", [&] { copy.rect(box, stroke); }},
        {"ellipse", [&] { copy.ellipse(Ellipse(box), white); }},
        {"stroked oval", [&] { copy.oval(box, stroke); }},
        {"polygon", [&] { copy.polygon(triangle); }},
        {"coloured polygon", [&] { copy.polygon(triangle, white); }},
        {"stroked polygon", [&] { copy.polygon(triangle, stroke); }},
        {"clear", [&] { copy.clear(white); }},
        {"clear both", [&] { copy.clear(Canvas::BOTH); }},
        {"group", [&] { copy.figures(group); }},
        {"image", [&] { copy.image(image, 3, 3); }},
        {"image blend", [&] { copy.image(image, 0.5); }},
        {"read-back", [&] { copy.to(readBack, box); }},
        {"copy", [&] { copy.copy(box, Rectangle(60, 60, 99, 79), true, white); }},
        {"progress bar", [&] { copy.progressbar(0.5); }},
        {"bitmap text", [&] { copy.msg("AB", 10, 10, white); }},
        {"outline text", [&] { copy.msg(std::wstring(L"AB"), 10, 10, white, 0, -1.0); }},
        {"seven segments", [&] { copy.var_("8", 10, 30, white, true); }},
        {"flip", [&] { copy.flip(1); }},
        {"flip after", [&] { copy.flipAfter(2); }},
    };
    // Every call must fail with the same message that drawing before any canvas gives; the case
    // name labels which call failed.
    for (const Case& c : cases) {
        EXPECT_EQ(messageThrownAsPointer(c.draw),
                  "Canvas-dependent function was called before the instantiation of Canvas.")
            << c.name;
    }
    // Refused calls must leave no cached message and no pending frames behind on the copy.
    EXPECT_TRUE(copy.messageCache.empty());
    EXPECT_EQ(copy.pendingFrames, 0);
    // An empty string from firstDifference means that every pixel still matches the picture
    // captured before the copy was used.
    EXPECT_EQ(glState(), stateBefore);
    EXPECT_EQ(Pixels(1024, 768).firstDifference([&](int x, int y) { return before.at(x, y); }), "");
}

TEST(CanvasLifetime, AnUnavailableModeFailsBeforeAnythingIsSet) {
    Canvas canvas;
    try {
        // The test expects 1023 x 769 to be an unavailable mode; the expected text comes from
        // unavailableModeError.
        canvas.set(1023, 769, 32, 60.0, Display::primary);
        FAIL() << "an unavailable mode was accepted";
    } catch (Exception& e) {
        EXPECT_EQ(e.kind + ": " + e.message, unavailableModeError());
    }
    // The failed set must leave the canvas unset and register nothing, so that the next canvas can
    // open normally.
    EXPECT_FALSE(canvas.isSet);
    EXPECT_EQ(canvas.api, nullptr);
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    // The display is left usable: a canvas opens in the demonstration's mode afterwards.
    Canvas next(1024, 768, 32, 60.0, Display::primary);
    EXPECT_TRUE(next.isSet);
    EXPECT_EQ(Display::the_canvas, &next);
}

// A window whose edges are no numbers of pixels: refused before any window or context is made.
TEST(CanvasLifetime, AWindowAreaBeyondIntOrNoNumberIsRefused) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double left, top, right, bottom;
    } cases[] = {
        {"left edge no number", nan, 0, 99, 99},
        {"right edge at 3e9", 0, 0, 3e9, 99},
        {"bottom edge at infinity", 0, 0, 99, HUGE_VAL},
        {"left edge at -3e9", -3e9, 0, 99, 99},
    };
    for (const Case& c : cases) {
        Rectangle area;
        area.set(c.left, c.top, c.right, c.bottom);
        try {
            // Each case must throw while the canvas is being built, so reaching the next line
            // means the area was wrongly accepted.
            Canvas canvas(area);
            ADD_FAILURE() << c.name << ": a canvas of " << canvas.getWidth() << " x " << canvas.getHeight();
        } catch (Exception& e) {
            EXPECT_EQ(e.kind + ": " + e.message,
                      "ARGUMENT ERROR: The area's edges and sides must be numbers of pixels that an int holds.")
                << c.name;
        }
        // A refused area must leave no registration behind, even for a single case.
        EXPECT_EQ(Display::the_canvas, nullptr) << c.name;
        EXPECT_EQ(Drawable::prime, Drawable::dummy) << c.name;
    }
    // Inclusive edges give a width of 209 - 10 + 1 = 200.
    Canvas next(Rectangle(10, 10, 209, 109));
    EXPECT_EQ(next.getWidth(), 200);
    EXPECT_EQ(Display::the_canvas, &next);
}

// The first canvas is set while the billboard is empty, so the figure appended afterwards is not
// drawn. The second canvas is set while the billboard holds a figure, so one flip draws each
// member once.
TEST(CanvasLifetime, TheGlobalBillboardIsTakenOnlyWhenItHoldsAFigure) {
    Tally early;
    {
        Canvas withoutBillboard(1024, 768, 32, 60.0, Display::primary);
        Drawable::billboard.append(early);
        withoutBillboard.flip(1);
        EXPECT_EQ(early.draws, 0);
    }
    Tally later;
    {
        Canvas withBillboard(1024, 768, 32, 60.0, Display::primary);
        int before = early.draws;
        Drawable::billboard.append(later);
        withBillboard.flip(1);
        EXPECT_EQ(early.draws, before + 1);
        EXPECT_EQ(later.draws, 1);
    }
    // The Tally objects die at the end of the test, so the shared billboard must drop them before
    // any later flip.
    Drawable::billboard.members.clear();
}

// Windows reports 1 Hz ("hardware default") for the screen under Wine, and a request for rate 0
// leaves the mode's rate unknown: either way frames are timed at a rate that can be right, and
// the swaps come at about that rate's frame duration, not once a second or never.
TEST(CanvasLifetime, AnUnknownRefreshRateTimesFramesByAKnownOne) {
    Canvas window(320, 200, 0, Display::primary);
    const double rate = window.getRefreshRate();
    EXPECT_TRUE(RefreshRate::known(rate)) << rate;
    EXPECT_EQ(window.frameDuration, 1000.0 / rate);
    std::vector<double> intervals;
    // Five two-frame flips, each recording the time between successive swap requests.
    for (int i = 0; i < 5; ++i) {
        Clock previousRequest = window.lastSwapRequest;
        window.flip(2);
        intervals.push_back((window.lastSwapRequest - previousRequest).at_msec());
    }
    // After sorting, the front is the shortest interval and the middle element is the median.
    // Every interval must last at least two frames, and the median may overrun by less than 200
    // ms. At 60 Hz, for example, that means at least 33.3 ms and a median under 233.3 ms.
    std::sort(intervals.begin(), intervals.end());
    EXPECT_GE(intervals.front(), 2 * window.frameDuration);
    EXPECT_LT(intervals[intervals.size() / 2], 2 * window.frameDuration + 200.0);

    // A requested rate of 0 must still open the canvas and end up with a known rate and a matching
    // frame duration.
    Canvas anyRate(1024, 768, 32, 0.0, Display::primary);
    EXPECT_TRUE(anyRate.isSet);
    EXPECT_TRUE(RefreshRate::known(anyRate.getRefreshRate())) << anyRate.getRefreshRate();
    EXPECT_EQ(anyRate.frameDuration, 1000.0 / anyRate.getRefreshRate());
}

TEST(CanvasLifetime, ACanvasSetAgainDrawsTheGlobalBillboardOncePerFlip) {
    Tally figure;
    Drawable::billboard.append(figure);
    Canvas canvas(320, 200, 0, Display::primary);
    // After release and set, the billboard must appear exactly once in billboardList, so that one
    // flip draws the figure exactly once.
    canvas.release();
    canvas.set(320, 200, 0, Display::primary);
    EXPECT_EQ(std::count(canvas.billboardList.begin(), canvas.billboardList.end(), &Drawable::billboard), 1);
    const int before = figure.draws;
    canvas.flip(1);
    EXPECT_EQ(figure.draws, before + 1);
    Drawable::billboard.members.clear();
}

TEST(CanvasLifetime, VisualAngleGeometry) {
    Canvas canvas;
    // Before setGeometry there is nothing to convert with, so the result is 0.
    EXPECT_EQ(canvas.degreesToPixelsH(1.0), 0);  // no geometry yet
    canvas.setGeometry(40.0, 30.0, 57.0, 1024, 768);
    EXPECT_EQ(canvas.degreesToPixelsH(0.0), 0);
    // 2·tan(0.5°) ≈ 0.017454, multiplied by 1024/40 = 25.6 and then by 57, gives about 25.47,
    // which truncates to 25.
    EXPECT_EQ(canvas.degreesToPixelsH(1.0), static_cast<int>(2 * std::tan(PI / 360) * (1024 / 40.0) * 57.0));
    // 2·tan(1°) ≈ 0.034910, multiplied by 768/30 = 25.6 and then by 57, gives about 50.94, which
    // truncates to 50.
    EXPECT_EQ(canvas.degreesToPixelsV(2.0), static_cast<int>(2 * std::tan(2 * PI / 360) * (768 / 30.0) * 57.0));
    EXPECT_EQ(canvas.getPixelsAcross(), 1024);
    EXPECT_EQ(canvas.getPixelsDown(), 768);
}
