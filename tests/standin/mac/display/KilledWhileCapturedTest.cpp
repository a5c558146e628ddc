#include <gtest/gtest.h>

#include <OpenGL/OpenGL.h>
#include <signal.h>

#include <cstdio>

#include "XObserver.h"

namespace {

// Everything the Mac canvas holds while it runs: the captured display, the hidden cursor and a
// full-screen context that has drawn and presented a frame. Then the process dies at once, as
// it does under SIGKILL, with no destructor or handler run.
// It says on standard error that it got that far.
void holdTheDisplayAndDie() {
    CGDirectDisplayID main = CGMainDisplayID();
    bool holding = CGDisplayCapture(main) == kCGErrorSuccess;
    CGDisplayHideCursor(main);
    CGLPixelFormatAttribute attributes[] = {kCGLPFADoubleBuffer, kCGLPFAFullScreen,
                                            static_cast<CGLPixelFormatAttribute>(0)};
    CGLPixelFormatObj format = nullptr;
    GLint screens = 0;
    CGLChoosePixelFormat(attributes, &format, &screens);
    CGLContextObj context = nullptr;
    holding = holding && CGLCreateContext(format, nullptr, &context) == kCGLNoError;
    holding = holding && CGLSetCurrentContext(context) == kCGLNoError && CGLSetFullScreen(context) == kCGLNoError;
    glClearColor(1.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    holding = holding && CGLFlushDrawable(context) == kCGLNoError;
    glFinish();
    if (holding) fprintf(stderr, "holding the display\n");
    raise(SIGKILL);
}

}  // namespace

TEST(KilledWhileCaptured, LeavesTheServerUsable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with no X connection of ours
    EXPECT_EXIT(holdTheDisplayAndDie(), ::testing::KilledBySignal(SIGKILL), "holding the display");

    XObserver observer;
    ASSERT_NE(observer.x(), nullptr) << "a new client can connect";
    CGRect bounds = CGDisplayBounds(CGMainDisplayID());
    int left = static_cast<int>(bounds.origin.x), top = static_cast<int>(bounds.origin.y);
    int width = static_cast<int>(bounds.size.width), height = static_cast<int>(bounds.size.height);
    EXPECT_TRUE(observer.windowsCovering(left, top, width, height).empty()) << "the capture window went with it";

    // A new client maps a window and draws in it.
    Display* x = observer.x();
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(x, DefaultScreen(x));
    Window window = XCreateWindow(x, DefaultRootWindow(x), left, top, 64, 64, 0, CopyFromParent, InputOutput,
                                  CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(x, window);
    GC gc = XCreateGC(x, window, 0, nullptr);
    XSetForeground(x, gc, 0x00FF00);
    XFillRectangle(x, window, gc, 0, 0, 32, 32);
    EXPECT_EQ(observer.screenPixel(left + 5, top + 5), 0x00FF00u);
    EXPECT_EQ(observer.screenPixel(left + 40, top + 40), 0x000000u);
    XFreeGC(x, gc);
    XDestroyWindow(x, window);

    // And the display can be captured again.
    CGDirectDisplayID main = CGMainDisplayID();
    EXPECT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    EXPECT_EQ(observer.windowsCovering(left, top, width, height).size(), 1u);
    CGDisplayRelease(main);
}
