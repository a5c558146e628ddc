#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/devices/RefreshRate.h"
#include "stimora.h"
#include "support/Framework.h"

using namespace Stimora;

namespace {

// A figure that counts how often it is drawn.
class Tally : public FigureDatum {
public:
    int draws = 0;
    Tally& draw(Drawable&) override {
        ++draws;
        return *this;
    }
};

Canvas::Error thrownBySet(Canvas& canvas) {
    try {
        canvas.set(640, 480, 32, Display::primary);
    } catch (Canvas::Error e) {
        return e;
    }
    return Canvas::Error(0);
}

}  // namespace

TEST(CanvasLifetime, TheCanvasIsTheDefaultUntilItIsReleased) {
    ASSERT_EQ(Display::the_canvas, nullptr);
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        EXPECT_TRUE(canvas.isSet);
        EXPECT_EQ(Display::the_canvas, &canvas);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&canvas));
        EXPECT_EQ(canvas.getWidth(), 1024);
        EXPECT_EQ(canvas.getHeight(), 768);
        EXPECT_EQ(canvas.getColorDepth(), 32);
        EXPECT_EQ(canvas.getRefreshRate(), 60.0);
        EXPECT_EQ(canvas.frameDuration, 1000.0 / 60.0);
        EXPECT_EQ(canvas.area.getRight(), 1023);
        EXPECT_EQ(canvas.area.getBottom(), 767);
        EXPECT_EQ(canvas.pendingFrames, 2);  // the set-up ends with two flip(2)
        EXPECT_EQ(thrownBySet(canvas), Canvas::ALREADY_SET);

        Canvas copy(canvas);  // an unset canvas, nobody's default
        EXPECT_FALSE(copy.isSet);
        EXPECT_EQ(copy.api, nullptr);
    }
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
}

TEST(CanvasLifetime, AnUnavailableModeFailsBeforeAnythingIsSet) {
    Canvas canvas;
    try {
        canvas.set(1023, 769, 32, 60.0, Display::primary);
        FAIL() << "an unavailable mode was accepted";
    } catch (Exception& e) {
        EXPECT_EQ(e.kind + ": " + e.message, unavailableModeError());
    }
    EXPECT_FALSE(canvas.isSet);
    EXPECT_EQ(canvas.api, nullptr);
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    // The display is left usable: a canvas opens in the demonstration's mode afterwards.
    Canvas next(1024, 768, 32, 60.0, Display::primary);
    EXPECT_TRUE(next.isSet);
    EXPECT_EQ(Display::the_canvas, &next);
}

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
    for (int i = 0; i < 5; ++i) {
        Clock previousRequest = window.lastSwapRequest;
        window.flip(2);
        intervals.push_back((window.lastSwapRequest - previousRequest).at_msec());
    }
    std::sort(intervals.begin(), intervals.end());
    EXPECT_GE(intervals.front(), 2 * window.frameDuration);
    EXPECT_LT(intervals[intervals.size() / 2], 2 * window.frameDuration + 200.0);

    Canvas anyRate(1024, 768, 32, 0.0, Display::primary);
    EXPECT_TRUE(anyRate.isSet);
    EXPECT_TRUE(RefreshRate::known(anyRate.getRefreshRate())) << anyRate.getRefreshRate();
    EXPECT_EQ(anyRate.frameDuration, 1000.0 / anyRate.getRefreshRate());
}

TEST(CanvasLifetime, VisualAngleGeometry) {
    Canvas canvas;
    EXPECT_EQ(canvas.degreesToPixelsH(1.0), 0);  // no geometry yet
    canvas.setGeometry(40.0, 30.0, 57.0, 1024, 768);
    EXPECT_EQ(canvas.degreesToPixelsH(0.0), 0);
    EXPECT_EQ(canvas.degreesToPixelsH(1.0), static_cast<int>(2 * std::tan(PI / 360) * (1024 / 40.0) * 57.0));
    EXPECT_EQ(canvas.degreesToPixelsV(2.0), static_cast<int>(2 * std::tan(2 * PI / 360) * (768 / 30.0) * 57.0));
    EXPECT_EQ(canvas.getPixelsAcross(), 1024);
    EXPECT_EQ(canvas.getPixelsDown(), 768);
}
