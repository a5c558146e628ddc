/*
 * Checks the CoreGraphics gamma calls by reading the main display's CRTC ramp through XRandR over
 * the observer's own connection. The fixture finds the CRTC behind the main display's output and
 * skips when the server keeps no ramp. It saves the ramp and writes it back in TearDown, so each
 * test starts from the same ramp. expectedEntry computes what a formula should give at each entry,
 * and entries are compared within one step of 65535.
 */
#include <gtest/gtest.h>

#include <CoreGraphics/CGDirectDisplay.h>
#include <X11/extensions/Xrandr.h>

#include <cmath>
#include <functional>
#include <vector>

#include "XObserver.h"

namespace {

// Reads the main display's CRTC ramp from outside and puts back the one found at the start.
class GammaTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        XRRScreenResources* resources = XRRGetScreenResourcesCurrent(observer.x(), DefaultRootWindow(observer.x()));
        // The display id is passed as the RandR output, so the main display is named by its
        // output's id.
        XRROutputInfo* output = XRRGetOutputInfo(observer.x(), resources, main);
        crtc = output->crtc;
        XRRFreeOutputInfo(output);
        XRRFreeScreenResources(resources);
        // A server with no ramp has size 0 and nothing to compare; the test is skipped, saved
        // stays null, and TearDown writes nothing back.
        if (XRRGetCrtcGammaSize(observer.x(), crtc) == 0) GTEST_SKIP() << "this server keeps no gamma ramp";
        saved = XRRGetCrtcGamma(observer.x(), crtc);
    }

    void TearDown() override {
        if (!saved) return;
        XRRSetCrtcGamma(observer.x(), crtc, saved);
        // The restore reaches the server before the saved ramp is freed and the next test reads
        // the ramp.
        XSync(observer.x(), False);
        XRRFreeGamma(saved);
    }

    // Each call returns a new ramp, which the caller frees with XRRFreeGamma.
    XRRCrtcGamma* ramp() { return XRRGetCrtcGamma(observer.x(), crtc); }

    CGDirectDisplayID main = CGMainDisplayID();
    XObserver observer;
    RRCrtc crtc = 0;
    XRRCrtcGamma* saved = nullptr;
};

struct Channel {
    float min, max, gamma;
};

// Clamps min and max to 0..1, then raises the entry's position in 0..1 to the gamma. For the
// identity with 256 entries, entry 128 gives 128 / 255 × 65535 = 32896. A max below the min gives
// a falling ramp. size must be at least 2.
unsigned short expectedEntry(const Channel& channel, int index, int size) {
    double low = std::fmin(std::fmax(channel.min, 0.0), 1.0), high = std::fmin(std::fmax(channel.max, 0.0), 1.0);
    double value = low + (high - low) * std::pow(static_cast<double>(index) / (size - 1), channel.gamma);
    return static_cast<unsigned short>(std::lround(value * 65535.0));
}

}  // namespace

