/*
 * Checks that the Carbon window calls make X windows that the test can see over its own
 * connection. Each test makes windows through the Carbon API, then looks at the root's children
 * through XObserver: windowsAt matches them by exact place and size, and stackingPlace finds where
 * they stand in the stack. Each test disposes of its windows at the end, so that later tests find
 * nothing left at the same bounds. Refusals are checked against a table of bad arguments.
 */
#include <gtest/gtest.h>

#include <Carbon/Carbon.h>
#include <X11/Xutil.h>

#include <string>

#include "XObserver.h"

namespace {

// Carbon's Rect stores edges, not a size: boundsOf(30, 40, 120, 80) gives left 30, top 40, right
// 150 and bottom 120, which windowsAt then finds again as 30, 40 and 120 by 80.
Rect boundsOf(short left, short top, short width, short height) {
    Rect bounds;
    bounds.left = left;
    bounds.top = top;
    bounds.right = static_cast<short>(left + width);
    bounds.bottom = static_cast<short>(top + height);
    return bounds;
}

// The windows of the root at exactly this place and size.
std::vector<WindowSeen> windowsAt(const XObserver& observer, int left, int top, int width, int height) {
    std::vector<WindowSeen> found;
    for (const WindowSeen& window : observer.windowsIn()) {
        // All four values must match, so a window moved or resized by one pixel is not counted.
        if (window.left == left && window.top == top && window.width == width && window.height == height) {
            found.push_back(window);
        }
    }
    return found;
}

// Where the window stands among the root's children, bottom first; -1 when it is not there.
int stackingPlace(const XObserver& observer, Window id) {
    std::vector<WindowSeen> all = observer.windowsIn();
    // Index 0 is the bottom of the stack, so a larger place means higher.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

TEST(CarbonWindow, IsAnUnmanagedXWindowAtItsBoundsShownOnlyWhenAsked) {
    XObserver observer;
    WindowRef window = nullptr;
    Rect bounds = boundsOf(30, 40, 120, 80);
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoShadowAttribute, &bounds, &window), noErr);
    ASSERT_NE(window, nullptr);
    // Making the window must not map it; only ShowWindow does that, further down.
    std::vector<WindowSeen> seen = windowsAt(observer, 30, 40, 120, 80);
    ASSERT_EQ(seen.size(), 1u);
    // Override-redirect keeps a window manager from moving or decorating the window, so it stays
    // at the bounds it was asked for.
    EXPECT_TRUE(seen[0].overrideRedirect);
    EXPECT_FALSE(seen[0].mapped);

    CFStringRef title = CFStringCreateWithCString(nullptr, "Stimora Window", kCFStringEncodingUTF8);
    EXPECT_EQ(SetWindowTitleWithCFString(window, title), noErr);
    CFRelease(title);
    char* name = nullptr;
    // The observer's connection catches up with the server before the name is read.
    XSync(observer.x(), False);
    ASSERT_TRUE(XFetchName(observer.x(), seen[0].id, &name));
    EXPECT_EQ(std::string(name), "Stimora Window");
    XFree(name);

    ShowWindow(window);
    seen = windowsAt(observer, 30, 40, 120, 80);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].mapped);
    // The last of the root's children is the top of the stack.
    EXPECT_EQ(observer.windowsIn().back().id, seen[0].id);  // shown in front

    DisposeWindow(window);
    // Disposing of the window destroys its X window, so nothing is left at those bounds.
    EXPECT_TRUE(windowsAt(observer, 30, 40, 120, 80).empty());
}

