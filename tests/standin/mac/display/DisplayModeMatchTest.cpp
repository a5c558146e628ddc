/*
 * Checks how bestModeFor picks a display mode from a list of timings for a requested depth, size
 * and rate, and how refreshRateOf derives a rate from a RandR mode's timing. Each table row gives
 * the index that must be chosen and whether the match counts as exact. When no mode has the
 * requested depth and size, the current index passed in comes back, with exact false.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DisplayModeMatch.h"
#include "RandRDisplays.h"

namespace {

// A desktop's list: the current mode is index 1.
const std::vector<ModeTiming> desktopModes = {
    {101, 1280, 1024, 32, 60.02},  // 0
    {102, 1024, 768, 32, 60.004},  // 1: current
    {103, 1024, 768, 32, 75.03},   // 2
    {104, 1024, 768, 32, 59.94},   // 3
    {105, 800, 600, 32, 0.0},      // 4: timing unknown
    {106, 640, 480, 32, 85.0},     // 5
};

// One row: the request, the index it must choose, and whether that choice is exact.
struct MatchCase {
    const char* name;
    ModeRequest request;
    size_t index;
    bool exact;
};

// Within one size the nearest rate wins: at 1024 by 768, 60.0 takes 60.004 over 59.94, but a
// request for 59.94 takes index 3. A rate half a hertz or more from every offered rate keeps the
// size but is not exact. A 0 Hz mode matches any rate, and a 0 Hz request takes the first mode of
// that size.
const MatchCase matchCases[] = {
    {"closest of two rates near 60", {32, 1024, 768, 60.0}, 1, true},
    {"59.94 is taken for a 59.94 request", {32, 1024, 768, 59.94}, 3, true},
    {"75 Hz", {32, 1024, 768, 75.0}, 2, true},
    {"half a hertz off is no longer the same rate", {32, 640, 480, 85.5}, 5, false},
    {"just within half a hertz", {32, 640, 480, 85.49}, 5, true},
    {"rate offered only for another size", {32, 1024, 768, 85.0}, 2, false},
    {"unknown rate matches any rate", {32, 800, 600, 60.0}, 4, true},
    {"unknown rate matches an odd rate too", {32, 800, 600, 143.0}, 4, true},
    {"request of 0 Hz takes the first of the size", {32, 1024, 768, 0.0}, 1, true},
    {"size not offered gives the current mode", {32, 1920, 1080, 60.0}, 1, false},
    {"depth not offered gives the current mode", {16, 1024, 768, 60.0}, 1, false},
    {"width and height are not interchangeable", {32, 768, 1024, 60.0}, 1, false},
    {"not-a-number rate matches nothing", {32, 1024, 768, NAN}, 1, false},
};

}  // namespace

TEST(DisplayModeMatch, ChoosesByTheTable) {
    for (const MatchCase& c : matchCases) {
        // Index 1 is the current mode, the fallback when nothing fits.
        ModeChoice choice = bestModeFor(desktopModes, 1, c.request);
        EXPECT_EQ(choice.index, c.index) << c.name;
        EXPECT_EQ(choice.exact, c.exact) << c.name;
    }
}

TEST(DisplayModeMatch, XvfbsOneModeAtZeroHertzMatchesSixty) {
    const std::vector<ModeTiming> xvfb = {{58, 1024, 768, 32, 0.0}};
    // Xvfb's only mode reports 0 Hz, which must count as matching 60.
    ModeChoice choice = bestModeFor(xvfb, 0, {32, 1024, 768, 60.0});
    EXPECT_EQ(choice.index, 0u);
    EXPECT_TRUE(choice.exact);
}

TEST(RandRRefreshRate, FromTheModeTiming) {
    struct RateCase {
        const char* name;
        unsigned long dotClock;
        unsigned int hTotal, vTotal;
        XRRModeFlags flags;
        double rate;
    };
    // The rate is the dot clock over hTotal times vTotal: 65000000 / (1344 × 806) = 65000000 /
    // 1083264 ≈ 60.00384. Double scan halves it and interlace doubles it. A zero clock or zero
    // totals give 0.
    const RateCase cases[] = {
        {"VESA 1024x768 at 60", 65000000, 1344, 806, 0, 60.00384},
        {"VESA 1024x768 at 75", 78750000, 1312, 800, 0, 75.02858},
        {"double scan halves the rate", 65000000, 1344, 806, RR_DoubleScan, 30.00192},
        {"interlace doubles it", 65000000, 1344, 806, RR_Interlace, 120.00768},
        {"no dot clock, as Xvfb", 0, 0, 0, 0, 0.0},
        {"no totals", 65000000, 0, 0, 0, 0.0},
    };
    for (const RateCase& c : cases) {
        // Zeroed first, so fields the cases do not set hold no stray values.
        XRRModeInfo mode = {};
        mode.dotClock = c.dotClock;
        mode.hTotal = c.hTotal;
        mode.vTotal = c.vTotal;
        mode.modeFlags = c.flags;
        EXPECT_NEAR(refreshRateOf(mode), c.rate, 0.00001) << c.name;
    }
}
