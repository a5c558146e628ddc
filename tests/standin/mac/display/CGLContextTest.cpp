/*
 * Tests the CGL calls that draw full screen, on a display set up the way the fixture's SetUp does
 * it, and checks the results in the back buffer with glReadPixels and on screen through XObserver.
 * SetUp captures the display, switches it to its current mode, hides the cursor, chooses a format
 * limited to the main display's mask, creates the context, sets the swap interval, makes the
 * context current, goes full screen and then destroys the format. TearDown undoes these steps in
 * reverse. The full-screen drawable is one child window of the capture window, the size of the
 * display. Tests without the fixture check which inputs the calls refuse.
 */
#include <gtest/gtest.h>

#include <GL/glx.h>
#include <OpenGL/OpenGL.h>

#include <string>

#include "XObserver.h"

namespace {

// The display set up as the Mac canvas does it: captured, in its mode, cursor hidden, and a
// full-screen double-buffered context asked for with two auxiliary buffers.
class FullScreenContext : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
        ASSERT_EQ(CGDisplaySwitchToMode(main, CGDisplayCurrentMode(main)), kCGErrorSuccess);
        CGDisplayHideCursor(main);
        // Each of kCGLPFAAuxBuffers and kCGLPFADisplayMask is followed by its value, and 0 ends
        // the list.
        CGLPixelFormatAttribute attributes[] = {
            kCGLPFADoubleBuffer, kCGLPFAFullScreen, kCGLPFANoRecovery, kCGLPFAAuxBuffers,
            static_cast<CGLPixelFormatAttribute>(2), kCGLPFADisplayMask,
            static_cast<CGLPixelFormatAttribute>(CGDisplayIDToOpenGLDisplayMask(main)),
            static_cast<CGLPixelFormatAttribute>(0)};
        GLint screens = 0;
        ASSERT_EQ(CGLChoosePixelFormat(attributes, &pixelFormat, &screens), kCGLNoError);
        ASSERT_NE(pixelFormat, nullptr) << "a server without auxiliary buffers still gives a format";
        // The mask names one display, so one screen matches.
        EXPECT_EQ(screens, 1);
        ASSERT_EQ(CGLCreateContext(pixelFormat, nullptr, &context), kCGLNoError);
        ASSERT_NE(context, nullptr);
        GLint one = 1;
        // Kept, not asserted: the call fails where the server offers no swap control, and the
        // swap-control test compares this result with what the server offers.
        swapIntervalResult = CGLSetParameter(context, kCGLCPSwapInterval, &one);
        ASSERT_EQ(CGLSetCurrentContext(context), kCGLNoError);
        // Going full screen needs the display captured first and a format asked for with
        // kCGLPFAFullScreen.
        ASSERT_EQ(CGLSetFullScreen(context), kCGLNoError);
        CGLDestroyPixelFormat(pixelFormat);
    }

    void TearDown() override {
        CGDisplayShowCursor(main);
        CGLSetCurrentContext(nullptr);
        // The drawable is cleared before the context is destroyed, and the display is released
        // only after both.
        CGLClearDrawable(context);
        CGLDestroyContext(context);
        CGDisplayRelease(main);
    }

    // One pixel of the back buffer, in GL's bottom-up rows.
    static std::vector<GLubyte> backPixel(int x, int y) {
        std::vector<GLubyte> pixel(4, 0);
        glReadBuffer(GL_BACK);
        // Reads the back buffer before any swap; y counts rows from the bottom.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel;
    }

    CGDirectDisplayID main = CGMainDisplayID();
    // Read once, when the fixture is built; the mode switch in SetUp keeps the same mode, so the
    // size holds.
    int width = static_cast<int>(CGDisplayPixelsWide(main));
    int height = static_cast<int>(CGDisplayPixelsHigh(main));
    CGLPixelFormatObj pixelFormat = nullptr;
    CGLContextObj context = nullptr;
    // Starts as a failure code, so a SetUp that stopped early is not taken as success.
    CGLError swapIntervalResult = kCGLBadContext;
    XObserver observer;
};

}  // namespace

