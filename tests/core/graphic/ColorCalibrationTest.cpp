/*
 * Exercises Color's calibration modes: software gamma exponents, Bits++ mono packing and software
 * lookup tables. Each test compares the stored channels r, g, b and a with the intensities read
 * back through getR or get. Calibration is global state: setGammaValue, setGammaTable,
 * forceSoftwareCalibration and strict_match change how every later Color is built, including
 * Color::gray. Many tests install a calibration, make a request that is refused, and then check
 * that the earlier mode and tables still hold in both directions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/graphic/PointerThrow.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Exception;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();
// The linear table maps each level to itself. halfRange maps full intensity to 0.5 and scales the
// levels in between.
const std::vector<double> linear = {0.0, 1.0};
const std::vector<double> halfRange = {0.0, 0.5};

// No canvas exists in this program, so no display takes a hardware request: the colours are
// calibrated in software instead, as for a display that refuses the ramp. Each test starts from
// no forced software calibration and no strict matching. The hardware modes themselves are tried
// on a display, in the canvas tests.
class Calibration : public testing::Test {
protected:
    // Both settings are static, so each test must start from known values. TearDown clears
    // strict_match again, because SetUp of an unrelated suite would not.
    void SetUp() override {
        Color::strict_match = false;
        Color::forceSoftwareCalibration(false);
    }
    void TearDown() override { Color::strict_match = false; }

    // Forces software mode before installing the tables, so no display is tried. It then asserts
    // that the table mode really took effect.
    static void softwareTable(const std::vector<double>& r, const std::vector<double>& g, const std::vector<double>& b) {
        Color::forceSoftwareCalibration(true);
        Color::setGammaTable(r, g, b);
        ASSERT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    }
    static void softwareTable(const std::vector<double>& table) { softwareTable(table, table, table); }
};

// Compares with exact equality, so each expected value must be computed by the same arithmetic the
// calibration uses.
void expectStored(const Color& c, double r, double g, double b, double a, const std::string& name) {
    EXPECT_EQ(c.r, r) << name;
    EXPECT_EQ(c.g, g) << name;
    EXPECT_EQ(c.b, b) << name;
    EXPECT_EQ(c.a, a) << name;
}

// Formats a thrown Exception as "kind: message". Other exception types pass through, and a call
// that returns normally yields "(nothing thrown)".
template <typename Action>
std::string kindThrownBy(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.kind + ": " + error.message;
    }
    return "(nothing thrown)";
}

}  // namespace

// With no canvas, a hardware GAMMA_VALUE request falls back to software. It stores 0.25 raised to
// 1/2.2, and getR undoes that to within rounding.
TEST_F(Calibration, HardwareRequestsWithoutACanvasAreCalibratedInSoftware) {
    Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    const double corrected = std::pow(0.25, 1 / 2.2);
    expectStored(Color(0.25), corrected, corrected, corrected, 1, "gamma value");
    EXPECT_NEAR(Color(0.25).getR(), 0.25, 1e-15);

    Color::setGammaTable(halfRange, halfRange, halfRange);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    // Opacity bypasses the table: 1.0 becomes 0.5 in each colour channel, while the alpha of 0.5
    // is kept as given.
    expectStored(Color(1.0, 1.0, 1.0, 0.5), 0.5, 0.5, 0.5, 0.5, "table");

    // Strict matching allows the display's ramp alone, and there is none.
    Color::strict_match = true;
    const std::string refusal = "API ERROR: Failed to set color calibration table for the video renderer.";
    EXPECT_EQ(kindThrownBy([] { Color::setGammaValue(2.2, 2.2, 2.2, Color::GAMMA_VALUE); }), refusal);
    EXPECT_EQ(kindThrownBy([] { Color::setGammaTable(linear, linear, linear); }), refusal);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
}

TEST_F(Calibration, SoftwareGammaValueRoundTrips) {
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    // With exponent 2, 0.25 is stored as 0.25 to the power 1/2, which is 0.5. Gray is stored as
    // sqrt(0.5) because its intensity is 0.5.
    expectStored(Color(0.25), 0.5, 0.5, 0.5, 1, "0.25 at gamma 2");
    EXPECT_EQ(Color(0.25).getR(), 0.25);
    expectStored(Color::gray, std::sqrt(0.5), std::sqrt(0.5), std::sqrt(0.5), 1, "gray at gamma 2");

    for (double gamma : {0.5, 1.0, 1.8, 2.2, 3.0}) {
        Color::setGammaValue(gamma, gamma, gamma, Color::SOFTWARE_GAMMA_VALUE);
        for (double intensity : {0.0, 0.01, 0.25, 0.5, 0.9, 1.0}) {
            const Color c(intensity, intensity, intensity, 0.5);
            EXPECT_EQ(c.r, std::pow(intensity, 1.0 / gamma)) << gamma << " " << intensity;
            EXPECT_EQ(c.a, 0.5) << "opacity is not corrected";
            EXPECT_NEAR(c.getR(), intensity, 1e-15) << gamma << " " << intensity;
        }
    }
}

TEST_F(Calibration, EachChannelHasItsOwnExponent) {
    Color::setGammaValue(1, 2, 4, Color::SOFTWARE_GAMMA_VALUE);
    const Color c(0.0625, 0.0625, 0.0625, 1);
    // Each channel uses its own root: 0.0625 to the power 1/1 is 0.0625, to the power 1/2 is 0.25,
    // and to the power 1/4 is 0.5.
    expectStored(c, 0.0625, 0.25, 0.5, 1, "exponents 1, 2, 4");
    double r, g, b, a;
    c.get(r, g, b, a);
    EXPECT_EQ(r, 0.0625);
    EXPECT_EQ(g, 0.0625);
    EXPECT_EQ(b, 0.0625);
    EXPECT_EQ(a, 1.0);
}

TEST_F(Calibration, NegativeIntensityInSoftwareGammaIsClampedNotNaN) {
    Color::setGammaValue(2.2, 2.2, 2.2, Color::SOFTWARE_GAMMA_VALUE);
    // Channels below 0 become 0 and channels above 1 become 1 before the power is taken, so no NaN
    // appears. Under strict matching the same input throws instead.
    expectStored(Color(-0.5, -1e-9, 2.0, 1), 0, 0, 1, 1, "out of range");
    Color::strict_match = true;
    EXPECT_EQ(messageThrownAsPointer([] { Color(-0.5); }), "Color.set : STRICT MATCH FAILED : Argument was under 0.0 .");
}

TEST_F(Calibration, UnusableGammaIsRefusedBeforeAnythingChanges) {
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    struct Case {
        double r, g, b;
    } cases[] = {{0, 1, 1}, {1, -2.2, 1}, {1, 1, infinity}, {notANumber, 1, 1}, {-infinity, 1, 1}};
    for (const Case& c : cases) {
        for (Color::CALIBRATION_MODE mode : {Color::GAMMA_VALUE, Color::SOFTWARE_GAMMA_VALUE, Color::BITS_MONO}) {
            try {
                Color::setGammaValue(c.r, c.g, c.b, mode);
                ADD_FAILURE() << "accepted " << c.r << " " << c.g << " " << c.b;
            } catch (const Exception& error) {
                EXPECT_EQ(error.kind, "ARGUMENT ERROR");
                EXPECT_EQ(error.thrower, &typeid(Color));
            }
        }
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    expectStored(Color(0.25), 0.5, 0.5, 0.5, 1, "the calibration in use");
    EXPECT_EQ(Color(0.25).getR(), 0.25);
}

TEST_F(Calibration, GammaValueWithATableModeIsMismatched) {
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    for (Color::CALIBRATION_MODE mode : {Color::TABLE, Color::SOFTWARE_TABLE, Color::NOTHING}) {
        try {
            Color::setGammaValue(2.2, 2.2, 2.2, mode);
            ADD_FAILURE() << "accepted mode " << mode;
        } catch (const Exception& error) {
            // A mismatch between mode and value type is reported with Exception itself as the
            // thrower, not Color, unlike the argument errors above.
            EXPECT_EQ(error.thrower, &typeid(Exception));
            EXPECT_EQ(error.message,
                      "Color::setGammaValue: Specified color calibration mode and value type are mismatched.");
        }
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    expectStored(Color(0.25), 0.5, 0.5, 0.5, 1, "the calibration in use");
}

TEST_F(Calibration, BitsPlusPlusPacksSixteenBitsIntoRedAndGreen) {
    Color::setGammaValue(1, 1, 1, Color::BITS_MONO);
    EXPECT_EQ(Color::getCalibrationMode(), Color::BITS_MONO);
    struct Case {
        double luminance;
        // The level is luminance times 65535, truncated and held between 0 and 65535, with NaN
        // giving 0. For 0.5 that is 32767.5, truncated to 32767, which is 127 × 256 + 255. Red
        // stores the high byte as 127/255, green the low byte as 255/255, and blue is 0. For 1e-5
        // the product is 0.66, giving level 0; for 2e-5 it is 1.31, giving level 1.
        int level;  // the integer part of luminance x 65535
    } cases[] = {
        {0.0, 0}, {1.0, 65535}, {0.5, 32767}, {0.25, 16383}, {0.75, 49151}, {1.0 / 3.0, 21845}, {1e-5, 0},
        {2e-5, 1}, {-0.5, 0}, {1.5, 65535}, {notANumber, 0},
    };
    for (const Case& c : cases) {
        // Green and blue inputs are not used.
        const Color encoded(c.luminance, 0.3, 0.7, 1.0);
        expectStored(encoded, (c.level >> 8) / 255.0, (c.level & 0xFF) / 255.0, 0, 1,
                     "luminance " + std::to_string(c.luminance));
        double r, g, b, a;
        encoded.get(r, g, b, a);
        // Reading back yields the level divided by 65535 in all three channels.
        EXPECT_EQ(r, c.level / 65535.0) << c.luminance;
        EXPECT_EQ(g, r);
        EXPECT_EQ(b, r);
        EXPECT_EQ(a, 1.0);
    }
    expectStored(Color(0.5), 127 / 255.0, 1, 0, 1, "0.5 is level 32767");
}

TEST_F(Calibration, BitsPlusPlusAppliesTheRedExponent) {
    // Only the red exponent is used. The read-back in getG raises 32767/65535 to that exponent, 2,
    // rather than the green one.
    Color::setGammaValue(2, 3, 4, Color::BITS_MONO);
    // 0.25 ^ (1/2) = 0.5, which is level 32767.
    expectStored(Color(0.25), 127 / 255.0, 1, 0, 1, "0.25 at gamma 2");
    EXPECT_EQ(Color(0.25).getG(), std::pow(32767 / 65535.0, 2.0));
}

TEST_F(Calibration, BitsPlusPlusRefusesTransparency) {
    Color::setGammaValue(1, 1, 1, Color::BITS_MONO);
    Color c(0.5);
    // Any alpha other than exactly 1 is refused, including 0.999999 and NaN. The colour keeps its
    // earlier value.
    for (double alpha : {0.0, 0.5, 0.999999, 1.5, notANumber})
        EXPECT_EQ(messageThrownAsPointer([&] { c.set(0.2, 0.2, 0.2, alpha); }),
                  "Color.set : alpha value is disabled for Bits++.")
            << alpha;
    expectStored(c, 127 / 255.0, 1, 0, 1, "unchanged");
}

TEST_F(Calibration, TwoEntryTableIsLinearOverAllLevels) {
    softwareTable(linear);
    for (int i = 0; i < 256; ++i) {
        const Color c(i / 255.0);
        ASSERT_EQ(c.r, i / 255.0) << i;
        ASSERT_EQ(c.getR(), i / 255.0) << i;
    }
}

// A short table is stretched to 256 levels by linear interpolation. Level 51 of {0.2, 0.6} gives
// 0.2 + 0.4 × 51/255 = 0.28. A table with one entry is constant. Of the 1024-entry table only the
// first 256 entries are used, so level 255 gives 255/1023.
TEST_F(Calibration, ShortTablesAreInterpolatedAndLongOnesCut) {
    softwareTable({0.2, 0.6});
    EXPECT_EQ(Color(0.0).r, 0.2);
    EXPECT_NEAR(Color(51 / 255.0).r, 0.28, 1e-15);
    EXPECT_EQ(Color(1.0).r, 0.6);

    softwareTable({0.4});
    EXPECT_EQ(Color(0.0).r, 0.4);
    EXPECT_EQ(Color(1.0).r, 0.4);

    std::vector<double> long_table;
    for (int i = 0; i < 1024; ++i) long_table.push_back(i / 1023.0);
    softwareTable(long_table);
    EXPECT_EQ(Color(1.0).r, 255 / 1023.0) << "only the first 256 entries are used";

    // Each channel is resampled on its own when the sizes differ.
    softwareTable(linear, {0.0, 0.5, 1.0}, {1.0});
    expectStored(Color(1.0), 1.0, 1.0, 1.0, 1, "full");
    expectStored(Color(0.0), 0.0, 0.0, 1.0, 1, "zero");
}

TEST_F(Calibration, TableEntriesPassTheRangeRule) {
    softwareTable({-0.5, 1.5});
    EXPECT_EQ(Color(0.0).r, 0.0);
    EXPECT_EQ(Color(1.0).r, 1.0);
    // The end entries are held to the range 0 to 1. Level 128, which 0.5 maps to, interpolates to
    // about 0.504, which lies inside the range and is stored as computed.
    EXPECT_EQ(Color(0.5).r, 128 / 255.0 * 1.5 + (1 - 128 / 255.0) * -0.5);
}

TEST_F(Calibration, PointerFormCopiesCountEntries) {
    // Only count entries are copied from each array, so the third entries of 99.0 never take part.
    // Full intensity stores the second entries: 0.5, 1.0 and 0.5.
    const double r[] = {0.0, 0.5, 99.0};
    const double g[] = {0.0, 1.0, 99.0};
    const double b[] = {0.5, 0.5, 99.0};
    Color::forceSoftwareCalibration(true);
    Color::setGammaTable(r, g, b, 2);
    expectStored(Color(1.0), 0.5, 1.0, 0.5, 1, "two entries of each");
}

// Reading back takes the level whose table value is nearest. With the linear table, 0.31 lies
// between 79/255 (about 0.3098) and 80/255 (about 0.3137) and reads as 79/255. Values above the
// top key read as the top level, and values below the bottom key read as level 0.
TEST_F(Calibration, ReadingAValueThatIsNoKeyTakesTheNearestLevel) {
    struct Case {
        const char* name;
        std::vector<double> table;
        double device;
        double intensity;
    } cases[] = {
        {"between levels", linear, 0.31, 79 / 255.0},
        {"above the top", halfRange, 0.9, 1.0},
        {"below the bottom", {0.2, 0.6}, 0.0, 0.0},
        {"an exact key", halfRange, 100 / 255.0 * 0.5, 100 / 255.0},
    };
    for (const Case& c : cases) {
        softwareTable(c.table);
        EXPECT_NEAR(Color(c.device, c.device, c.device, 1, true).getR(), c.intensity, 1e-12) << c.name;
    }
}

// When keys are equal, the lowest level wins. With {0.4} every level stores 0.4, so 0.9 reads as
// 0. With {0, 0, 1}, 0.3 falls in the flat first half and stores 0, which reads back as level 0,
// not 0.3.
TEST_F(Calibration, EqualKeysReadAsTheLowestLevel) {
    softwareTable({0.4});
    EXPECT_EQ(Color(0.9).getR(), 0.0);
    softwareTable({0.0, 0.0, 1.0});
    EXPECT_EQ(Color(0.3).r, 0.0);
    EXPECT_EQ(Color(0.3).getR(), 0.0);
}

// Both storing and reading use the latest table: full intensity stores 0.5 and reads back as 1.0.
TEST_F(Calibration, ASecondTableReplacesTheFirstInBothDirections) {
    softwareTable(linear);
    softwareTable(halfRange);
    const Color full(1.0);
    EXPECT_EQ(full.r, 0.5);
    EXPECT_EQ(full.getR(), 1.0) << "read through the second table, not the first";
}

// NaN takes the first entry, 0.2, while green's 1.0 takes the last entry, 0.6.
TEST_F(Calibration, NaNIntensityTakesTheFirstTableEntry) {
    softwareTable({0.2, 0.6});
    expectStored(Color(notANumber, 1.0, notANumber, 1), 0.2, 0.6, 0.2, 1, "NaN");
}

TEST_F(Calibration, EmptyTablesAreRefusedBeforeAnythingChanges) {
    softwareTable(halfRange);
    // Empty vectors, null arrays with count 0, and a negative count are all refused with the same
    // size error. The halfRange tables stay in use.
    void (*requests[])() = {
        [] { Color::setGammaTable({}, linear, linear); },
        [] { Color::setGammaTable(linear, linear, {}); },
        [] { Color::setGammaTable(nullptr, nullptr, nullptr, 0); },
        [] {
            const double one[] = {1.0};
            Color::setGammaTable(one, one, one, -1);
        },
    };
    for (auto request : requests)
        EXPECT_EQ(kindThrownBy(request),
                  "SIZE ERROR: Color::setGammaTable: Every calibration table must hold at least one entry.");
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    EXPECT_EQ(Color(1.0).r, 0.5);
}

TEST_F(Calibration, TableEntriesThatAreNotFiniteAreRefusedBeforeAnythingChanges) {
    softwareTable(halfRange);
    const std::string refusal = "ARGUMENT ERROR: Color::setGammaTable: Calibration table entries must be finite.";
    // NaN and both infinities are refused in the vector form and in the array form alike.
    // Afterwards both the stored value and the read-back still follow halfRange.
    for (double entry : {notANumber, infinity, -infinity}) {
        const std::vector<double> bad = {0.0, entry, 1.0};
        EXPECT_EQ(kindThrownBy([&] { Color::setGammaTable(linear, bad, linear); }), refusal) << entry;
        const double pointed[] = {entry, 0.5};
        const double fine[] = {0.0, 1.0};
        EXPECT_EQ(kindThrownBy([&] { Color::setGammaTable(fine, fine, pointed, 2); }), refusal) << entry;
    }
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    expectStored(Color(1.0), 0.5, 0.5, 0.5, 1, "the tables in use");
    EXPECT_EQ(Color(1.0).getR(), 1.0);
}

// Under strict matching, green's entry of 1.5 is refused while resampling. Red, although it comes
// first, is not rebuilt either, so full intensity still stores 0.5.
TEST_F(Calibration, StrictRefusalWhileResamplingLeavesEveryChannelAsItWas) {
    softwareTable(halfRange);
    Color::strict_match = true;
    EXPECT_EQ(messageThrownAsPointer([] { Color::setGammaTable(linear, {0.0, 1.5}, linear); }),
              "Color.set : STRICT MATCH FAILED : Argument was over 1.0 .");
    Color::strict_match = false;
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    expectStored(Color(1.0), 0.5, 0.5, 0.5, 1, "the red table was not rebuilt either");
    EXPECT_EQ(Color(1.0).getR(), 1.0);
}

// Under strict matching, table sizes are compared before the display is tried. Equal sizes pass
// that check and then fail at the missing display.
TEST_F(Calibration, StrictMatchingComparesTableSizes) {
    Color::strict_match = true;
    EXPECT_EQ(kindThrownBy([] { Color::setGammaTable(linear, linear, {0.0, 0.5, 1.0}); }),
              "API ERROR: Failed to set color calibration table because table sizes were unmatched between R/G/B "
              "tables.");
    // Tables of one size pass that check and go on to the display, which is not there.
    EXPECT_EQ(kindThrownBy([] { Color::setGammaTable(halfRange, halfRange, halfRange); }),
              "API ERROR: Failed to set color calibration table for the video renderer.");
}

// Once strict matching is on, the software modes are refused with the renderer message too. The
// earlier gamma 2 calibration stays for both storing and reading.
TEST_F(Calibration, StrictMatchingAllowsNoSoftwareCalibration) {
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    Color::strict_match = true;
    const std::string refusal = "API ERROR: Failed to set color calibration table for the video renderer.";
    EXPECT_EQ(kindThrownBy([] { Color::setGammaValue(3, 3, 3, Color::SOFTWARE_GAMMA_VALUE); }), refusal);
    EXPECT_EQ(kindThrownBy([] { Color::setGammaValue(3, 3, 3, Color::BITS_MONO); }), refusal);
    // The force flag is still set by the first call, so a table skips the display too.
    EXPECT_EQ(kindThrownBy([] { Color::setGammaTable(linear, linear, linear); }), refusal);
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_GAMMA_VALUE);
    expectStored(Color(0.25), 0.5, 0.5, 0.5, 1, "the calibration in use");
    EXPECT_EQ(Color(0.25).getR(), 0.25) << "nor the exponents read back";
}

TEST_F(Calibration, ForcingSoftwareTablesBackAndForthKeepsTheTables) {
    softwareTable({0.1, 0.9}, halfRange, linear);
    std::vector<Color> before;
    for (int i = 0; i < 256; ++i) before.push_back(Color(i / 255.0));
    // Turning forcing off tries the display, which finds none, so the software tables stay.
    // Turning forcing back on must reproduce all 256 levels exactly.
    Color::forceSoftwareCalibration(false);  // the display is tried again, and none takes them
    EXPECT_EQ(Color::getCalibrationMode(), Color::SOFTWARE_TABLE);
    Color::forceSoftwareCalibration(true);
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(Color(i / 255.0) == before[i]) << i;
}

// Color::gray is rebuilt on each change. At gamma 2 it is sqrt(0.5). Under Bits++ it is level
// 32767, stored as 127/255, 1 and 0. Under halfRange, 0.5 maps to level 128, which gives 0.5 ×
// 128/255 = 64/255.
TEST_F(Calibration, GrayIsMidGreyUnderEveryNewMode) {
    struct Case {
        const char* name;
        void (*change)();
        double r, g, b;
    } cases[] = {
        {"software gamma 2", [] { Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE); }, std::sqrt(0.5),
         std::sqrt(0.5), std::sqrt(0.5)},
        {"Bits++", [] { Color::setGammaValue(1, 1, 1, Color::BITS_MONO); }, 127 / 255.0, 1.0, 0.0},
        {"software table", [] { Color::setGammaTable(halfRange, halfRange, halfRange); }, 64 / 255.0, 64 / 255.0,
         64 / 255.0},
        {"no display for the table", [] { Color::forceSoftwareCalibration(false); }, 64 / 255.0, 64 / 255.0,
         64 / 255.0},
        {"no display for gamma 2", [] { Color::setGammaValue(2, 2, 2, Color::GAMMA_VALUE); }, std::sqrt(0.5),
         std::sqrt(0.5), std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        c.change();
        expectStored(Color::gray, c.r, c.g, c.b, 1.0, c.name);
    }
}
