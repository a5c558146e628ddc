/*
 * Tests the AGL calls that give a Carbon window an OpenGL context, checking the results through
 * XObserver against the X server: the drawable windows it holds and the pixels on screen. The
 * fixture makes and shows a 160 x 100 window at (40, 30), chooses a pixel format from
 * canvasAttributes, creates a context from it and then destroys the format, attaches the window's
 * port and makes the context current. TearDown clears the current context before destroying it and
 * skips anything a test has already disposed of and set to null. One test runs without the fixture
 * and feeds the calls input they must refuse.
 */
#include <gtest/gtest.h>

#include <AGL/agl.h>
#include <Carbon/Carbon.h>
#include <GL/glx.h>

#include <string>

#include "XObserver.h"

namespace {

// RGBA with a double buffer, 8 bits for each of the four channels and two auxiliary buffers; each
// size attribute is followed by its value, and AGL_NONE ends the list.
const GLint canvasAttributes[] = {AGL_RGBA,       AGL_DOUBLEBUFFER, AGL_RED_SIZE,   8, AGL_GREEN_SIZE, 8,
                                  AGL_BLUE_SIZE,  8,                AGL_ALPHA_SIZE, 8, AGL_AUX_BUFFERS, 2,
                                  AGL_NONE};

// A shown Carbon window of 160 x 100 at (40, 30) with a double-buffered context drawing into it,
// as the Mac canvas opens a window.
class WindowContext : public ::testing::Test {
protected:
    void SetUp() override {
        // 30, 40, 130 and 200 give a window 200 - 40 = 160 wide and 130 - 30 = 100 high, whose
        // top-left corner is at x 40, y 30.
        Rect bounds = {30, 40, 130, 200};  // top, left, bottom, right
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoShadowAttribute, &bounds, &window), noErr);
        ShowWindow(window);
        AGLPixelFormat format = aglChoosePixelFormat(nullptr, 0, canvasAttributes);
        ASSERT_NE(format, nullptr) << "a server without auxiliary buffers still gives a format";
        context = aglCreateContext(format, nullptr);
        // The format is destroyed once the context exists; the tests go on using the context
        // without it.
        aglDestroyPixelFormat(format);
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(aglSetDrawable(context, GetWindowPort(window)));
        ASSERT_TRUE(aglSetCurrentContext(context));
    }

    void TearDown() override {
        aglSetCurrentContext(nullptr);
        if (context) aglDestroyContext(context);
        if (window) DisposeWindow(window);
    }

    // The X window that the context draws into: the one child of the Carbon window's X window.
    std::vector<WindowSeen> drawables() const {
        // The Carbon window's X window is found by the geometry SetUp gave it, and its children
        // are listed; an empty list comes back when no window matches.
        for (const WindowSeen& seen : observer.windowsIn()) {
            if (seen.left == 40 && seen.top == 30 && seen.width == 160 && seen.height == 100) {
                return observer.windowsIn(seen.id);
            }
        }
        return {};
    }

    WindowRef window = nullptr;
    AGLContext context = nullptr;
    XObserver observer;
};

}  // namespace

TEST_F(WindowContext, HasEightBitsOfEveryChannelAndTwoBuffers) {
    GLint bits[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[3]);
    for (GLint channel : bits) EXPECT_EQ(channel, 8);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    EXPECT_TRUE(doubleBuffered);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport takes the drawable's 160 x 100 size when the context is first made current.
    EXPECT_EQ(viewport[2], 160);
    EXPECT_EQ(viewport[3], 100);
}

TEST_F(WindowContext, SwappingShowsThePictureInTheWindowOnly) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With bottom 100 and top 0, y grows downward, so the 10 x 10 rectangle covers window pixels 0
    // to 9 on both axes.
    glOrtho(0, 160, 100, 0, -1, 1);  // top-left origin, y down
    glColor3ub(255, 0, 0);
    glRecti(0, 0, 10, 10);
    aglSwapBuffers(context);
    glFinish();

    // Window pixel (0, 0) is screen (40, 30), so red runs to (49, 39), blue fills out to (199,
    // 129), and (200, 130) and (39, 29) lie outside the window.
    EXPECT_EQ(observer.screenPixel(40, 30), 0xFF0000u);
    EXPECT_EQ(observer.screenPixel(49, 39), 0xFF0000u);
    EXPECT_EQ(observer.screenPixel(50, 40), 0x0000FFu);
    EXPECT_EQ(observer.screenPixel(199, 129), 0x0000FFu);
    EXPECT_NE(observer.screenPixel(200, 130), 0x0000FFu);
    EXPECT_NE(observer.screenPixel(39, 29), 0xFF0000u);
}

TEST_F(WindowContext, SwapControlIsReportedWhereTheServerOffersIt) {
    std::string usable = glXQueryExtensionsString(observer.x(), DefaultScreen(observer.x()));
    // Each name below ends in a space and so does the list, so a name matches only as a whole
    // entry, never as the start of a longer name.
    usable += ' ';
    bool offered = false;
    for (const char* name : {"GLX_EXT_swap_control ", "GLX_MESA_swap_control ", "GLX_SGI_swap_control "}) {
        offered = offered || usable.find(name) != std::string::npos;
    }
    GLint one = 1;
    // Setting the swap interval must succeed exactly when the server offers one of these
    // extensions; an unknown parameter is refused.
    EXPECT_EQ(aglSetInteger(context, AGL_SWAP_INTERVAL, &one) == GL_TRUE, offered);
    EXPECT_FALSE(aglSetInteger(context, 1, &one));
}

TEST_F(WindowContext, TheDrawableGoesWithADetachOrWithTheWindow) {
    ASSERT_EQ(drawables().size(), 1u);
    EXPECT_TRUE(drawables()[0].mapped);
    // Attaching the same window again must not create a second child drawable.
    EXPECT_TRUE(aglSetDrawable(context, GetWindowPort(window)));  // attaching again changes nothing
    EXPECT_EQ(drawables().size(), 1u);

    // Detaching with nullptr removes the drawable from the server; attaching again creates a new
    // one.
    EXPECT_TRUE(aglSetDrawable(context, nullptr));
    EXPECT_TRUE(drawables().empty());
    EXPECT_TRUE(aglSetDrawable(context, GetWindowPort(window)));
    EXPECT_EQ(drawables().size(), 1u);

    // A window disposed of first takes the drawable with it; the context is destroyed cleanly
    // afterwards.
    DisposeWindow(window);
    // Nulled so TearDown does not dispose of the window, or destroy the context, a second time.
    window = nullptr;
    EXPECT_TRUE(aglDestroyContext(context));
    context = nullptr;
}

TEST(AGLPixelFormat, RefusesWhatItCannotDo) {
    // Without AGL_RGBA the list asks for colour-index mode, which is refused.
    const GLint colourIndex[] = {AGL_DOUBLEBUFFER, AGL_NONE};
    const GLint unknown[] = {AGL_RGBA, 9999, AGL_NONE};
    EXPECT_EQ(aglChoosePixelFormat(nullptr, 0, colourIndex), nullptr);
    EXPECT_EQ(aglChoosePixelFormat(nullptr, 0, unknown), nullptr);
    // A device count of 1 with no device list is refused.
    EXPECT_EQ(aglChoosePixelFormat(nullptr, 1, canvasAttributes), nullptr);
    EXPECT_EQ(aglCreateContext(nullptr, nullptr), nullptr);
    EXPECT_FALSE(aglSetDrawable(nullptr, nullptr));
    EXPECT_FALSE(aglDestroyContext(nullptr));
}
