/*
 * Checks the per-pixel work of Image and ImageManipulator: rounding to bytes, writes blended by
 * the colour's alpha, alpha-only writes, reads, bound checks and clearing. These are exercised
 * over byte and float images in grey, RGB and RGBA. Pixels are read straight from bitmapub or
 * bitmapf through pix_offset, so the checks see the stored values rather than what getPix makes of
 * them. Tests that turn on strict matching or software gamma set those shared settings back
 * themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PointerThrow.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::ImageManipulator;

namespace {

// The stored components of one pixel, as doubles (bytes as 0 … 255).
std::vector<double> stored(const Image& image, int x, int y) {
    // pix_offset gives the index of the pixel's first component, and PixCompSize_[pixcomp] says
    // how many components follow from there.
    const int at = ImageManipulator::pix_offset(image, x, y);
    std::vector<double> values;
    for (int k = 0; k < Image::PixCompSize_[image.pixcomp]; ++k)
        values.push_back(image.pixprec == Image::FLOAT ? image.bitmapf[at + k] : image.bitmapub[at + k]);
    return values;
}

std::vector<unsigned char> bytesOf(const Image& image) {
    const unsigned char* start = static_cast<const unsigned char*>(image.getBitmapPtr());
    // A copy of all bitmapBytes bytes, used to show that refused operations change nothing.
    return std::vector<unsigned char>(start, start + image.bitmapBytes);
}

}  // namespace

TEST(ImagePixels, Round8bitGoesToTheNearestByteAndHalvesToEven) {
    struct Case {
        double value;
        int byte;
    } cases[] = {{0.0, 0}, {1.0, 255}, {0.5, 128}, {1.5 / 255, 2}, {2.5 / 255, 2}, {0.5 / 255, 0},
                 {3.5 / 255, 4}, {100.4 / 255, 100}, {100.6 / 255, 101}};
    // round8bit scales by 255 and rounds half to even. For example, 0.5 gives 127.5 and then 128,
    // 2.5 / 255 gives 2, and 3.5 / 255 gives 4.
    for (const Case& c : cases) EXPECT_EQ(ImageManipulator::round8bit(c.value), c.byte) << c.value;
}

TEST(ImagePixels, PixBlendsDeviceValuesByTheColoursAlpha) {
    struct Case {
        Image::PixelComponentsCnt comp;
        Image::PixelComponentsPrecision prec;
        std::vector<double> expected;
    } cases[] = {
        {Image::RGBA, Image::BYTE, {128, 0, 32, 191}},
        {Image::RGB, Image::BYTE, {128, 0, 32}},
        {Image::RGBA, Image::FLOAT, {0.5, 0, 0.125, 0.75}},
        {Image::RGB, Image::FLOAT, {0.5, 0, 0.125}},
        // Grey pixels take red alone, whatever the alpha.
        {Image::GRAY, Image::BYTE, {255}},
        {Image::GRAY, Image::FLOAT, {1}},
    };
    for (const Case& c : cases) {
        Image image(3, 2, c.comp, c.prec);
        // Each component is mixed as new × 0.5 + old × 0.5 over the fresh image's opaque black.
        // Red 0.5 gives 128, blue 0.125 gives 31.875 and so 32, and alpha 0.5 × 0.5 + 1 × 0.5 =
        // 0.75 gives 191.
        image.pix(1, 1, Color(1, 0, 0.25, 0.5, true));
        EXPECT_EQ(stored(image, 1, 1), c.expected) << image.pixcomp << "/" << image.pixprec;
        EXPECT_EQ(describe(image.getPix(0, 1)), "(0, 0, 0, 1)") << "neighbour";
    }

    Image over(1, 1, Image::RGB, Image::BYTE);
    // The test expects pixDirectFn to store the colour as given, so the pixel starts at exactly
    // (200, 100, 0).
    over.pixDirectFn(over, 0, 0, deviceColor(200, 100, 0));
    // Alpha 0.25 keeps 0.75 of the old value; blue becomes 0 × 0.75 + 255 × 0.25 = 63.75, which
    // rounds to 64.
    over.pix(0, 0, Color(0, 1, 1, 0.25, true));
    EXPECT_EQ(stored(over, 0, 0), (std::vector<double>{150, 139, 64}));  // 200 × 0.75; 100 × 0.75 + 63.75
}

// With software gamma 2 the stored values are device values, and the mix is made on intensities:
// half of white over black is intensity 0.5, device value √0.5.
TEST(ImagePixels, SoftwareCalibrationsBlendIntensities) {
    Color::forceSoftwareCalibration(true);
    Color::setGammaValue(2, 2, 2, Color::SOFTWARE_GAMMA_VALUE);
    Image image(1, 1, Image::RGBA, Image::BYTE);
    // Over black, √0.5 ≈ 0.7071, and × 255 ≈ 180.3, so 180 is stored; alpha 0.5 × 0.5 + 1 × 0.5 =
    // 0.75 gives 191.
    image.pix(0, 0, Color(1, 1, 1, 0.5));
    std::vector<double> blended = stored(image, 0, 0);
    // The shared calibration settings are restored right after the read, so they are back at gamma
    // 1 without forced software calibration before any check runs.
    Color::forceSoftwareCalibration(false);
    Color::setGammaValue(1, 1, 1, Color::GAMMA_VALUE);
    EXPECT_EQ(blended, (std::vector<double>{180, 180, 180, 191}));
}

TEST(ImagePixels, AlphaWritesOnlyTheAlphaComponent) {
    Image bytes(2, 2, Image::RGBA, Image::BYTE);
    bytes.alpha(1, 0, 0.5);
    EXPECT_EQ(stored(bytes, 1, 0), (std::vector<double>{0, 0, 0, 128}));
    Image floats(2, 2, Image::RGBA, Image::FLOAT);
    floats.alpha(0, 1, 0.3);
    // Float storage keeps 0.3 as a float, which differs from the double 0.3, so the comparison
    // uses 0.3f.
    EXPECT_EQ(stored(floats, 0, 1), (std::vector<double>{0, 0, 0, 0.3f}));

    Image rgb(2, 2, Image::RGB, Image::BYTE);
    const std::vector<unsigned char> before = bytesOf(rgb);
    // An RGB image has no alpha component, so an alpha write changes no byte.
    rgb.alpha(1, 1, 0.5);
    EXPECT_EQ(bytesOf(rgb), before);
}

TEST(ImagePixels, ReadersGiveTheStoredValues) {
    Image grey(1, 1, Image::GRAY, Image::BYTE);
    grey.bitmapub[0] = 128;
    const double v = 128 / 255.0;
    // A grey byte is read into all three of r, g and b, with alpha 1.
    Color read = grey.getPix(0, 0);
    EXPECT_EQ(read.r, v);
    EXPECT_EQ(read.g, v);
    EXPECT_EQ(read.b, v);
    EXPECT_EQ(read.a, 1);

    Image rgba(1, 1, Image::RGBA, Image::FLOAT);
    rgba.pixDirectFn(rgba, 0, 0, Color(0.125, 0.25, 0.5, 0.75, true));
    EXPECT_EQ(describe(rgba.getPix(0, 0)), "(0.125, 0.25, 0.5, 0.75)");

    // A float beyond 1 is limited as any colour is: clamped, or refused under strict matching.
    rgba.bitmapf[0] = 1.5f;
    // A stored 1.5 reads back as 1.
    EXPECT_EQ(rgba.getPix(0, 0).r, 1);
    Color::strict_match = true;
    // Only that something is thrown is checked, not its text.
    EXPECT_NE(messageThrownAsPointer([&] { rgba.getPix(0, 0); }), "(nothing thrown)");
    Color::strict_match = false;
}

TEST(ImagePixels, EveryAccessOutsideTheImageIsRefused) {
    Image image(4, 3, Image::RGBA, Image::BYTE);
    Image rgb(4, 3, Image::RGB, Image::FLOAT);
    Image empty;
    const Color c = Color::white;
    struct Case {
        const char* name;
        std::function<void()> access;
    } cases[] = {
        {"pix left of the image", [&] { image.pix(-1, 0, c); }},
        {"pix at the width", [&] { image.pix(4, 0, c); }},
        {"pix at the height", [&] { image.pix(0, 3, c); }},
        {"pix above the image", [&] { image.pix(0, -1, c); }},
        {"pix at the smallest int", [&] { image.pix(0, INT_MIN, c); }},
        {"getPix at the largest int", [&] { image.getPix(INT_MAX, INT_MAX); }},
        {"direct write at the height", [&] { image.pixDirectFn(image, 3, 3, c); }},
        {"alpha at the width", [&] { image.alpha(4, 2, 0.5); }},
        {"alpha of an RGB image outside it", [&] { rgb.alpha(0, 3, 0.5); }},
        {"getPix below the image", [&] { rgb.getPix(1, 3); }},
        {"getPix of an empty image", [&] { empty.getPix(0, 0); }},
        {"pix of an empty image", [&] { empty.pix(0, 0, c); }},
    };
    const std::vector<unsigned char> before = bytesOf(image);
    for (const Case& k : cases) {
        // Every access one past an edge, at the extremes of int, or into an image without pixels
        // is expected to give the same bound message.
        EXPECT_EQ(thrownText(k.access), "Out Of Bound Exception: Specified coordinate is out of bound.") << k.name;
    }
    // None of the refused accesses changed a byte of the RGBA image.
    EXPECT_EQ(bytesOf(image), before);
}

TEST(ImagePixels, ClearReplacesEveryPixel) {
    Image image(3, 3, Image::RGBA, Image::BYTE);
    image.pix(1, 1, Color(1, 1, 1, 0.5, true));
    // clear replaces rather than blends. Even alpha 0 is written, the half-white pixel at (1, 1)
    // goes too, and 0.2, 0.4 and 0.6 × 255 give 51, 102 and 153.
    image.clear(Color(0.2, 0.4, 0.6, 0.0, true));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(stored(image, x, y), (std::vector<double>{51, 102, 153, 0}));
    Image empty;
    empty.clear(Color::white);
    // Clearing an image without pixels throws nothing and allocates nothing.
    EXPECT_FALSE(empty.allocated);
}
