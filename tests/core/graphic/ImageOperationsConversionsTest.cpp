/*
 * Checks convert, which changes an image's pixel layout in place, and convertColorCalibration,
 * which applies or removes software gamma on the stored values. convert keeps the precision,
 * width, position and stored device values. It copies grey into equal red, green and blue, and
 * takes red alone when going to grey. Tests whose expectations are square roots and squares of
 * stored intensities run under the SoftwareGamma fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/SoftwareGamma.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::ImageManipulator;

TEST(ImageConvert, ChangesTheLayoutKeepingTheValues) {
    struct Case {
        const char* name;
        Image::PixelComponentsCnt from, to;
        std::vector<int> expected;
    } cases[] = {
        {"RGB to grey keeps red", Image::RGB, Image::GRAY, {10}},
        {"RGBA to RGB drops alpha", Image::RGBA, Image::RGB, {10, 20, 30}},
        {"RGB to RGBA is opaque", Image::RGB, Image::RGBA, {10, 20, 30, 255}},
        {"grey to RGB", Image::GRAY, Image::RGB, {10, 10, 10}},
        {"grey to RGBA", Image::GRAY, Image::RGBA, {10, 10, 10, 255}},
    };
    for (const Case& c : cases) {
        Image image(3, 2, c.from, Image::BYTE);
        // Only pixel (2, 0) is set. Its alpha of 40 is stored only where the source layout has
        // one, and no expected value keeps it.
        image.pixDirectFn(image, 2, 0, deviceColor(10, 20, 30, 40));
        image.move_to(7, 8, 0);
        // convert returns the image itself.
        Image& result = image.convert(c.to);
        EXPECT_EQ(&result, &image) << c.name;
        EXPECT_EQ(image.pixcomp, c.to) << c.name;
        EXPECT_EQ(image.pixprec, Image::BYTE) << c.name;
        EXPECT_EQ(image.width, 3) << c.name;
        EXPECT_EQ(image.lineBytes, (std::vector<int>{4, 12, 12}[c.to])) << c.name;  // 3, 9 and 12 padded
        EXPECT_EQ(bytesAt(image, 2, 0), c.expected) << c.name;
        // Pixels that were never set stay 0 through the conversion.
        EXPECT_EQ(bytesAt(image, 0, 1)[0], 0) << c.name;
        EXPECT_EQ(image.area.getLeft(), 7) << c.name;
        EXPECT_EQ(image.area.getTop(), 8) << c.name;
    }
}

TEST(ImageConvert, FloatImagesKeepTheirValues) {
    Image image(2, 2, Image::RGBA, Image::FLOAT);
    image.pixDirectFn(image, 1, 1, Color(0.1, 0.2, 0.3, 0.4, true));
    image.convert(Image::RGB);
    EXPECT_EQ(image.pixprec, Image::FLOAT);
    // Storage is float, so the expected colour is built from 0.1f and its neighbours; alpha reads
    // as 1 once the layout is RGB.
    EXPECT_EQ(describe(image.getPix(1, 1)), describe(Color(0.1f, 0.2f, 0.3f, 1, true)));
}

TEST(ImageConvert, TheSameLayoutLeavesTheImageAlone) {
    Image image(2, 2, Image::RGB, Image::BYTE);
    const unsigned char* pixels = image.bitmapub;
    image.convert(Image::RGB);
    // Converting to the layout the image already has keeps the same buffer.
    EXPECT_EQ(image.bitmapub, pixels);
}

TEST(ImageConvert, AnImageWithoutPixelsIsRefused) {
    Image empty;
    EXPECT_EQ(thrownText([&] { empty.convert(Image::GRAY); }), "Memory Error: Image had not allocated.");
    EXPECT_EQ(thrownText([&] { empty.convertColorCalibration(true); }), "Memory Error: Image had not allocated.");
}

// The stored values are device values already: a layout change must not calibrate them again.
TEST_F(SoftwareGamma, ConvertKeepsTheStoredValues) {
    Image image(1, 1, Image::GRAY, Image::BYTE);
    image.bitmapub[0] = 128;
    image.convert(Image::RGB);
    // The grey value is copied to all three components without being calibrated again.
    EXPECT_EQ(bytesAt(image, 0, 0), (std::vector<int>{128, 128, 128}));
}

TEST_F(SoftwareGamma, CalibrationIsAppliedAndRemoved) {
    Image image(2, 1, Image::GRAY, Image::BYTE);
    image.bitmapub[0] = 64;
    image.bitmapub[1] = 255;
    image.convertColorCalibration(true);
    // 64 / 255 ≈ 0.251, its square root ≈ 0.501, and × 255 ≈ 127.8, so 128 is stored; 255 stays
    // 255 because √1 = 1.
    EXPECT_EQ(image.bitmapub[0], ImageManipulator::round8bit(std::sqrt(64 / 255.0)));
    EXPECT_EQ(image.bitmapub[1], 255);
    image.convertColorCalibration(false);
    const double device = ImageManipulator::round8bit(std::sqrt(64 / 255.0)) / 255.0;
    // Removal squares the stored value: 128 / 255 squared ≈ 0.252, and × 255 ≈ 64.3, so the byte
    // returns to 64.
    EXPECT_EQ(image.bitmapub[0], ImageManipulator::round8bit(device * device));
}

// Blending the converted values over the remade image's black would darken a translucent
// pixel and change its alpha.
TEST_F(SoftwareGamma, TranslucentPixelsKeepTheirAlpha) {
    Image image(1, 1, Image::RGBA, Image::BYTE);
    image.pixDirectFn(image, 0, 0, deviceColor(64, 0, 255, 128));
    image.convertColorCalibration(true);
    // Only red changes, from 64 to 128; 0 and 255 map to themselves, and the alpha stays 128.
    EXPECT_EQ(bytesAt(image, 0, 0),
              (std::vector<int>{ImageManipulator::round8bit(std::sqrt(64 / 255.0)), 0, 255, 128}));
}