TEST_F(GammaTransfer, TheRampFollowsTheFormula) {
    struct Case {
        const char* name;
        Channel red, green, blue;
    };
    const Case cases[] = {
        {"identity", {0, 1, 1}, {0, 1, 1}, {0, 1, 1}},
        {"a gamma and a range per channel", {0.1f, 0.9f, 2.2f}, {0, 0.5f, 1.8f}, {0.25f, 1, 0.45f}},
        {"limits beyond 0 and 1 are taken into them", {-0.5f, 1.5f, 1}, {0, 2, 2}, {1.2f, 0.9f, 1}},
        {"a falling ramp", {1, 0, 1}, {0.8f, 0.2f, 2}, {1, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CGSetDisplayTransferByFormula(main, c.red.min, c.red.max, c.red.gamma, c.green.min, c.green.max,
                                                c.green.gamma, c.blue.min, c.blue.max, c.blue.gamma),
                  kCGErrorSuccess)
            << c.name;
        XRRCrtcGamma* now = ramp();
        // At least two entries, because expectedEntry divides by size - 1.
        ASSERT_GE(now->size, 2) << c.name;
        int wrong = 0;
        // Stops after three wrong entries, so a broken ramp does not flood the output.
        for (int i = 0; i < now->size && wrong < 3; ++i) {
            const unsigned short* channels[3] = {now->red, now->green, now->blue};
            const Channel* formulas[3] = {&c.red, &c.green, &c.blue};
            for (int k = 0; k < 3; ++k) {
                unsigned short expected = expectedEntry(*formulas[k], i, now->size);
                // One step either way is allowed for rounding.
                if (std::abs(channels[k][i] - expected) > 1) {
                    ++wrong;
                    ADD_FAILURE() << c.name << ": channel " << k << " entry " << i << " is " << channels[k][i]
                                  << ", not " << expected;
                }
            }
        }
        XRRFreeGamma(now);
    }
}

TEST_F(GammaTransfer, AGammaNotAboveZeroIsRefusedAndChangesNothing) {
    // A gamma of 2 is set first, so that a refused call that still wrote would show up as a
    // change.
    ASSERT_EQ(CGSetDisplayTransferByFormula(main, 0, 1, 2, 0, 1, 2, 0, 1, 2), kCGErrorSuccess);
    XRRCrtcGamma* before = ramp();
    // Each of these is refused, infinity included.
    const float refused[] = {0.0f, -1.0f, NAN, INFINITY};
    for (float gamma : refused) {
        EXPECT_EQ(CGSetDisplayTransferByFormula(main, 0, 1, 1, 0, 1, gamma, 0, 1, 1), kCGErrorIllegalArgument)
            << gamma;
    }
    XRRCrtcGamma* after = ramp();
    ASSERT_EQ(after->size, before->size);
    // Only green is compared, the channel the refused gamma was given for.
    for (int i = 0; i < after->size; ++i) ASSERT_EQ(after->green[i], before->green[i]) << i;
    XRRFreeGamma(before);
    XRRFreeGamma(after);
}

TEST_F(GammaTransfer, ATableIsInterpolatedToTheRamp) {
    struct Case {
        const char* name;
        std::vector<CGGammaValue> table;
        std::function<double(double)> expected;  // of the input, from 0 to 1
    };
    const Case cases[] = {
        {"two points make the identity", {0, 1}, [](double in) { return in; }},
        {"three points bend at the middle", {0, 0.25f, 1},
         [](double in) { return in < 0.5 ? in / 2 : 0.25 + (in - 0.5) * 1.5; }},
        {"one point is flat", {0.5f}, [](double) { return 0.5; }},
        {"values beyond 0 and 1 are taken into them", {-1, 2},
         [](double in) { return std::fmin(std::fmax(3 * in - 1, 0), 1); }},
    };
    for (const Case& c : cases) {
        // Blue gets all zeros and green the same table as red, so blue must read 0 and green must
        // equal red.
        std::vector<CGGammaValue> blue(c.table.size(), 0.0f);
        ASSERT_EQ(CGSetDisplayTransferByTable(main, static_cast<uint32_t>(c.table.size()), c.table.data(),
                                              c.table.data(), blue.data()),
                  kCGErrorSuccess)
            << c.name;
        XRRCrtcGamma* now = ramp();
        for (int i = 0; i < now->size; ++i) {
            // Entry i sits at input i / (size - 1).
            double expected = c.expected(static_cast<double>(i) / (now->size - 1)) * 65535.0;
            ASSERT_NEAR(now->red[i], expected, 1.0) << c.name << ": entry " << i;
            ASSERT_EQ(now->green[i], now->red[i]) << c.name;
            ASSERT_EQ(now->blue[i], 0) << c.name;
        }
        XRRFreeGamma(now);
    }
    CGGammaValue none[1] = {0};
    // A count of zero is refused even though the arrays are valid.
    EXPECT_EQ(CGSetDisplayTransferByTable(main, 0, none, none, none), kCGErrorIllegalArgument);
}

TEST_F(GammaTransfer, ATableReadAndWrittenBackLeavesTheRampAsItWas) {
    ASSERT_EQ(CGSetDisplayTransferByFormula(main, 0.05f, 0.95f, 2.2f, 0, 1, 0.45f, 0.1f, 0.8f, 1.5f), kCGErrorSuccess);
    XRRCrtcGamma* before = ramp();
    const uint32_t capacity = 4096;
    std::vector<CGGammaValue> red(capacity), green(capacity), blue(capacity);
    uint32_t count = 0;
    ASSERT_EQ(CGGetDisplayTransferByTable(main, capacity, red.data(), green.data(), blue.data(), &count),
              kCGErrorSuccess);
    // With room for 4096, count comes back as the ramp's own size, all of it read.
    ASSERT_EQ(count, static_cast<uint32_t>(before->size));  // every entry of the ramp
    // Table values are the ramp's entries divided by 65535.
    EXPECT_FLOAT_EQ(red[0] * 65535.0f, before->red[0]);

    // The identity is set in between, so the table write alone has to bring the ramp back.
    ASSERT_EQ(CGSetDisplayTransferByFormula(main, 0, 1, 1, 0, 1, 1, 0, 1, 1), kCGErrorSuccess);
    ASSERT_EQ(CGSetDisplayTransferByTable(main, count, red.data(), green.data(), blue.data()), kCGErrorSuccess);
    XRRCrtcGamma* after = ramp();
    for (int i = 0; i < before->size; ++i) {
        ASSERT_EQ(after->red[i], before->red[i]) << i;
        ASSERT_EQ(after->green[i], before->green[i]) << i;
        ASSERT_EQ(after->blue[i], before->blue[i]) << i;
    }
    XRRFreeGamma(before);
    XRRFreeGamma(after);

    // Less room than the ramp has: samples spread over it, ends included.
    uint32_t few = 0;
    // Five samples fall at 0, 1/4, 1/2, 3/4 and 1 of the ramp. Sample 2, at the middle, is 0.05 +
    // 0.9 × 0.5^2.2, about 0.2459.
    ASSERT_EQ(CGGetDisplayTransferByTable(main, 5, red.data(), green.data(), blue.data(), &few), kCGErrorSuccess);
    EXPECT_EQ(few, 5u);
    EXPECT_NEAR(red[0], 0.05f, 1e-4);
    EXPECT_NEAR(red[2], 0.05f + 0.9f * std::pow(0.5f, 2.2f), 1e-3);
    EXPECT_NEAR(red[4], 0.95f, 1e-4);
}
