// Calibration and the display that carries it: the colours drawn are corrected once, by the
// display's gamma ramp where it takes one, in software otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "APICanvasProperties.h"
#include "stimora.h"
#include "support/Framework.h"
#include "support/Pixels.h"

using namespace Stimora;

namespace {

const std::vector<double> halfRange = {0.0, 0.5};

// Each test starts from no forced software calibration, no strict matching, and a display that
// takes ramps where it can.
class CalibrationOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        withholdGammaRamps(false);
        Color::strict_match = false;
        Color::forceSoftwareCalibration(false);
    }
    void TearDown() override {
        withholdGammaRamps(false);
        Color::strict_match = false;
    }
};

template <typename Call>
std::string refusal(Call call) {
    try {
        call();
    } catch (const Exception& error) {
        return platformTypeName(*error.thrower) + " " + error.kind + ": " + error.message;
    }
    return "(nothing thrown)";
}

// The red byte the back buffer holds after a clear in this colour.
int redDrawn(Canvas& canvas, const Color& colour) {
    canvas.clear(colour, Canvas::BACK);
    return Pixels(canvas.getWidth(), canvas.getHeight()).at(10, 10).r;
}

}  // namespace

// Wine's display refuses every ramp; the Mac stand-in's does when ramps are withheld.
TEST_F(CalibrationOnDisplay, ARefusedRampIsAnErrorAndTheColoursAreCalibratedInSoftware) {
    withholdGammaRamps(true);
    if (displayTakesGammaRamps()) GTEST_SKIP() << "this display takes every gamma ramp";
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    const std::string refused = platformTypeName(typeid(APICanvasProperties)) +
                                " Gamma Table Error: The display refused the gamma ramp.";
    EXPECT_EQ(refusal([&] { canvas.setGammaValue(2.2, 2.2, 2.2); }), refused);
    const std::vector<double> table(256, 0.5);
    EXPECT_EQ(refusal([&] { canvas.setGammaTable(table, table, table); }), refused);
    EXPECT_EQ(canvas.api->getGammaMode(), 0);

    Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    const Color half(0.5);
    EXPECT_EQ(half.r, std::pow(0.5, 1 / 2.2));
    EXPECT_EQ(redDrawn(canvas, half), DirectGetColor::round8bit(std::pow(0.5, 1 / 2.2)));

    Color::setGammaTable(halfRange, halfRange, halfRange);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    EXPECT_EQ(redDrawn(canvas, Color(1.0)), 128);
    EXPECT_EQ(canvas.api->getGammaMode(), 0);
}
