// A group is masked on the canvas that draws it, which need not be the default target: here the
// default canvas is gone and the dummy target, which refuses everything, has taken its place.
#include <gtest/gtest.h>

#include "core/graphic/PointerThrow.h"
#include "stimora.h"

using namespace Stimora;

TEST(GroupMask, TheMaskGoesOnTheCanvasThatDrawsTheGroup) {
    Canvas* first = new Canvas(1024, 768, 32, 60.0, Display::primary);
    Canvas second(200, 100, 0, Display::primary);
    delete first;
    ASSERT_EQ(Drawable::prime, Drawable::dummy);

    Image mask(50, 50, Image::RGBA, Image::BYTE);
    Shape::Colored<Rectangle> member(60, 60);
    Group group;
    group.append(member);
    group.clip(&mask);
    EXPECT_EQ(messageThrownAsPointer([&] { second.figures(group); }), "(nothing thrown)");
}
