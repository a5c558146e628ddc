/*
 * Checks how an Image keeps its pixels: row and buffer sizes, the bottom-up byte layout, the
 * opaque black of a new image, the refusals of set and what they leave behind, the set and release
 * cycle, copying, row copying, centres and placement. Each test builds images directly and reads
 * their public fields and buffers. Pixels are written through pixDirectFn and read back through
 * getPix. Refusals are compared as the "kind: message" text from thrownText, and colours as
 * describe's "(r, g, b, a)" text, so one comparison covers all four components.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/graphic/ImageTestSupport.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::Rectangle;

namespace {

// The table is laid out precision first, with three component counts to each. RGBA with FLOAT, for
// instance, takes index 1 * 3 + 2 = 5, which is "RGBA/FLOAT". It fits component counts 0 to 2 and
// precisions 0 and 1, the ranges the format loops below cast from.
const char* formatName(Image::PixelComponentsCnt comp, Image::PixelComponentsPrecision prec) {
    static const char* names[] = {"GRAY/BYTE", "RGB/BYTE", "RGBA/BYTE", "GRAY/FLOAT", "RGB/FLOAT", "RGBA/FLOAT"};
    return names[prec * 3 + comp];
}

}  // namespace

// Each row is rounded up to a multiple of four bytes. A 5-pixel RGB byte row holds 15 bytes and
// takes 16, so two rows take 32. A 1 × 1 grey byte image still takes 4 bytes. Float rows are
// always whole multiples of four, so 7 grey floats take 28 bytes with no padding.
TEST(ImageStorage, RowsArePaddedToFourBytes) {
    struct Case {
        int width, height;
        Image::PixelComponentsCnt comp;
        Image::PixelComponentsPrecision prec;
        // The byte counts are in bytes, while lineValue and bitmapSize count elements of the
        // precision. For FLOAT they are a quarter of lineBytes and bitmapBytes (48 → 12, 144 →
        // 36); for BYTE they match.
        int pixBytes, lineBytes, bitmapBytes, lineValue, bitmapSize;
    } cases[] = {
        {1, 1, Image::GRAY, Image::BYTE, 1, 4, 4, 4, 4},
        {4, 2, Image::RGB, Image::BYTE, 3, 12, 24, 12, 24},
        {3, 2, Image::RGB, Image::BYTE, 3, 12, 24, 12, 24},
        {5, 2, Image::RGB, Image::BYTE, 3, 16, 32, 16, 32},
        {3, 3, Image::RGBA, Image::FLOAT, 16, 48, 144, 12, 36},
        {7, 1, Image::GRAY, Image::FLOAT, 4, 28, 28, 7, 7},
        {2, 3, Image::RGBA, Image::BYTE, 4, 8, 24, 8, 24},
    };
    for (const Case& c : cases) {
        Image image(c.width, c.height, c.comp, c.prec);
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height) + " " +
                                 formatName(c.comp, c.prec);
        EXPECT_EQ(image.pixBytes, c.pixBytes) << name;
        EXPECT_EQ(image.lineBytes, c.lineBytes) << name;
        EXPECT_EQ(image.bitmapBytes, c.bitmapBytes) << name;
        EXPECT_EQ(image.lineValue, c.lineValue) << name;
        EXPECT_EQ(image.bitmapSize, c.bitmapSize) << name;
        // getBitmapPtr returns whichever of the two buffers matches the precision.
        EXPECT_EQ(image.getBitmapPtr(), c.prec == Image::FLOAT ? static_cast<void*>(image.bitmapf)
                                                               : static_cast<void*>(image.bitmapub))
            << name;
    }
}

// A 3 × 2 RGB byte image has 9 bytes of pixels and 3 of padding per row, the bottom row first.
TEST(ImageStorage, PixelsLieBottomUpInRedGreenBlueOrder) {
    Image image(3, 2, Image::RGB, Image::BYTE);
    // Red grows with x, green with y and blue with both, so every byte in the buffer shows which
    // pixel and component it came from.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.pixDirectFn(image, x, y, deviceColor(10 * x + 1, 100 + y, 200 + x + y));
    // Only the 9 pixel bytes of each 12-byte row are compared; the 3 bytes of padding are left
    // out.
    const unsigned char expected[2][9] = {
        {1, 101, 201, 11, 101, 202, 21, 101, 203},  // buffer row 0: image row 1
        {1, 100, 200, 11, 100, 201, 21, 100, 202},  // buffer row 1: image row 0
    };
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(std::vector<unsigned char>(image.bitmapub + row * 12, image.bitmapub + row * 12 + 9),
                  std::vector<unsigned char>(expected[row], expected[row] + 9))
            << "buffer row " << row;
    }

    // pix_offset counts elements, here floats. A 4-pixel RGBA row is 16 floats, so image row 1 of
    // 3 sits in buffer row 1, and pixel 3 of it starts at 3 * 4 + 16 = 28.
    Image tall(4, 3, Image::RGBA, Image::FLOAT);
    EXPECT_EQ(Stimora::ImageManipulator::pix_offset(tall, 0, 0), 2 * 16);  // the last row
    EXPECT_EQ(Stimora::ImageManipulator::pix_offset(tall, 0, 2), 0);       // the first
    EXPECT_EQ(Stimora::ImageManipulator::pix_offset(tall, 3, 1), 3 * 4 + 16);
}

// Every one of the six formats is checked. A new 5 × 3 image is allocated, is not cached and has a
// platform object, and its inclusive edges lie at width - 1 and height - 1.
TEST(ImageStorage, ANewImageIsOpaqueBlackInEveryFormat) {
    for (int prec = 0; prec < 2; ++prec) {
        for (int comp = 0; comp < 3; ++comp) {
            Image image(5, 3, static_cast<Image::PixelComponentsCnt>(comp),
                        static_cast<Image::PixelComponentsPrecision>(prec));
            const char* name = formatName(image.pixcomp, image.pixprec);
            EXPECT_TRUE(image.allocated) << name;
            EXPECT_FALSE(image.cached) << name;
            EXPECT_NE(image.api, nullptr) << name;
            EXPECT_EQ(image.localarea.getRight(), 4) << name;
            EXPECT_EQ(image.area.getBottom(), 2) << name;
            // PixCompSize_ gives the component count for the format index: 1, 3 or 4.
            const int components = Image::PixCompSize_[comp];
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 5; ++x) {
                    const int at = Stimora::ImageManipulator::pix_offset(image, x, y);
                    for (int k = 0; k < components; ++k) {
                        // Reading into a double lets byte and float components share one expected
                        // value. Alpha, component 3, is 255 in a byte image and 1.0 in a float
                        // one; every other component is 0.
                        const double stored = prec == Image::FLOAT ? image.bitmapf[at + k] : image.bitmapub[at + k];
                        EXPECT_EQ(stored, k == 3 ? (prec == Image::FLOAT ? 1.0 : 255.0) : 0.0)
                            << name << " pixel " << x << ", " << y << " component " << k;
                    }
                    // getPix reports both precisions on the same 0-to-1 device scale.
                    EXPECT_EQ(describe(image.getPix(x, y)), "(0, 0, 0, 1)") << name;
                }
            }
        }
    }
}

// Whatever the checks before the refusal had stored, a refused image is empty, 0 × 0, and
// every pixel access on it is refused rather than sent into a buffer it does not have.
TEST(ImageStorage, SetRefusesWhatItCannotHoldAndLeavesTheImageEmpty) {
    const std::string tooLarge = "FORMAT ERROR: The specified size exceeds the largest image (2147483647 bytes)";
    const std::string outOfBound = "Out Of Bound Exception: Specified coordinate is out of bound.";
    // width and height are long, and comp and prec are plain int, so the cases can pass sizes
    // beyond int and values outside the enumerations.
    struct Case {
        const char* name;
        long width, height;
        int comp, prec;
        std::string error;
    } cases[] = {
        {"width 0", 0, 5, Image::RGB, Image::BYTE, "FORMAT ERROR: The specified width is illegal"},
        {"height -1", 7, -1, Image::RGB, Image::BYTE, "FORMAT ERROR: The specified height is illegal"},
        {"components 3", 7, 5, 3, Image::BYTE, "FORMAT ERROR: The specified pixel component is illegal"},
        {"components -1", 7, 5, -1, Image::BYTE, "FORMAT ERROR: The specified pixel component is illegal"},
        {"precision 2", 7, 5, Image::RGB, 2, "FORMAT ERROR: The specified precision is illegal"},
        // Counted in an int, 65536 × 65536 × 4 bytes wraps around to 0.
        {"65536 x 65536 RGBA", 65536, 65536, Image::RGBA, Image::BYTE, tooLarge},
        {"46341 x 46341 grey bytes", 46341, 46341, Image::GRAY, Image::BYTE, tooLarge},
        {"2^28 x 2 RGBA floats", 1L << 28, 2, Image::RGBA, Image::FLOAT, tooLarge},
    };
    // Among the size cases, 46341 × 46341 grey bytes need 2147488281 bytes, just past the limit. A
    // 2^28-pixel RGBA float row is 2^32 bytes, which wraps to 0 in an int, as 65536 × 65536 × 4
    // does.
    for (const Case& c : cases) {
        Image image;
        EXPECT_EQ(thrownText([&] {
                      image.set(c.width, c.height, static_cast<Image::PixelComponentsCnt>(c.comp),
                                static_cast<Image::PixelComponentsPrecision>(c.prec));
                  }),
                  c.error)
            << c.name;
        EXPECT_EQ(image.width, 0) << c.name;
        EXPECT_EQ(image.height, 0) << c.name;
        EXPECT_FALSE(image.allocated) << c.name;
        EXPECT_EQ(image.bitmapub, nullptr) << c.name;
        EXPECT_EQ(image.bitmapf, nullptr) << c.name;
        EXPECT_EQ(image.api, nullptr) << c.name;

        EXPECT_EQ(thrownText([&] { image.getPix(0, 0); }), outOfBound) << c.name;
        EXPECT_EQ(thrownText([&] { image.pix(0, 0, Color::white); }), outOfBound) << c.name;
        EXPECT_EQ(thrownText([&] { image.alpha(0, 0, 0.5); }), outOfBound) << c.name;
        // clear on the empty image is called outside thrownText, so it must return without
        // throwing for the test to go on.
        image.clear(Color::white);
        // The image takes a size again as a new one does.
        image.set(2, 2, Image::GRAY, Image::BYTE);
        EXPECT_EQ(describe(image.getPix(1, 1)), "(0, 0, 0, 1)") << c.name;
    }
}

TEST(ImageStorage, AnImageIsSetOnceUntilReleased) {
    Image image(4, 4, Image::RGBA, Image::BYTE);
    // set is refused while a bitmap is held, and the image keeps its RGBA format rather than
    // taking part of the new one.
    EXPECT_EQ(thrownText([&] { image.set(2, 2, Image::GRAY, Image::FLOAT); }),
              "Memory Error: Image object already has its bitmap.");
    EXPECT_EQ(image.pixcomp, Image::RGBA);
    image.release();
    EXPECT_FALSE(image.hasInstance());
    EXPECT_EQ(image.api, nullptr);
    EXPECT_EQ(image.width, 0);
    // Release resets the component count to RGB, not to the format last held.
    EXPECT_EQ(image.pixcomp, Image::RGB);
    EXPECT_EQ(thrownText([&] { image.getBitmapPtr(); }), "Memory Error: The Image does not have bitmap instance.");
    image.set(2, 3, Image::GRAY, Image::FLOAT);
    // 2 × 3 grey floats make 8-byte rows that need no padding, so 6 floats in all.
    EXPECT_EQ(image.bitmapSize, 6);
    EXPECT_EQ(describe(image.getPix(1, 2)), "(0, 0, 0, 1)");
}

// The platform object goes with the pixels: the Mac's bitmap context would otherwise draw into a
// freed buffer, and the next set would make a second object beside it.
TEST(ImageStorage, ReleasingThePixelsGivesUpThePlatformObject) {
    Image image(4, 4, Image::RGBA, Image::BYTE);
    ASSERT_NE(image.api, nullptr);
    image.releasebitmap();
    EXPECT_EQ(image.api, nullptr);
    EXPECT_FALSE(image.hasInstance());
    image.set(2, 2, Image::RGBA, Image::BYTE);
    // The following set makes a fresh platform object for the new pixels.
    EXPECT_NE(image.api, nullptr);
}

TEST(ImageStorage, RectangleSizesAreTruncated) {
    Rectangle r;
    r.set(10, 20, 14.7, 22.2);  // 5.7 × 3.2 pixels
    Image image(r, Image::RGBA, Image::BYTE);
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    // The constructor without a component count makes RGB.
    Image rgb(r, Image::FLOAT);
    EXPECT_EQ(rgb.pixcomp, Image::RGB);
    EXPECT_EQ(rgb.pixprec, Image::FLOAT);
    EXPECT_EQ(rgb.area.getLeft(), 0);  // placed at the origin, whatever the rectangle's place
}

// Sizes with no whole number of pixels in an int are refused as the sizes they stand for.
TEST(ImageStorage, RectangleSizesThatAreNoNumberOrBeyondIntAreRefused) {
    const std::string tooLarge = "FORMAT ERROR: The specified size exceeds the largest image (2147483647 bytes)";
    const double nan = std::nan("");
    struct Case {
        const char* name;
        double left, top, right, bottom;
        std::string error;
    } cases[] = {
        {"NaN right", 0, 0, nan, 10, "FORMAT ERROR: The specified width is illegal"},
        {"NaN left", nan, 0, 3, 10, "FORMAT ERROR: The specified width is illegal"},
        {"NaN bottom", 0, 0, 10, nan, "FORMAT ERROR: The specified height is illegal"},
        {"width 1e30", 0, 0, 1e30, 10, tooLarge},
        {"height 1e30", 0, 0, 10, 1e30, tooLarge},
        {"infinite width", -INFINITY, 0, 10, 10, tooLarge},
        {"width of int's largest", 0, 0, 2147483646, 0, tooLarge},
    };
    // NaN in either horizontal edge makes the width illegal, and NaN in a vertical edge makes the
    // height illegal. The last case has right - left + 1 = 2147483647 pixels in one row; padded to
    // four bytes, that row alone takes 2147483648 bytes.
    for (const Case& c : cases) {
        Rectangle r;
        r.left = c.left;
        r.top = c.top;
        r.right = c.right;
        r.bottom = c.bottom;
        Image image;
        EXPECT_EQ(thrownText([&] { image.set(r, Image::GRAY, Image::BYTE); }), c.error) << c.name;
        EXPECT_FALSE(image.allocated) << c.name;
        // Both rectangle constructors give the same refusal as set, and the exception leaves the
        // constructor, so no image is made.
        EXPECT_EQ(thrownText([&] { Image made(r, Image::RGB, Image::BYTE); }), c.error) << c.name;
        EXPECT_EQ(thrownText([&] { Image made(r, Image::FLOAT); }), c.error) << c.name;
    }
}

TEST(ImageStorage, CopiesOwnTheirPixels) {
    Image source(3, 2, Image::RGBA, Image::BYTE);
    source.pixDirectFn(source, 2, 1, deviceColor(9, 8, 7, 6));
    source.move_to(40, 50, 0);
    source.cached = true;  // as after an upload; a copy is never cached

    // The copy gets its own buffer and platform object, with the same bytes and the same
    // placement.
    Image copy(source);
    source.cached = false;
    EXPECT_FALSE(copy.cached);
    EXPECT_NE(copy.bitmapub, source.bitmapub);
    EXPECT_NE(copy.api, source.api);
    EXPECT_EQ(std::memcmp(copy.bitmapub, source.bitmapub, source.bitmapBytes), 0);
    EXPECT_EQ(copy.area.getLeft(), 40);
    // Writing into the copy leaves the source's pixel as it was, so the buffers are not shared.
    copy.pixDirectFn(copy, 2, 1, deviceColor(1, 1, 1, 1));
    EXPECT_EQ(describe(source.getPix(2, 1)), describe(deviceColor(9, 8, 7, 6)));

    Image assigned(10, 10, Image::GRAY, Image::FLOAT);
    // Assignment takes the source's whole format: the grey float buffer goes, and only a byte
    // buffer remains.
    assigned = source;
    EXPECT_EQ(assigned.pixcomp, Image::RGBA);
    EXPECT_EQ(assigned.pixprec, Image::BYTE);
    EXPECT_EQ(assigned.bitmapf, nullptr);
    EXPECT_EQ(describe(assigned.getPix(2, 1)), describe(deviceColor(9, 8, 7, 6)));
    // dup gives an image with the same pixels.
    EXPECT_EQ(describe(source.dup().getPix(2, 1)), describe(deviceColor(9, 8, 7, 6)));

    Image empty;
    // Assigning an empty image empties the target, platform object included.
    assigned = empty;
    EXPECT_FALSE(assigned.allocated);
    EXPECT_EQ(assigned.api, nullptr);
}

TEST(ImageStorage, AssigningAnImageToItselfKeepsIt) {
    Image image(2, 2, Image::RGB, Image::FLOAT);
    // Quarters are exact in float, so describe prints the stored values unchanged.
    image.pixDirectFn(image, 1, 0, Color(0.25, 0.5, 0.75, 1, true));
    Image& same = image;
    // Assigning the image to itself must keep both the buffer and its content.
    image = same;
    ASSERT_TRUE(image.allocated);
    EXPECT_EQ(describe(image.getPix(1, 0)), "(0.25, 0.5, 0.75, 1)");
}

// copyRow copies row y of the source into row y of the target, both counted from the top. This
// holds even though each buffer keeps its rows bottom up and the two images differ in height.
TEST(ImageStorage, CopyRowCountsRowsFromTheTop) {
    Image source(3, 2, Image::RGB, Image::BYTE);
    source.pixDirectFn(source, 0, 0, deviceColor(1, 2, 3));
    source.pixDirectFn(source, 2, 1, deviceColor(4, 5, 6));
    Image target(4, 4, Image::RGB, Image::BYTE);
    for (int y = 0; y < 2; ++y) Image::copyRow(source, target, y);
    EXPECT_EQ(describe(target.getPix(0, 0)), describe(deviceColor(1, 2, 3)));
    EXPECT_EQ(describe(target.getPix(2, 1)), describe(deviceColor(4, 5, 6)));
    EXPECT_EQ(describe(target.getPix(3, 0)), "(0, 0, 0, 1)");  // beyond source's row length
    EXPECT_EQ(describe(target.getPix(0, 2)), "(0, 0, 0, 1)");
    // Rows outside the source's 0 to 1 are refused.
    for (int y : {-1, 2}) {
        EXPECT_EQ(thrownText([&] { Image::copyRow(source, target, y); }),
                  "Out Of Bound Exception: Specified coordinate is out of bound.")
            << y;
    }
}

// The expected centre is size / 2 in whole pixels, less a half. Sizes 4 and 5 both give 2 - 0.5 =
// 1.5, 6 gives 2.5 and 1 gives -0.5.
TEST(ImageStorage, CentresAreTakenInWholePixels) {
    struct Case {
        int size;
        double centre;
    } cases[] = {{1, -0.5}, {4, 1.5}, {5, 1.5}, {6, 2.5}};
    for (const Case& c : cases) {
        Image image(c.size, c.size, Image::GRAY, Image::BYTE);
        EXPECT_EQ(image.getHcenter(), c.centre) << c.size;
        EXPECT_EQ(image.getVcenter(), c.centre) << c.size;
        EXPECT_EQ(image.getCenter().x, c.centre) << c.size;
    }
}

TEST(ImageStorage, PlacingMovesTheAreaOnly) {
    Image image(10, 4, Image::RGB, Image::BYTE);
    // setDatum puts the top-left corner on the point, while getDatum reports the centre. Right and
    // bottom are inclusive: 100 + 10 - 1 = 109 and 200 + 4 - 1 = 203.
    image.setDatum(Stimora::Point(100, 200, 0));
    EXPECT_EQ(image.getLeft(), 100);
    EXPECT_EQ(image.getTop(), 200);
    EXPECT_EQ(image.getRight(), 109);
    EXPECT_EQ(image.getBottom(), 203);
    EXPECT_EQ(image.getDatum().x, 104.5);  // the centre, as for a rectangle
    image.shift(-1, 1, 0);
    EXPECT_EQ(image.getLeft(), 99);
    EXPECT_EQ(image.getTop(), 201);
    // centering puts the centre, which lies 4.5 from the left edge, on the point, so left becomes
    // -4.5. localarea and the size do not move.
    image.centering(Stimora::Point(0, 0, 0));
    EXPECT_EQ(image.getLeft(), -4.5);
    EXPECT_EQ(image.localarea.getLeft(), 0);
    EXPECT_EQ(image.width, 10);
}