TEST(CarbonWindow, RefusesWhatItCannotMake) {
    Rect bounds = boundsOf(0, 0, 10, 10);
    // Zero width: left and right are both 5.
    Rect empty = boundsOf(5, 5, 0, 10);
    struct Case {
        const char* name;
        WindowClass windowClass;
        WindowAttributes attributes;
        const Rect* bounds;
        OSStatus expected;
    };
    const Case cases[] = {
        {"no bounds", kPlainWindowClass, kWindowNoAttributes, nullptr, paramErr},
        {"empty bounds", kPlainWindowClass, kWindowNoAttributes, &empty, paramErr},
        {"unknown class", 99, kWindowNoAttributes, &bounds, errUnrecognizedWindowClass},
        {"unknown attribute", kPlainWindowClass, 1u << 3, &bounds, errUnsupportedWindowAttributesForClass},
    };
    for (const Case& c : cases) {
        // A non-null start value shows that a refused call writes nullptr rather than leaving the
        // argument untouched.
        WindowRef window = reinterpret_cast<WindowRef>(1);
        EXPECT_EQ(CreateNewWindow(c.windowClass, c.attributes, c.bounds, &window), c.expected) << c.name;
        // The no-bounds case skips this check.
        if (c.bounds) EXPECT_EQ(window, nullptr) << c.name;
    }
    // A null window is refused even when the group is valid.
    EXPECT_EQ(SetWindowGroup(nullptr, GetWindowGroupOfClass(kUtilityWindowClass)), errInvalidWindowRef);
    // A class that is not known has no group.
    EXPECT_EQ(GetWindowGroupOfClass(99), nullptr);
}

TEST(CarbonWindow, FloatingWindowsStayAboveThePlainOnesShownLater) {
    XObserver observer;
    WindowRef floating = nullptr, plain = nullptr;
    Rect above = boundsOf(10, 10, 50, 50), below = boundsOf(20, 20, 50, 50);
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoAttributes, &above, &floating), noErr);
    // The window's own class stays plain; putting it in the utility class's group is what makes it
    // float.
    ASSERT_EQ(SetWindowGroup(floating, GetWindowGroupOfClass(kUtilityWindowClass)), noErr);
    ShowWindow(floating);
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoAttributes, &below, &plain), noErr);
    ShowWindow(plain);

    std::vector<WindowSeen> high = windowsAt(observer, 10, 10, 50, 50), low = windowsAt(observer, 20, 20, 50, 50);
    ASSERT_EQ(high.size(), 1u);
    ASSERT_EQ(low.size(), 1u);
    // The plain window was shown last, yet the floating one must still be higher.
    EXPECT_GT(stackingPlace(observer, high[0].id), stackingPlace(observer, low[0].id));

    DisposeWindow(plain);
    DisposeWindow(floating);
}

TEST(CarbonWindow, StaysBelowTheShieldOfACapturedDisplay) {
    XObserver observer;
    CGDirectDisplayID main = CGMainDisplayID();
    // Capturing puts a shield over the main display; it is released at the end of the test.
    ASSERT_EQ(CGDisplayCapture(main), kCGErrorSuccess);
    WindowRef window = nullptr;
    Rect bounds = boundsOf(10, 10, 50, 50);
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, kWindowNoAttributes, &bounds, &window), noErr);
    ASSERT_EQ(SetWindowGroup(window, GetWindowGroupOfClass(kUtilityWindowClass)), noErr);
    ShowWindow(window);

    CGRect display = CGDisplayBounds(main);
    std::vector<WindowSeen> shield =
        observer.windowsCovering(static_cast<int>(display.origin.x), static_cast<int>(display.origin.y),
                                 static_cast<int>(display.size.width), static_cast<int>(display.size.height));
    // Exactly one window covers the whole display: the shield, not the floating window.
    ASSERT_EQ(shield.size(), 1u);
    // The shield must be on top even though the floating window was shown after the capture.
    EXPECT_EQ(observer.windowsIn().back().id, shield[0].id);
    // A pixel inside the floating window reads black, which shows the window is hidden under the
    // shield.
    EXPECT_EQ(observer.screenPixel(20, 20), 0x000000u);

    DisposeWindow(window);
    CGDisplayRelease(main);
}
