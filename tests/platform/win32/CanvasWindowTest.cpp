/*
 * Checks that full-screen Windows canvases switch the display mode, hide the cursor and sit
 * topmost across the screen, that windowed ones leave mode and cursor alone, and that both undo
 * their changes when they go out of scope. It also checks that gamma tables of the wrong size are
 * refused, that releasing a GL context leaves none current and deletes it, and that copying a
 * Display record moves its handle.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "APICanvasProperties.h"
#include "APIDisplayProperties.h"
#include "stimora.h"
#include "support/win32/CanvasWindow.h"

using namespace Stimora;

namespace {

// HORZRES of the screen's device context gives the width of the display's present mode.
int screenWidth() {
    HDC screen = GetDC(nullptr);
    int width = GetDeviceCaps(screen, HORZRES);
    ReleaseDC(nullptr, screen);
    return width;
}

// ShowCursor answers the display count after its change; two calls read it back unchanged.
int cursorCount() {
    ShowCursor(TRUE);
    return ShowCursor(FALSE);
}

}  // namespace

TEST(WindowsCanvas, FullScreenSwitchesAndRestoresModeAndCursor) {
    const int cursorBefore = cursorCount();
    {
        Canvas canvas(1024, 768, 32, 59.94, Display::primary);
        // 59.94 Hz requested reads back as 59, not 60, because the fraction is dropped, not
        // rounded.
        EXPECT_EQ(canvas.getRefreshRate(), 59.0);  // the mode record's whole hertz
        EXPECT_TRUE(canvas.api->modeSwitched);
        // A full-screen canvas hides the cursor once, so the display count falls by one until the
        // canvas is gone.
        EXPECT_EQ(cursorCount(), cursorBefore - 1);
        HWND window = canvasWindow();
        ASSERT_NE(window, nullptr);
        RECT r;
        GetWindowRect(window, &r);
        EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(canvas.billboardList.empty(), canvas.api->vsyncAvailable) << "the banner, where swaps do not wait";
    }
    EXPECT_EQ(canvasWindow(), nullptr);
    EXPECT_EQ(cursorCount(), cursorBefore);
    EXPECT_EQ(screenWidth(), 1024);
}

TEST(WindowsCanvas, WindowedCanvasesLeaveModeAndCursorAlone) {
    const int cursorBefore = cursorCount();
    Display display = Display::primary;
    {
        Canvas canvas(300, 200, 0, display);
        EXPECT_FALSE(canvas.api->modeSwitched);
        EXPECT_EQ(cursorCount(), cursorBefore);
        RECT r;
        GetWindowRect(canvasWindow(), &r);
        // A windowed canvas is placed 10 pixels right of and below its display's top-left corner.
        EXPECT_EQ(r.left, static_cast<int>(display.area.getLeft()) + 10);
        EXPECT_EQ(r.top, static_cast<int>(display.area.getTop()) + 10);
        EXPECT_EQ(r.right - r.left, 300);
        EXPECT_EQ(r.bottom - r.top, 200);
        Canvas second(Stimora::Rectangle(50, 60, 249, 159));  // the class is registered once, and reused
        EXPECT_TRUE(second.isSet);
    }
    EXPECT_EQ(cursorCount(), cursorBefore);
}

// A table of the wrong size is refused before the display is asked; a canvas that is not set
// asks no display at all.
TEST(WindowsCanvas, GammaTablesOfTheWrongSizeAreRefusedFirst) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    std::vector<double> wrong(10, 0.5);
    try {
        Display::setGammaTable(wrong, wrong, wrong);
        ADD_FAILURE() << "a table of 10 entries was taken";
    } catch (Exception& e) {
        EXPECT_EQ(e.kind + ": " + e.message, "Gamma Table Error: Table size is out of order (not 256).");
    }
    // The gamma mode must still read 0 after the refused call.
    EXPECT_EQ(canvas.api->getGammaMode(), 0);

    Canvas unset;
    unset.setGammaValue(0.0, 0.0, 0.0);  // nothing reaches a display
}

// What closing does with a canvas's context, on a window of the test's own.
TEST(WindowsCanvas, ReleasingAContextLeavesNoneCurrentAndDeletesIt) {
    HWND window = CreateWindowExA(0, "STATIC", "context", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    HDC dc = GetDC(window);
    PIXELFORMATDESCRIPTOR format = {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    // A double-buffered RGBA OpenGL pixel format is set on the window's device context, so that a
    // context can be made and made current for releaseGLContext to release.
    ASSERT_TRUE(SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format));
    HGLRC context = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, context));

    APICanvasProperties::releaseGLContext(window, dc, context);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    HDC again = GetDC(window);
    // Making a deleted context current fails, so success here would mean the context still exists.
    EXPECT_FALSE(wglMakeCurrent(again, context)) << "the context was not deleted";
    ReleaseDC(window, again);
    DestroyWindow(window);
}

TEST(WindowsDisplays, RecordsMoveTheirHandle) {
    std::vector<Display> displays = Display::list();
    ASSERT_GE(displays.size(), 1u);
    Display& first = displays[0];
    EXPECT_EQ(first.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(first.height, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(first.colorDepth, 0);
    EXPECT_FALSE(first.name.empty());
    EXPECT_EQ(first.area.getLeft(), 0);
    ASSERT_NE(first.api, nullptr);
    APIDisplayProperties* handle = first.api;

    Display copy(first);
    // Copy construction moves the handle: the source is left with a null api, so two records never
    // hold the same handle.
    EXPECT_EQ(first.api, nullptr);
    EXPECT_EQ(copy.api, handle);
    EXPECT_EQ(copy.width, first.width);
    EXPECT_EQ(copy.name, first.name);
    EXPECT_EQ(copy.area.getRight(), first.area.getRight());
    // Self-assignment must not drop the handle the record holds.
    copy = copy;
    EXPECT_EQ(copy.api, handle);

    std::vector<Display> again = Display::list();
    EXPECT_NE(again[0].api, handle);  // every list has its own handles

    Display primary = Display::primary;
    Display secondary = Display::secondary();
    // With a single display, secondary falls back to the primary display's name.
    EXPECT_EQ(secondary.name, displays.size() >= 2 ? displays[1].name : primary.name);
}
