/*
 * Checks Stroke's default, the null_line and hair_line presets, and set, which stores colour,
 * width and pattern together and returns the same stroke for chaining.
 */
#include <gtest/gtest.h>

#include "stimora.h"

using Stimora::Color;
using Stimora::Stroke;

// A pattern of 0xFFFF has all sixteen bits set.
TEST(Stroke, DefaultIsASolidWhiteLineOnePixelWide) {
    const Stroke s;
    EXPECT_TRUE(s.color == Color::white);
    EXPECT_EQ(s.width, 1.0);
    EXPECT_EQ(s.pattern, 0xFFFF);
}

TEST(Stroke, Presets) {
    EXPECT_TRUE(Stroke::null_line.color == Color::null_color);
    EXPECT_EQ(Stroke::null_line.width, 0.0);
    EXPECT_EQ(Stroke::null_line.pattern, 0xFFFF);
    // hair_line is grey at 0.75, one pixel wide.
    EXPECT_TRUE(Stroke::hair_line.color == Color(0.75));
    EXPECT_EQ(Stroke::hair_line.width, 1.0);
    EXPECT_EQ(Stroke::hair_line.pattern, 0xFFFF);
}

TEST(Stroke, SetStoresAllThree) {
    Stroke s;
    Stroke& same = s.set(Color::red, 2.5, 0x0F0F);
    // Compared by address, so set returns this very object rather than a copy.
    EXPECT_EQ(&same, &s);
    EXPECT_TRUE(s.color == Color::red);
    EXPECT_EQ(s.width, 2.5);
    EXPECT_EQ(s.pattern, 0x0F0F);
}
