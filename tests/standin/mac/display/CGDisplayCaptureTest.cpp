/*
 * Tests display capture: CGDisplayCapture covers the display with one black window stacked above
 * every other, and CGDisplayRelease or CGReleaseAllDisplays removes it. covering() asks XObserver
 * which windows cover the display's bounds. TearDown releases every display so that a failed test
 * cannot leave a capture behind for the next one.
 */
#include <gtest/gtest.h>

#include <CoreGraphics/CGDirectDisplay.h>

#include "XObserver.h"

namespace {

class CGDisplayCaptureTest : public ::testing::Test {
protected:
    void TearDown() override { CGReleaseAllDisplays(); }

    std::vector<WindowSeen> covering() const {
        CGRect bounds = CGDisplayBounds(main);
        return observer.windowsCovering(static_cast<int>(bounds.origin.x), static_cast<int>(bounds.origin.y),
                                        static_cast<int>(bounds.size.width), static_cast<int>(bounds.size.height));
    }

    CGDirectDisplayID main = CGMainDisplayID();
    XObserver observer;
};

}  // namespace

TEST_F(CGDisplayCaptureTest, ABlackWindowCoversTheDisplayUntilRelease) {
    ASSERT_TRUE(covering().empty());
    ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    std::vector<WindowSeen> windows = covering();
    ASSERT_EQ(windows.size(), 1u);
    // The last window XObserver lists is taken as the top of the stack.
    EXPECT_EQ(observer.windowsIn().back().id, windows[0].id);  // above every other window
    CGRect bounds = CGDisplayBounds(main);
    EXPECT_EQ(observer.screenPixel(0, 0), 0x000000u);
    EXPECT_EQ(observer.screenPixel(static_cast<int>(bounds.size.width) - 1, static_cast<int>(bounds.size.height) - 1),
              0x000000u);

    EXPECT_EQ(CGDisplayRelease(main), kCGErrorSuccess);
    EXPECT_TRUE(covering().empty());
    // The covering window is destroyed, not just moved off the display.
    for (const WindowSeen& window : observer.windowsIn()) EXPECT_NE(window.id, windows[0].id);
}

TEST_F(CGDisplayCaptureTest, CapturingTwiceKeepsOneWindowAndOneReleaseEndsIt) {
    ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    // Captures are not counted: a second capture adds no window, and one release ends both.
    ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    EXPECT_EQ(covering().size(), 1u);
    EXPECT_EQ(CGDisplayRelease(main), kCGErrorSuccess);
    EXPECT_TRUE(covering().empty());
    EXPECT_EQ(CGDisplayRelease(main), kCGErrorSuccess);  // releasing a free display changes nothing
}

TEST_F(CGDisplayCaptureTest, ReleaseAllEndsEveryCapture) {
    ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    EXPECT_EQ(CGReleaseAllDisplays(), kCGErrorSuccess);
    EXPECT_TRUE(covering().empty());
}