TEST_F(FullScreenContext, HasEightBitsOfEveryChannelAndTwoBuffers) {
    GLint bits[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[3]);
    for (GLint channel : bits) EXPECT_EQ(channel, 8);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
    GLint samples = -1;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    // The format asked for no multisampling, so there are no sample buffers.
    EXPECT_EQ(samples, 0);
}

TEST_F(FullScreenContext, DestinationAlphaHoldsWhatIsWritten) {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // With only alpha writable, this clear sets alpha to 128 and leaves the colour black.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 128 / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    EXPECT_EQ(backPixel(width / 2, height / 2)[3], 128);
    // Half of the coverage kept in alpha lets half of the colour through.
    glEnable(GL_BLEND);
    // Each channel becomes source x destination alpha + destination x (1 - destination alpha): 254
    // x 128 / 255 + 0 is about 127.5, hence the tolerance of 1.
    glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
    glColor4ub(254, 254, 254, 255);
    // The projection is still the identity here, so -1 to 1 covers the whole viewport.
    glRecti(-1, -1, 1, 1);
    glDisable(GL_BLEND);
    EXPECT_NEAR(backPixel(width / 2, height / 2)[0], 127, 1);  // 254 x 128 / 255
}

TEST_F(FullScreenContext, DrawsTheFullDisplayAndPresentsIt) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], width);
    EXPECT_EQ(viewport[3], height);

    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);  // top-left origin, y down
    glColor3ub(255, 0, 0);
    glRecti(0, 0, 10, 10);  // the top-left 10 x 10 pixels
    // The top-left pixel is GL row height - 1; pixel (10, height - 11) lies just past the red
    // square's corner, diagonally.
    EXPECT_EQ(backPixel(0, height - 1), (std::vector<GLubyte>{255, 0, 0, 255}));
    EXPECT_EQ(backPixel(10, height - 11), (std::vector<GLubyte>{0, 0, 255, 255}));
    ASSERT_EQ(CGLFlushDrawable(context), kCGLNoError);
    glFinish();

    CGRect bounds = CGDisplayBounds(main);
    int left = static_cast<int>(bounds.origin.x), top = static_cast<int>(bounds.origin.y);
    EXPECT_EQ(observer.screenPixel(left, top), 0xFF0000u);
    EXPECT_EQ(observer.screenPixel(left + 9, top + 9), 0xFF0000u);
    // Screen pixels are the GL picture shifted by the display's origin.
    EXPECT_EQ(observer.screenPixel(left + 10, top + 10), 0x0000FFu);
    EXPECT_EQ(observer.screenPixel(left + width - 1, top + height - 1), 0x0000FFu);
}

TEST_F(FullScreenContext, SwapControlIsReportedWhereTheServerOffersIt) {
    // Mesa's client library knows every swap-control extension, but on Xvfb none is usable: the
    // list of usable ones decides, so that a context never claims a pacing it does not have.
    std::string usable = glXQueryExtensionsString(observer.x(), DefaultScreen(observer.x()));
    usable += ' ';
    bool offered = false;
    for (const char* name : {"GLX_EXT_swap_control ", "GLX_MESA_swap_control ", "GLX_SGI_swap_control "}) {
        offered = offered || usable.find(name) != std::string::npos;
    }
    EXPECT_EQ(swapIntervalResult == kCGLNoError, offered);
    GLint zero = 0, negative = -1;
    EXPECT_EQ(CGLSetParameter(context, kCGLCPSwapInterval, &zero) == kCGLNoError, offered);
    // A negative interval is refused on every server, whether or not it offers swap control.
    EXPECT_EQ(CGLSetParameter(context, kCGLCPSwapInterval, &negative), kCGLBadValue);
    // An unknown parameter is refused as a bad enumeration.
    EXPECT_EQ(CGLSetParameter(context, static_cast<CGLContextParameter>(1), &zero), kCGLBadEnumeration);
}

