// The pointer moved from a program lands where GetMouse finds it, at once.
#include <gtest/gtest.h>

#include <ApplicationServices/ApplicationServices.h>
#include <Carbon/Carbon.h>

#include "X11Connection.h"

// The third case shows rounding to the nearest pixel: 640.6 becomes 641 and 300.4 becomes 300.
// `GetMouse` is read straight after the warp without polling, so the move must already be visible.
TEST(CGWarpMouseCursorPosition, MovesThePointerToTheNearestPixelInGlobalCoordinates) {
    ASSERT_NE(x11ForThisThread(), nullptr) << "this test needs an X server in DISPLAY";
    struct Case {
        CGPoint to;
        short h, v;
    } cases[] = {{{100, 50}, 100, 50}, {{0, 0}, 0, 0}, {{640.6, 300.4}, 641, 300}};
    for (const Case& c : cases) {
        ASSERT_EQ(CGWarpMouseCursorPosition(c.to), kCGErrorSuccess);
        Point where;
        GetMouse(&where);
        EXPECT_EQ(where.h, c.h) << c.to.x;
        EXPECT_EQ(where.v, c.v) << c.to.y;
    }
}
