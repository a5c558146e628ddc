/*
 * Checks display modes and mode switches against a dummy-driver Xorg server that the suite starts
 * once and shares, with each test body run through `server->run`. The tests cover several
 * behaviours: modes report refresh rates, and best-mode lookups flag exact matches. Switching
 * modes changes `CGDisplayBounds` and the screen size a new X client sees, and a capture window
 * follows the mode. A mode removed with xrandr is refused, and a second output placed right of the
 * main one starts at x 1024. `XObserver` gives an independent view of the server's windows, and
 * every test assumes the main display starts at 1024 x 768.
 */
#include <gtest/gtest.h>

#include <CoreGraphics/CGDirectDisplay.h>

#include <cstdlib>

#include "DummyXorg.h"
#include "XObserver.h"

namespace {

// Reads the mode's `kCGDisplayRefreshRate` entry as a double; the starting -1 is what comes back
// if the conversion leaves `rate` untouched.
double rateOf(CFDictionaryRef mode) {
    double rate = -1;
    CFNumberGetValue(static_cast<CFNumberRef>(CFDictionaryGetValue(mode, kCGDisplayRefreshRate)), kCFNumberDoubleType,
                     &rate);
    return rate;
}

// Runs through the shell with the arguments pasted in unquoted, so the shell splits them into
// words; true only on a zero exit status.
bool xrandr(const std::string& arguments) { return std::system(("xrandr " + arguments).c_str()) == 0; }

// Compares each edge separately so that a failure names the coordinate that differs.
void expectBounds(CGDirectDisplayID display, int left, int top, int width, int height) {
    CGRect bounds = CGDisplayBounds(display);
    EXPECT_EQ(bounds.origin.x, left);
    EXPECT_EQ(bounds.origin.y, top);
    EXPECT_EQ(bounds.size.width, width);
    EXPECT_EQ(bounds.size.height, height);
}

// The screen's size as a new client sees it.
std::pair<int, int> screenSize() {
    // A new connection is opened because `DisplayWidth` and `DisplayHeight` read what a connection
    // recorded of the screen, which an older one may not have refreshed after a switch.
    XObserver fresh;
    return {DisplayWidth(fresh.x(), 0), DisplayHeight(fresh.x(), 0)};
}

// All tests share one server, so each test must leave the main display at 1024 x 768 with one
// output, which is why the tests switch back and the last one turns DUMMY1 off again.
class ModeSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new DummyXorg; }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        // Skips rather than fails when the server could not be started.
        if (!server->running()) GTEST_SKIP() << "needs Xorg with the dummy driver (xserver-xorg-video-dummy), as root";
    }

    static DummyXorg* server;
};

DummyXorg* ModeSwitch::server = nullptr;

}  // namespace

TEST_F(ModeSwitch, ModesCarryTheirRatesAndMatchExactly) {
    server->run([] {
        CGDirectDisplayID main = CGMainDisplayID();
        CFDictionaryRef current = CGDisplayCurrentMode(main);
        ASSERT_NE(current, nullptr);
        EXPECT_NEAR(rateOf(current), 60.0038, 0.0001);  // 65 MHz over 1344 x 806

        boolean_t exact = 0;
        // The current mode runs at 60.0038 Hz yet a 60 Hz request returns it with `exact` set, so
        // exactness allows a gap this small.
        EXPECT_EQ(CGDisplayBestModeForParametersAndRefreshRate(main, 32, 1024, 768, 60.0, &exact), current);
        EXPECT_TRUE(exact);
        // At 75 Hz a different 1024 x 768 mode is found, also flagged exact for 75.0286 Hz.
        CFDictionaryRef at75 = CGDisplayBestModeForParametersAndRefreshRate(main, 32, 1024, 768, 75.0, &exact);
        EXPECT_TRUE(exact);
        EXPECT_NEAR(rateOf(at75), 75.0286, 0.0001);
        // Only the flag matters here; the mode returned is ignored.
        CGDisplayBestModeForParametersAndRefreshRate(main, 32, 1024, 768, 67.0, &exact);
        EXPECT_FALSE(exact) << "no 1024 x 768 mode runs near 67 Hz";
    });
}

TEST_F(ModeSwitch, TheCapturedDisplaySwitchesAndComesBack) {
    server->run([] {
        XObserver observer;
        CGDirectDisplayID main = CGMainDisplayID();
        CFDictionaryRef saved = CGDisplayCurrentMode(main);
        boolean_t exact = 0;
        CFDictionaryRef small = CGDisplayBestModeForParametersAndRefreshRate(main, 32, 800, 600, 60.0, &exact);
        ASSERT_TRUE(exact);

        // The display is captured before switching so that the capture window can be checked at
        // both sizes.
        ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
        ASSERT_EQ(CGDisplaySwitchToMode(main, small), kCGErrorSuccess);
        expectBounds(main, 0, 0, 800, 600);
        EXPECT_EQ(CGDisplayCurrentMode(main), small);
        // Exactly one mapped override-redirect window must cover the new 800 x 600 area.
        EXPECT_EQ(observer.windowsCovering(0, 0, 800, 600).size(), 1u) << "the capture window follows the mode";

        ASSERT_EQ(CGDisplaySwitchToMode(main, saved), kCGErrorSuccess);
        expectBounds(main, 0, 0, 1024, 768);
        EXPECT_EQ(CGDisplayCurrentMode(main), saved);
        EXPECT_EQ(observer.windowsCovering(0, 0, 1024, 768).size(), 1u);
        // Released only after switching back, so the suite's shared server is left at its starting
        // mode.
        CGDisplayRelease(main);
    });
}

