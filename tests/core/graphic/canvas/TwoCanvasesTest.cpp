#include <gtest/gtest.h>

#include "stimora.h"

using namespace Stimora;

TEST(TwoCanvases, TheSecondBecomesNeitherDefault) {
    ASSERT_EQ(Display::the_canvas, nullptr);
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    {
        Canvas first(1024, 768, 32, 60.0, Display::primary);
        EXPECT_TRUE(first.isSet);
        EXPECT_EQ(Display::the_canvas, &first);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&first));

        Canvas second(320, 200, 0, Display::primary);  // a window
        EXPECT_TRUE(second.isSet);
        EXPECT_EQ(second.getWidth(), 320);
        EXPECT_EQ(second.getHeight(), 200);
        EXPECT_EQ(Display::the_canvas, &first);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&first));
    }
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
}

TEST(TwoCanvases, ReleasingTheDefaultHandsNothingOver) {
    Canvas* first = new Canvas(1024, 768, 32, 60.0, Display::primary);
    Canvas second(Rectangle(10, 10, 209, 109));
    EXPECT_EQ(second.getWidth(), 200);
    EXPECT_EQ(second.getHeight(), 100);
    delete first;
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    EXPECT_TRUE(second.isSet);
}

