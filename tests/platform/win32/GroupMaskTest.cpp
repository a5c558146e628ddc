// A group is masked on the canvas that draws it, which need not be the default target: here the
// canvas has handed its place back, and the dummy target, which refuses everything, stands in.
#include <gtest/gtest.h>

#include "core/graphic/PointerThrow.h"
#include "stimora.h"
#include "support/Pixels.h"

using namespace Stimora;

TEST(GroupMask, TheMaskGoesOnTheCanvasThatDrawsTheGroup) {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    Canvas::unsetDefaultCanvas(&canvas);
    ASSERT_EQ(Drawable::prime, Drawable::dummy);

    // Opaque over its left half, transparent over its right half.
    Image mask(50, 50, Image::RGBA, Image::BYTE);
    mask.clear(Color(0, 0, 0, 0, true));
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 25; ++x) mask.alpha(x, y, 1.0);
    mask.move_to(100, 100, 0);
    Shape::Colored<Rectangle> member(60, 60);
    member.move_to(95, 95, 0);
    member.fill = Color(1, 1, 1, 1, true);
    Group group;
    group.append(member);
    group.clip(&mask);
    for (bool cached : {false, true}) {
        mask.cache(cached);
        canvas.clear(Color::black, Canvas::BACK);
        EXPECT_EQ(messageThrownAsPointer([&] { canvas.figures(group); }), "(nothing thrown)");
        EXPECT_EQ(Pixels(1024, 768).firstDifference(0, 0, 200, 200, [](int x, int y) {
            const bool underMember = x >= 95 && x <= 154 && y >= 95 && y <= 154;
            const bool maskedOut = x >= 125 && x < 150 && y >= 100 && y < 150;
            return underMember && !maskedOut ? white : black;
        }), "") << (cached ? "cached" : "from pixels");
    }
    mask.cache(false);
    Canvas::setDefaultCanvas(&canvas);
}
