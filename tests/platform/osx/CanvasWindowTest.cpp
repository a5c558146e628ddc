/*
 * Checks the Mac canvas through an X observer that lists the server's windows and reads its screen
 * pixels. A windowed canvas is shown to stand where it was asked, float above a later ordinary
 * window, leave the display uncaptured and unchanged, and show its back buffer at its place once
 * flipped. Setting a gamma loads the main display's ramp, a refused ramp keeps the loaded one, and
 * closing restores the saved ramp. A failed window leaves no window or canvas state behind.
 * Full-screen canvases share one capture of the display until the last of them closes.
 */
#include "stimora.h"

#include <gtest/gtest.h>

#include <Carbon/Carbon.h>

#include <memory>
#include <string>
#include <vector>

#include "APICanvasProperties.h"
#include "core/graphic/OpenGL.h"
#include "standin/mac/display/XObserver.h"
#include "support/Framework.h"
#include "support/Pixels.h"

using Stimora::Canvas;
using Stimora::Color;

namespace {

// The trailing true is the same flag the probe's device colours use; the screen checks expect
// exactly 0x0000FF and 0xFFFFFF from them.
const Color blueColor(0.0, 0.0, 1.0, 1.0, true);
const Color whiteColor(1.0, 1.0, 1.0, 1.0, true);

// The windows at the root at exactly this place and size.
std::vector<WindowSeen> windowsAt(const XObserver& observer, int left, int top, int width, int height) {
    // Matches only the exact place and size, so a window of the same size one pixel off is not
    // counted.
    std::vector<WindowSeen> found;
    for (const WindowSeen& window : observer.windowsIn()) {
        if (window.left == left && window.top == top && window.width == width && window.height == height) {
            found.push_back(window);
        }
    }
    return found;
}

std::string nameOf(const XObserver& observer, Window window) {
    char* name = nullptr;
    // An empty string stands for a failed fetch or an unnamed window; XFree runs only when a name
    // was returned.
    if (!XFetchName(observer.x(), window, &name) || !name) return "";
    std::string text = name;
    XFree(name);
    return text;
}

// Capturing a display is what switches its mode and hides the cursor over it: a display
// without a window covering it is neither captured nor switched.
bool displayCovered(const XObserver& observer, const Stimora::Display& display) {
    // Covered means at least one window spans the display's whole area, which the test takes as
    // the sign of a capture.
    return !observer
                .windowsCovering(static_cast<int>(display.area.getLeft()), static_cast<int>(display.area.getTop()),
                                 display.width, display.height)
                .empty();
}

}  // namespace

TEST(MacCanvasWindow, StandsWhereAskedAboveTheOtherWindowsAndLeavesTheDisplayAlone) {
    XObserver observer;
    Stimora::Display display = Stimora::Display::primary;
    const int left = static_cast<int>(display.area.getLeft()) + 10;
    const int top = static_cast<int>(display.area.getTop()) + 10;
    {
        // A depth of 0 makes a window, and the canvas reports the display's own depth and refresh
        // rate.
        Canvas canvas(300, 200, 0, display);
        EXPECT_EQ(canvas.getWidth(), 300);
        EXPECT_EQ(canvas.getHeight(), 200);
        EXPECT_EQ(canvas.getColorDepth(), display.colorDepth);
        EXPECT_EQ(canvas.getRefreshRate(), display.refreshRate);
        std::vector<WindowSeen> seen = windowsAt(observer, left, top, 300, 200);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].mapped);
        EXPECT_TRUE(seen[0].overrideRedirect);  // no window manager moves it
        EXPECT_EQ(nameOf(observer, seen[0].id), "Stimora Window");
        // It floats: an ordinary window shown later over the same place stays below it.
        WindowRef ordinary = nullptr;
        // Carbon's Rect lists top, left, bottom, right, so this is the canvas's own 300 x 200
        // area.
        Rect bounds = {static_cast<short>(top), static_cast<short>(left), static_cast<short>(top + 200),
                       static_cast<short>(left + 300)};
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoAttributes, &bounds, &ordinary), noErr);
        ShowWindow(ordinary);
        std::vector<WindowSeen> both = windowsAt(observer, left, top, 300, 200);
        EXPECT_EQ(both.size(), 2u);
        // The last window listed is taken as the top of the stack, so the canvas stays above the
        // window shown after it.
        EXPECT_EQ(observer.windowsIn().back().id, seen[0].id);
        DisposeWindow(ordinary);
        EXPECT_FALSE(displayCovered(observer, display));

        // The corners are inclusive: 249 - 50 + 1 = 200 wide and 159 - 60 + 1 = 100 high.
        Canvas second(Stimora::Rectangle(50, 60, 249, 159));
        EXPECT_EQ(windowsAt(observer, 50, 60, 200, 100).size(), 1u);
        EXPECT_FALSE(displayCovered(observer, display));
    }
    // Both windows go when their canvases leave scope, and the display keeps its size throughout.
    EXPECT_TRUE(windowsAt(observer, left, top, 300, 200).empty());
    EXPECT_TRUE(windowsAt(observer, 50, 60, 200, 100).empty());
    Stimora::Display after = Stimora::Display::primary;
    EXPECT_EQ(after.width, display.width);
    EXPECT_EQ(after.height, display.height);
}