TEST_F(ModeSwitch, ABiggerModeGrowsTheScreenUntilTheSwitchBack) {
    server->run([] {
        CGDirectDisplayID main = CGMainDisplayID();
        CFDictionaryRef saved = CGDisplayCurrentMode(main);
        // Confirms the starting size, so the later size checks prove the switch made the change.
        ASSERT_EQ(screenSize(), std::make_pair(1024, 768));
        boolean_t exact = 0;
        CFDictionaryRef big = CGDisplayBestModeForParametersAndRefreshRate(main, 32, 1280, 1024, 60.0, &exact);
        ASSERT_TRUE(exact);
        ASSERT_EQ(CGDisplaySwitchToMode(main, big), kCGErrorSuccess);
        expectBounds(main, 0, 0, 1280, 1024);
        EXPECT_EQ(screenSize(), std::make_pair(1280, 1024));
        ASSERT_EQ(CGDisplaySwitchToMode(main, saved), kCGErrorSuccess);
        EXPECT_EQ(screenSize(), std::make_pair(1024, 768));
    });
}

TEST_F(ModeSwitch, AModeTheServerNoLongerOffersIsRefused) {
    server->run([] {
        // By the modeline's totals the rate is 56,000,000 / (1288 x 725) ≈ 59.97 Hz, close enough
        // for the 60 Hz lookup below to report an exact match.
        ASSERT_TRUE(xrandr("--newmode 1000x700_60 56.0 1000 1040 1144 1288 700 703 713 725"));
        ASSERT_TRUE(xrandr("--addmode DUMMY0 1000x700_60"));
        CGDirectDisplayID main = CGMainDisplayID();
        boolean_t exact = 0;
        // The mode is looked up while the server still offers it, so the dictionary outlives the
        // mode itself.
        CFDictionaryRef gone = CGDisplayBestModeForParametersAndRefreshRate(main, 32, 1000, 700, 60.0, &exact);
        ASSERT_TRUE(exact);
        ASSERT_TRUE(xrandr("--delmode DUMMY0 1000x700_60"));
        ASSERT_TRUE(xrandr("--rmmode 1000x700_60"));
        // Once the mode is deleted and removed, the switch must fail and leave both the display
        // bounds and the X screen at 1024 x 768.
        EXPECT_EQ(CGDisplaySwitchToMode(main, gone), kCGErrorFailure);
        expectBounds(main, 0, 0, 1024, 768);
        EXPECT_EQ(screenSize(), std::make_pair(1024, 768));
    });
}

TEST_F(ModeSwitch, ASecondDisplayRightOfTheMainStartsAt1024) {
    server->run([] {
        ASSERT_TRUE(xrandr("--addmode DUMMY1 1024x768_75"));
        ASSERT_TRUE(xrandr("--output DUMMY1 --mode 1024x768_75 --right-of DUMMY0"));
        // Room for 32 displays, though only two are expected.
        CGDirectDisplayID displays[32];
        uint32_t count = 0;
        ASSERT_EQ(CGGetActiveDisplayList(32, displays, &count), kCGErrorSuccess);
        ASSERT_EQ(count, 2u);
        EXPECT_EQ(displays[0], CGMainDisplayID());
        expectBounds(displays[0], 0, 0, 1024, 768);
        expectBounds(displays[1], 1024, 0, 1024, 768);
        EXPECT_NEAR(rateOf(CGDisplayCurrentMode(displays[1])), 75.0286, 0.0001);
        // The second display maps to OpenGL display mask bit 1.
        EXPECT_EQ(CGDisplayIDToOpenGLDisplayMask(displays[1]), 2u);

        // Each display's modes are its own.
        EXPECT_EQ(CGDisplaySwitchToMode(displays[0], CGDisplayCurrentMode(displays[1])), kCGErrorIllegalArgument);
        // Capturing the second display must put its capture window at that display's own origin, x
        // 1024.
        ASSERT_EQ(CGDisplayCapture(displays[1]), kCGErrorSuccess);
        XObserver observer;
        EXPECT_EQ(observer.windowsCovering(1024, 0, 1024, 768).size(), 1u);
        CGDisplayRelease(displays[1]);
        // Turning DUMMY1 off and shrinking the framebuffer back to 1024 x 768 restores the layout
        // the other tests assume.
        EXPECT_TRUE(xrandr("--output DUMMY1 --off --fb 1024x768"));
    });
}
