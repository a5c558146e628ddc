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

// The rest needs a display that takes ramps: the Mac stand-in's over Xvfb does.
class HardwareCalibration : public CalibrationOnDisplay {
protected:
    void SetUp() override {
        CalibrationOnDisplay::SetUp();
        if (!displayTakesGammaRamps()) GTEST_SKIP() << "this display refuses every gamma ramp";
    }
};

namespace {

const double linearAt128 = 128 / 255.0;
const double gamma22At128 = 47908 / 65535.0;  // (128 / 255)^(1 / 2.2)

double rampAt128() {
    const std::vector<double> ramp = displayRedRamp();
    return ramp.size() == 256 ? ramp[128] : -1;
}

}  // namespace

// The ramp corrects while the default canvas carries it; when that canvas closes and gives the
// display its ramp back, the colours made from then on are corrected in software, or under
// strict matching not at all.
TEST_F(HardwareCalibration, LastsAsLongAsTheCanvasThatCarriesIt) {
    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
        EXPECT_EQ(Color::getCalibrationMode(), Color::GAMMA_VALUE);
        EXPECT_EQ(canvas.api->getGammaMode(), 1);
        EXPECT_NEAR(rampAt128(), gamma22At128, rampTolerance);
        EXPECT_EQ(Color(0.25).r, 0.25);
        EXPECT_EQ(Color::gray.r, 0.5);
        EXPECT_EQ(redDrawn(canvas, Color(0.5)), 128) << "the ramp corrects, not the colour values";
        {
            Canvas other(320, 200, 0, Display::primary);  // not the default: it carries nothing
        }
        EXPECT_EQ(Color::getCalibrationMode(), Color::GAMMA_VALUE);
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    EXPECT_EQ(Color(0.25).r, std::pow(0.25, 1 / 2.2));

    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        Color::setGammaTable(halfRange, halfRange, halfRange);
        EXPECT_EQ(Color::getCalibrationMode(), Color::TABLE);
        EXPECT_EQ(Color(1.0).r, 1.0);
        EXPECT_EQ(Color::gray.r, 0.5);
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    EXPECT_EQ(Color(1.0).r, 0.5);

    Color::strict_match = true;
    {
        Canvas canvas(1024, 768, 32, 60.0, Display::primary);
        Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
        EXPECT_EQ(Color::getCalibrationMode(), Color::GAMMA_VALUE) << "the display may take it under strict matching";
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::NOTHING);
    EXPECT_EQ(Color(0.25).r, 0.25);
}

// Colours corrected in software, or Bits++ words, pass a linear ramp: the hardware ramp does not
// correct them a second time.
TEST_F(HardwareCalibration, SoftwareCalibrationAndBitsPlusPlusSetTheRampBackToLinear) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    struct Case {
        const char* name;
        void (*hardware)();
        void (*software)();
        int mode;
    } cases[] = {
        {"software gamma", [] { Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE); },
         [] { Color::setGammaValue(2.2, 2.2, 2.2, Color::SOFTWARE_GAMMA_VALUE); }, Color::SOFTWARE_GAMMA_VALUE},
        {"Bits++", [] { Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE); },
         [] { Color::setGammaValue(1, 1, 1, Color::BITS_MONO); }, Color::BITS_MONO},
        {"forced software gamma", [] { Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE); },
         [] { Color::forceSoftwareCalibration(true); }, Color::SOFTWARE_GAMMA_VALUE},
        {"forced software table", [] { Color::setGammaTable(halfRange, halfRange, halfRange); },
         [] { Color::forceSoftwareCalibration(true); }, Color::SOFTWARE_TABLE},
    };
    for (const Case& c : cases) {
        Color::forceSoftwareCalibration(false);
        c.hardware();
        ASSERT_NE(std::fabs(rampAt128() - linearAt128), 0.0) << c.name;
        c.software();
        EXPECT_EQ(Color::getCalibrationMode(), c.mode) << c.name;
        EXPECT_NEAR(rampAt128(), linearAt128, rampTolerance) << c.name;
    }
}

// A display that then refuses even the linear ramp keeps the hardware calibration in force, and
// the request fails rather than correct the colours twice.
TEST_F(HardwareCalibration, ARampThatCannotBeSetBackToLinearKeepsTheHardwareCalibration) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
    if (!withholdGammaRamps(true)) GTEST_SKIP() << "ramps cannot be withheld from this display";
    EXPECT_EQ(refusal([] { Color::setGammaValue(1.8, 1.8, 1.8, Color::GAMMA_VALUE); }),
              platformTypeName(typeid(APICanvasProperties)) + " Gamma Table Error: The display refused the gamma ramp.");
    withholdGammaRamps(false);
    EXPECT_EQ(Color::getCalibrationMode(), Color::GAMMA_VALUE);
    EXPECT_NEAR(rampAt128(), gamma22At128, rampTolerance);
    EXPECT_EQ(Color(0.25).r, 0.25);
}

TEST_F(HardwareCalibration, ForcedSoftwareGammaUsesTheExponentsInUseAndTheDisplayIsTriedAgain) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    Color::setGammaValue(2, 2, 2, Color::GAMMA_VALUE);
    Color::forceSoftwareCalibration(true);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    EXPECT_EQ(Color(0.25).r, 0.5);
    Color::forceSoftwareCalibration(false);
    EXPECT_EQ(Color::getCalibrationMode(), Color::GAMMA_VALUE);
    EXPECT_EQ(Color(0.25).r, 0.25);
}

TEST_F(HardwareCalibration, TheForceFlagOfAGammaValueStaysForLaterTables) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    Color::setGammaTable(halfRange, halfRange, halfRange);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    Color::setGammaValue(2, 2, 2, Color::GAMMA_VALUE);
    Color::setGammaTable(halfRange, halfRange, halfRange);
    EXPECT_EQ(Color::getCalibrationMode(), Color::TABLE);
}