TEST(MacCanvasWindow, ShowsItsPictureAtItsPlace) {
    XObserver observer;
    Canvas canvas(Stimora::Rectangle(100, 50, 419, 289));  // 320 x 240 at (100, 50)
    canvas.clear(blueColor, Canvas::BACK);
    Stimora::Rectangle square;
    square.set(10, 10, 19, 19);
    canvas.rect(square, whiteColor);
    const Rgba blue{0, 0, 255, 255};
    // Reads the back buffer before any flip, so this checks the drawing itself and not the screen.
    EXPECT_EQ(Pixels(320, 240).firstDifference([&](int x, int y) {
        return x >= 10 && x <= 19 && y >= 10 && y <= 19 ? white : blue;
    }),
              "");

    canvas.flip();
    // Waits for the flip to finish before the screen is read.
    glFinish();
    // Canvas pixel (10, 10) lands on the screen at (100 + 10, 50 + 10); (119, 69) is the square's
    // last pixel, and (109, 59) and (120, 70) lie just outside it.
    EXPECT_EQ(observer.screenPixel(110, 60), 0xFFFFFFu);
    EXPECT_EQ(observer.screenPixel(119, 69), 0xFFFFFFu);
    EXPECT_EQ(observer.screenPixel(109, 59), 0x0000FFu);
    EXPECT_EQ(observer.screenPixel(120, 70), 0x0000FFu);
    EXPECT_EQ(observer.screenPixel(419, 289), 0x0000FFu);  // below any banner, at the last pixel
    EXPECT_NE(observer.screenPixel(420, 290), 0x0000FFu);
    EXPECT_NE(observer.screenPixel(99, 49), 0x0000FFu);
}

TEST(MacCanvasWindow, GammaIsTheMainDisplaysAndComesBackAtClose) {
    CGDirectDisplayID main = CGMainDisplayID();
    CGGammaValue red[256], green[256], blue[256];
    uint32_t entries = 0;
    CGGetDisplayTransferByTable(main, 256, red, green, blue, &entries);
    // A server that reports no table cannot show a ramp being loaded or restored.
    if (entries == 0) GTEST_SKIP() << "this server keeps no gamma ramp";
    const std::vector<CGGammaValue> before(red, red + entries);
    {
        Canvas canvas(300, 200, 0, Stimora::Display::primary);
        // Mode 0 until a gamma value is set, then 1.
        EXPECT_EQ(canvas.api->getGammaMode(), 0);
        canvas.setGammaValue(2.2, 2.2, 2.2);
        EXPECT_EQ(canvas.api->getGammaMode(), 1);
        CGGetDisplayTransferByTable(main, 256, red, green, blue, &entries);
        ASSERT_EQ(entries, 256u);
        EXPECT_NEAR(red[128], 47908 / 65535.0, 2 / 65535.0);  // (128 / 255)^(1 / 2.2)
        EXPECT_NEAR(blue[128], 47908 / 65535.0, 2 / 65535.0);

        // A display that refuses the next table keeps the one loaded, and the one saved.
        withholdGammaRamps(true);
        try {
            canvas.setGammaValue(1.5, 1.5, 1.5);
            ADD_FAILURE() << "a withheld ramp was taken";
        } catch (Stimora::Exception& e) {
            EXPECT_EQ(e.kind + ": " + e.message, "Gamma Table Error: The display refused the gamma ramp.");
        }
        withholdGammaRamps(false);
        // The failed load leaves the mode and the 2.2 table untouched.
        EXPECT_EQ(canvas.api->getGammaMode(), 1);
        CGGetDisplayTransferByTable(main, 256, red, green, blue, &entries);
        EXPECT_NEAR(red[128], 47908 / 65535.0, 2 / 65535.0);
    }
    CGGetDisplayTransferByTable(main, 256, red, green, blue, &entries);
    // Closing the canvas puts back the table read before it opened.
    EXPECT_EQ(std::vector<CGGammaValue>(red, red + entries), before);
}

TEST(MacCanvasWindow, AWindowThatCannotBeMadeLeavesNothingBehind) {
    XObserver observer;
    const size_t windowsBefore = observer.windowsIn().size();
    Canvas canvas;
    try {
        // A size of 0 x 0 cannot make a window, and the failure must leave isSet false, no current
        // canvas and no extra window.
        canvas.set(0, 0, 0, Stimora::Display::primary);
        FAIL() << "an empty window was made";
    } catch (Stimora::Exception& e) {
        EXPECT_EQ(e.kind + ": " + e.message, "API ERROR: Failed to regist main window.");
    }
    EXPECT_FALSE(canvas.isSet);
    EXPECT_EQ(Stimora::Display::the_canvas, nullptr);
    EXPECT_EQ(observer.windowsIn().size(), windowsBefore);
}

// The display is captured once for all the full-screen canvases on it: the older closing first
// leaves the newer on the screen, and the last gives the display back.
TEST(MacFullScreenCanvas, TheDisplayStaysCapturedUntilTheLastFullScreenCanvasCloses) {
    XObserver observer;
    Stimora::Display display = Stimora::Display::primary;
    auto older = std::make_unique<Canvas>(1024, 768, 32, 60.0, display);
    auto newer = std::make_unique<Canvas>(1024, 768, 32, 60.0, display);
    // The older canvas closes first, while the newer one is still open on the same display.
    older.reset();
    ASSERT_TRUE(displayCovered(observer, display)) << "the display was released under the newer canvas";
    newer->clear(blueColor, Canvas::BACK);
    newer->flip();
    glFinish();
    // The screen's centre, (512, 384), shows the newer canvas's blue.
    EXPECT_EQ(observer.screenPixel(512, 384), 0x0000FFu);
    newer.reset();
    EXPECT_FALSE(displayCovered(observer, display));
}
