// Several canvases on one display, closed in either order: the display shows the gamma ramp and
// the mode of the newest canvas still open, and its own once the last has closed. Run on a
// screen that takes ramps and switches modes, starting at 1024 x 768 with a linear ramp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stimora.h"
#include "support/Framework.h"

using namespace Stimora;

namespace {

// The red entry for input 128 of the display's ramp.
double rampAt128() {
    const std::vector<double> ramp = displayRedRamp();
    return ramp.size() == 256 ? ramp[128] : -1;
}

const double ownRamp = 128 / 255.0;
const double ramp22 = 47908 / 65535.0;  // (128 / 255)^(1 / 2.2)
const double ramp16 = 42598 / 65535.0;  // (128 / 255)^(1 / 1.6)

std::string modeOfDisplay() {
    Display display = Display::primary;
    return std::to_string(display.width) + "x" + std::to_string(display.height);
}

class CanvasesOnOneDisplay : public testing::Test {
protected:
    void SetUp() override {
        if (!displayTakesGammaRamps()) GTEST_SKIP() << "this display refuses every gamma ramp";
        ASSERT_EQ(modeOfDisplay(), "1024x768") << "the screen does not start in its own mode";
        ASSERT_NEAR(rampAt128(), ownRamp, rampTolerance) << "the screen does not start with its own ramp";
    }
};

}  // namespace

TEST_F(CanvasesOnOneDisplay, TheRampOfTheNewestOpenCanvasShowsAndTheDisplaysOwnComesBackAfterTheLast) {
    for (bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "the older closes first" : "the newer closes first");
        auto older = std::make_unique<Canvas>(320, 200, 0, Display::primary);
        auto newer = std::make_unique<Canvas>(Rectangle(400, 300, 719, 499));
        older->setGammaValue(2.2, 2.2, 2.2);
        newer->setGammaValue(1.6, 1.6, 1.6);
        EXPECT_NEAR(rampAt128(), ramp16, rampTolerance);
        if (olderFirst) {
            older.reset();
            EXPECT_NEAR(rampAt128(), ramp16, rampTolerance) << "the newer canvas lost its ramp";
        } else {
            newer.reset();
            EXPECT_NEAR(rampAt128(), ramp22, rampTolerance) << "the older canvas did not get its ramp back";
        }
        older.reset();
        newer.reset();
        EXPECT_NEAR(rampAt128(), ownRamp, rampTolerance) << "the display's own ramp did not come back";
    }
}

// The older canvas loads a ramp again after the newer: its closing then shows the newer's.
TEST_F(CanvasesOnOneDisplay, ACanvasThatLoadedLastGivesTheDisplayBackToTheOtherCanvas) {
    auto older = std::make_unique<Canvas>(320, 200, 0, Display::primary);
    auto newer = std::make_unique<Canvas>(Rectangle(400, 300, 719, 499));
    older->setGammaValue(1.6, 1.6, 1.6);
    newer->setGammaValue(2.2, 2.2, 2.2);
    older->setGammaValue(1.0, 1.0, 1.0);
    older.reset();
    EXPECT_NEAR(rampAt128(), ramp22, rampTolerance);
    newer.reset();
    EXPECT_NEAR(rampAt128(), ownRamp, rampTolerance);
}

TEST_F(CanvasesOnOneDisplay, TheModeOfTheNewestOpenCanvasShowsAndTheDisplaysOwnComesBackAfterTheLast) {
    for (bool olderFirst : {true, false}) {
        SCOPED_TRACE(olderFirst ? "the older closes first" : "the newer closes first");
        auto older = std::make_unique<Canvas>(800, 600, 32, 60.0, Display::primary);
        EXPECT_EQ(modeOfDisplay(), "800x600");
        older->setGammaValue(2.2, 2.2, 2.2);
        auto newer = std::make_unique<Canvas>(640, 480, 32, 60.0, Display::primary);
        EXPECT_EQ(modeOfDisplay(), "640x480");
        if (olderFirst) {
            older.reset();
            EXPECT_EQ(modeOfDisplay(), "640x480") << "the display was switched under the newer canvas";
            EXPECT_NEAR(rampAt128(), ownRamp, rampTolerance);
        } else {
            newer.reset();
            EXPECT_EQ(modeOfDisplay(), "800x600") << "the older canvas did not get its mode back";
            EXPECT_NEAR(rampAt128(), ramp22, rampTolerance);
        }
        older.reset();
        newer.reset();
        EXPECT_EQ(modeOfDisplay(), "1024x768") << "the display's own mode did not come back";
        EXPECT_NEAR(rampAt128(), ownRamp, rampTolerance);
    }
}