TEST_F(FullScreenContext, ClearingTheDrawableTakesItsWindowAway) {
    CGRect bounds = CGDisplayBounds(main);
    // The one window covering the display is the capture window; the context draws into its single
    // child.
    std::vector<WindowSeen> shields =
        observer.windowsCovering(static_cast<int>(bounds.origin.x), static_cast<int>(bounds.origin.y), width, height);
    ASSERT_EQ(shields.size(), 1u);
    std::vector<WindowSeen> inside = observer.windowsIn(shields[0].id);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_TRUE(inside[0].mapped);
    EXPECT_EQ(inside[0].width, width);
    EXPECT_EQ(inside[0].height, height);

    // The context stops being current before its drawable is cleared; afterwards there is nothing
    // to flush into.
    CGLSetCurrentContext(nullptr);
    EXPECT_EQ(CGLClearDrawable(context), kCGLNoError);
    EXPECT_TRUE(observer.windowsIn(shields[0].id).empty());
    EXPECT_EQ(CGLFlushDrawable(context), kCGLBadDrawable);
}

TEST(CGLPixelFormat, RefusesWhatItCannotDo) {
    // Preset to a non-null value to show that a failed choice writes null.
    CGLPixelFormatObj format = reinterpret_cast<CGLPixelFormatObj>(1);
    GLint screens = -1;
    CGLPixelFormatAttribute unknown[] = {static_cast<CGLPixelFormatAttribute>(9999),
                                         static_cast<CGLPixelFormatAttribute>(0)};
    EXPECT_EQ(CGLChoosePixelFormat(unknown, &format, &screens), kCGLBadAttribute);
    EXPECT_EQ(format, nullptr);

    // A mask that names no active display matches nothing, which is no error on the Mac.
    CGLPixelFormatAttribute nowhere[] = {kCGLPFADoubleBuffer, kCGLPFADisplayMask,
                                         static_cast<CGLPixelFormatAttribute>(0x80000000u),
                                         static_cast<CGLPixelFormatAttribute>(0)};
    format = reinterpret_cast<CGLPixelFormatObj>(1);
    EXPECT_EQ(CGLChoosePixelFormat(nowhere, &format, &screens), kCGLNoError);
    EXPECT_EQ(format, nullptr);
    EXPECT_EQ(screens, 0);

    CGLContextObj context = reinterpret_cast<CGLContextObj>(1);
    // Creating a context from no format fails and writes null.
    EXPECT_EQ(CGLCreateContext(nullptr, nullptr, &context), kCGLBadPixelFormat);
    EXPECT_EQ(context, nullptr);
}

TEST(CGLFullScreen, NeedsACapturedDisplayAndAFullScreenFormat) {
    CGDirectDisplayID main = CGMainDisplayID();
    CGLPixelFormatAttribute windowed[] = {kCGLPFADoubleBuffer, static_cast<CGLPixelFormatAttribute>(0)};
    CGLPixelFormatAttribute fullScreen[] = {kCGLPFADoubleBuffer, kCGLPFAFullScreen,
                                            static_cast<CGLPixelFormatAttribute>(0)};
    struct Case {
        const char* name;
        CGLPixelFormatAttribute* attributes;
        bool capture;
        CGLError expected;
    };
    // Without a capture the call fails on the drawable; with a capture but a windowed format it
    // fails as a bad full-screen request.
    const Case cases[] = {
        {"display not captured", fullScreen, false, kCGLBadDrawable},
        {"format without full screen", windowed, true, kCGLBadFullScreen},
        {"captured, full-screen format", fullScreen, true, kCGLNoError},
    };
    for (const Case& c : cases) {
        if (c.capture) ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
        CGLPixelFormatObj format = nullptr;
        GLint screens = 0;
        ASSERT_EQ(CGLChoosePixelFormat(c.attributes, &format, &screens), kCGLNoError) << c.name;
        CGLContextObj context = nullptr;
        ASSERT_EQ(CGLCreateContext(format, nullptr, &context), kCGLNoError) << c.name;
        EXPECT_EQ(CGLSetFullScreen(context), c.expected) << c.name;
        EXPECT_EQ(CGLDestroyContext(context), kCGLNoError) << c.name;
        CGLDestroyPixelFormat(format);
        // Released in every case; releasing a display that was not captured changes nothing.
        CGDisplayRelease(main);
    }
}
