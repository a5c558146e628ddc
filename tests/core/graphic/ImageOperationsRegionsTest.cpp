/*
 * Checks Image::difference and the two region forms of Image::to: copying a rectangle into an area
 * of another image or of the same image, and copying a rectangle into a target that becomes a new
 * image of the clipped region. numbered gives each pixel a red byte that encodes its place, and
 * redBytes reads those bytes back as rows, so a pixel out of place shows. The tests cover
 * clipping, overlapping copies within one image, areas far outside, translucent pixels and
 * refusals. Some refusals arrive as exceptions read by thrownText, and one as a pointer read by
 * messageThrownAsPointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PointerThrow.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::Rectangle;

namespace {

// Each pixel's red byte tells where it came from: 10 × row + column + 1.
Image numbered(int width, int height, Image::PixelComponentsCnt comp) {
    // Byte precision only, so that redBytes can read the stored bytes directly.
    Image image(width, height, comp, Image::BYTE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixDirectFn(image, x, y, deviceColor(10 * y + x + 1, 100, 200));
    return image;
}

// Takes the first stored component of each pixel, which for GRAY is the only one.
std::vector<std::vector<int>> redBytes(const Image& image) {
    std::vector<std::vector<int>> rows(image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) rows[y].push_back(bytesAt(image, x, y)[0]);
    return rows;
}

}  // namespace

TEST(ImageDifference, KeepsSmallBrighteningsMagnified) {
    struct Case {
        int mine, theirs, expected;
    } bytes[] = {{10, 5, 80}, {5, 10, 0}, {30, 10, 0}, {15, 0, 240}, {200, 200, 0}, {0, 255, 16}};
    for (const Case& c : bytes) {
        Image mine(2, 1, Image::GRAY, Image::BYTE), theirs(2, 1, Image::GRAY, Image::BYTE);
        // Byte 1 is the pixel (1, 0); byte 3 lies in the row padding after the two gray pixels.
        mine.bitmapub[1] = static_cast<unsigned char>(c.mine);
        theirs.bitmapub[1] = static_cast<unsigned char>(c.theirs);
        Image& result = mine.difference(theirs);
        // difference works in place and returns the image it was called on.
        EXPECT_EQ(&result, &mine);
        EXPECT_EQ(mine.bitmapub[1], c.expected) << c.mine << " against " << c.theirs;
        EXPECT_EQ(mine.bitmapub[0], 0) << "equal pixels";
        EXPECT_EQ(mine.bitmapub[3], 0) << "row padding";
    }

    Image mine(1, 2, Image::RGB, Image::FLOAT), theirs(1, 2, Image::RGB, Image::FLOAT);
    mine.bitmapf[0] = 0.25f;
    theirs.bitmapf[0] = 0.5f;
    mine.bitmapf[4] = 0.75f;
    theirs.bitmapf[4] = 0.5f;
    mine.difference(theirs);
    // |0.25 - 0.5| × 16 = 4, and |0.75 - 0.5| × 16 = 4 as well.
    EXPECT_EQ(mine.bitmapf[0], 4.0f);  // either way round
    EXPECT_EQ(mine.bitmapf[4], 4.0f);
    EXPECT_EQ(mine.bitmapf[1], 0.0f);
}

TEST(ImageDifference, RefusesImagesOfAnotherFormatOrSize) {
    // Each of these differs from mine in exactly one of components, precision, width or height.
    const Image other[] = {Image(3, 2, Image::RGB, Image::BYTE), Image(4, 2, Image::GRAY, Image::FLOAT),
                           Image(3, 2, Image::GRAY, Image::BYTE), Image(4, 3, Image::GRAY, Image::BYTE)};
    for (const Image& o : other) {
        Image mine(4, 2, Image::GRAY, Image::BYTE);
        EXPECT_EQ(thrownText([&] { mine.difference(o); }),
                  "Format Error: Difference must be resolved between same format Images.")
            << o.width << " x " << o.height << " format " << o.pixprec * 3 + o.pixcomp;
    }
}

TEST(ImageRegionCopy, CopiesIntoTheTargetArea) {
    const Image source = numbered(4, 3, Image::RGB);
    Image target(5, 4, Image::GRAY, Image::BYTE);
    // Corners are inclusive: columns 1–2 and rows 0–1 of the source fill columns 3–4 and rows 2–3
    // of the target, and the gray bytes there equal the source's red values.
    source.to(Rectangle(1, 0, 2, 1), target, Rectangle(3, 2, 4, 3));
    EXPECT_EQ(redBytes(target), (std::vector<std::vector<int>>{
                                    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 2, 3}, {0, 0, 0, 12, 13}}));
}

// Both areas are clipped first: what is left of each must have one size.
TEST(ImageRegionCopy, AreasAreComparedAfterClipping) {
    const Image source = numbered(4, 3, Image::GRAY);
    Image target(3, 3, Image::GRAY, Image::BYTE);
    // Clipped to the source, the area becomes columns 2–3 and rows 1–2; clipped to the target,
    // columns 0–1 and rows 0–1; both are 2 × 2, so the copy goes ahead.
    source.to(Rectangle(2, 1, 7, 2), target, Rectangle(-1, 0, 1, 1));
    EXPECT_EQ(redBytes(target), (std::vector<std::vector<int>>{{13, 14, 0}, {23, 24, 0}, {0, 0, 0}}));

    Image untouched(3, 3, Image::GRAY, Image::BYTE);
    // A 3 × 2 source area against a 2 × 2 target area is refused, and the check after it shows the
    // target unchanged.
    EXPECT_EQ(messageThrownAsPointer([&] { source.to(Rectangle(0, 0, 2, 1), untouched, Rectangle(1, 1, 2, 2)); }),
              "Image.to: source area does not match target area.");
    EXPECT_EQ(redBytes(untouched), redBytes(Image(3, 3, Image::GRAY, Image::BYTE)));
}

// Within one image every pixel is copied as it was before the copy began, whichever way the
// areas overlap.
TEST(ImageRegionCopy, WithinOneImageCopiesAsFromACopy) {
    Image row(6, 1, Image::GRAY, Image::FLOAT);
    for (int x = 0; x < 6; ++x) row.pixDirectFn(row, x, 0, Color(x / 10.0, x / 10.0, x / 10.0, 1.0, true));
    Rectangle from, to;
    // Copying columns 0–3 onto columns 1–4 reads each value as it was, so 0 does not smear along
    // the row, and column 5 keeps 0.5.
    row.to(from.set(0, 0, 3, 0), row, to.set(1, 0, 4, 0));
    std::vector<float> values;
    for (int x = 0; x < 6; ++x) values.push_back(row.bitmapf[x]);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.5f}));

    struct Case {
        const char* name;
        Rectangle source, target;
        std::vector<std::vector<int>> expected;
    } cases[] = {
        {"down and right", Rectangle(0, 0, 2, 1), Rectangle(1, 1, 3, 2),
         {{1, 2, 3, 4}, {11, 1, 2, 3}, {21, 11, 12, 13}}},
        {"up and left", Rectangle(1, 1, 3, 2), Rectangle(0, 0, 2, 1),
         {{12, 13, 14, 4}, {22, 23, 24, 14}, {21, 22, 23, 24}}},
        {"onto itself", Rectangle(0, 0, 3, 2), Rectangle(0, 0, 3, 2),
         {{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22, 23, 24}}},
    };
    // The cases cover an overlap shifted down and right, one shifted up and left, and an area
    // copied onto itself, which must change nothing.
    for (const Case& c : cases) {
        Image image = numbered(4, 3, Image::GRAY);
        image.to(c.source, image, c.target);
        EXPECT_EQ(redBytes(image), c.expected) << c.name;
    }
}

// Areas that the clip leaves beyond int lie outside their images: the copy ends in the
// out-of-bound refusal at its first pixel, as for any area outside.
TEST(ImageRegionCopy, AreasFarOutsideAreRefusedAtTheirFirstPixel) {
    const Image source = numbered(4, 3, Image::GRAY);
    Image target(4, 3, Image::GRAY, Image::BYTE);
    const double far = -1e10;
    for (const Rectangle& area : {Rectangle(far, 0, far + 1e9, 1), Rectangle(0, far, 1, far + 1e9)}) {
        EXPECT_EQ(thrownText([&] { source.to(area, target, area); }),
                  "Out Of Bound Exception: Specified coordinate is out of bound.")
            << area.left << ", " << area.top;
    }
    // No pixel of the target was written before either refusal.
    EXPECT_EQ(redBytes(target), redBytes(Image(4, 3, Image::GRAY, Image::BYTE)));
}

TEST(ImageRegionCopy, MixesTranslucentSourcePixelsIntoTheTarget) {
    Image source(1, 1, Image::RGBA, Image::BYTE);
    source.pixDirectFn(source, 0, 0, deviceColor(255, 0, 0, 128));
    Image target(1, 1, Image::RGB, Image::BYTE);
    target.clear(deviceColor(0, 0, 255));
    source.to(Rectangle(0, 0, 0.5, 0.5), target, Rectangle(0, 0, 0.5, 0.5));
    // Red at alpha 128 over blue: red becomes 255 × 128 / 255 = 128 and blue keeps 255 × 127 / 255
    // = 127.
    EXPECT_EQ(bytesAt(target, 0, 0), (std::vector<int>{128, 0, 127}));
}

TEST(ImageRegionToNewImage, TheTargetBecomesTheClippedRegion) {
    const Image source = numbered(4, 3, Image::RGB);
    Image target(9, 9, Image::GRAY, Image::FLOAT);
    // The region is clipped to columns 2–3 and rows 1–2, and the target drops its 9 × 9 GRAY FLOAT
    // pixels for 2 × 2 pixels in the source's RGB BYTE format.
    source.to(Rectangle(2, 1, 8, 5), target);
    EXPECT_EQ(target.pixcomp, Image::RGB);
    EXPECT_EQ(target.pixprec, Image::BYTE);
    EXPECT_EQ(redBytes(target), (std::vector<std::vector<int>>{{13, 14}, {23, 24}}));
    // Green and blue come across unchanged along with red.
    EXPECT_EQ(bytesAt(target, 1, 1), (std::vector<int>{24, 100, 200}));
}

// Blending into the new image's black would darken the copy and change its alpha.
TEST(ImageRegionToNewImage, TranslucentPixelsAreCopiedAsTheyAre) {
    Image source(2, 1, Image::RGBA, Image::FLOAT);
    source.pixDirectFn(source, 1, 0, Color(0.8, 0.6, 0.4, 0.25, true));
    Image target;
    // This rectangle covers only the pixel (1, 0), so the new image is 1 × 1.
    source.to(Rectangle(1, 0, 1.5, 0.5), target);
    EXPECT_EQ(describe(target.getPix(0, 0)), describe(Color(0.8f, 0.6f, 0.4f, 0.25f, true)));
}

// A region whose size is no number, or more than an int counts, is refused as such a size is,
// and leaves the target empty.
TEST(ImageRegionToNewImage, RegionsOfNoSizeInAnIntAreRefusedAsSizes) {
    const Image source = numbered(4, 3, Image::GRAY);
    Rectangle noNumber;
    // A NaN left edge leaves the region's width no number at all.
    noNumber.left = std::nan("");
    noNumber.right = 3;
    noNumber.bottom = 3;
    Image target(2, 2, Image::GRAY, Image::BYTE);
    EXPECT_EQ(thrownText([&] { source.to(noNumber, target); }), "FORMAT ERROR: The specified width is illegal");
    EXPECT_FALSE(target.hasInstance());
    // A region about 1e30 wide counts more pixels than an int can hold.
    EXPECT_EQ(thrownText([&] { source.to(Rectangle(-1e30, 0, -1e20, 1), target); }),
              "FORMAT ERROR: The specified size exceeds the largest image (2147483647 bytes)");
    EXPECT_FALSE(target.hasInstance());
}

TEST(ImageRegionToNewImage, RefusesToCopyIntoItself) {
    Image image = numbered(3, 2, Image::GRAY);
    // The source given as its own target is refused, and the check after it shows the image
    // unchanged.
    EXPECT_EQ(thrownText([&] { image.to(Rectangle(0, 0, 1, 1), image); }),
              "Argument Error: The target image must be another image.");
    EXPECT_EQ(redBytes(image), redBytes(numbered(3, 2, Image::GRAY)));
}
