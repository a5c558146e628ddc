/*
 * Tests that an Image is drawn the same way from its pixels and from its cached texture on the one
 * suite canvas. Each test builds images, either with a distinct colour per pixel or filled with
 * one colour, and draws them with Display::image, Canvas::image or the image's own draw. It then
 * reads the back buffer through Pixels and compares it with an expected function of (x, y);
 * firstDifference gives an empty string when every pixel agrees. SetUp has cleared the back buffer
 * to black before each test, and the tests also cover reading back with to, masking a Group, and
 * what caching leaves behind.
 */
#include <functional>
#include <string>

#include "CanvasFixture.h"
#include "core/graphic/OpenGL.h"

using namespace Stimora;

// Defines the suite's static canvas pointer; it is null until SetUpTestSuite opens the canvas and
// is set back to null by TearDownTestSuite.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

// Every pixel of the test image has its own colour: red from the column, green from the row.
Rgba patternAt(int x, int y) { return {static_cast<uint8_t>(2 * x), static_cast<uint8_t>(5 * y), 77, 255}; }

// Pixels stay distinct only while 2 × x and 5 × y stay below 256, which the default 100 × 50
// keeps: (10, 3) gives (20, 15, 77, 255), and a column of 128 would wrap red to 0.
Image patterned(int width = 100, int height = 50) {
    Image image(width, height, Image::RGB, Image::BYTE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba p = patternAt(x, y);
            // The byte pattern is turned back into a colour by dividing by 255, so drawing the
            // image should give exactly patternAt's bytes again.
            image.pixDirectFn(image, x, y, Color(p.r / 255.0, p.g / 255.0, p.b / 255.0, 1, true));
        }
    return image;
}

// The picture of an image of size w × h drawn at (left, top) over black.
std::function<Rgba(int, int)> placed(int left, int top, int w, int h,
                                     const std::function<Rgba(int, int)>& inside = patternAt) {
    // The box is half-open and the inner function gets image-local coordinates: with placed(-99,
    // 10, 100, 50), screen column 0 asks for image column 99, so only the last column shows.
    return [=](int x, int y) {
        return x >= left && x < left + w && y >= top && y < top + h ? inside(x - left, y - top) : black;
    };
}

// The given colour is cleared into every pixel of a fresh BYTE image of the given components.
Image filled(int width, int height, Image::PixelComponentsCnt comp, const Color& color) {
    Image image(width, height, comp, Image::BYTE);
    image.clear(color);
    return image;
}

const Color whiteDevice(1, 1, 1, 1, true);

}  // namespace

using CanvasImages = CanvasSuite;

// Nine placements, partly or wholly outside the 1024 × 768 view, are each drawn from pixels and
// then from the texture; the parts outside must vanish without shifting the rest.
TEST_F(CanvasImages, ImagesStandUprightWhereTheyArePlaced) {
    struct Case {
        const char* name;
        int x, y;
    } cases[] = {
        {"inside", 200, 100},
        {"at the origin", 0, 0},
        {"touching the bottom row", 300, 718},
        {"below the bottom", 300, 740},
        {"left of the view", -30, 300},
        {"above and left", -30, -20},
        {"one column showing at the left", -99, 10},
        {"right of the view", 1000, 400},
        {"bottom-right corner", 1000, 760},
    };
    Image image = patterned();
    // The same image object is drawn uncached first and then cached, so the texture is made from
    // pixels that the first pass has already checked.
    for (bool cached : {false, true}) {
        image.cache(cached);
        ASSERT_EQ(image.cached, cached);
        for (const Case& c : cases) {
            canvas().clear(Color::black, Canvas::BACK);
            Display::image(image, c.x, c.y);
            // At "touching the bottom row" the rows 718 .. 767 hold image rows 0 .. 49; at "below
            // the bottom" only rows 740 .. 767 show, holding image rows 0 .. 27.
            EXPECT_EQ(backBuffer().firstDifference(placed(c.x, c.y, 100, 50)), "")
                << c.name << (cached ? ", cached" : ", from pixels");
        }
    }
    image.cache(false);
}

// After move_to(612, 33, 0), both draw and Display::image without coordinates are expected to put
// the image's top-left pixel at (612, 33).
TEST_F(CanvasImages, AnImageIsDrawnAtItsAreaByDefault) {
    Image image = patterned();
    image.move_to(612, 33, 0);
    image.draw(canvas());
    EXPECT_EQ(backBuffer().firstDifference(placed(612, 33, 100, 50)), "");
    canvas().clear(Color::black, Canvas::BACK);
    image.cache(true);
    Display::image(image);
    EXPECT_EQ(backBuffer().firstDifference(placed(612, 33, 100, 50)), "");
}

// An RGBA image blends by its alpha whether cached or not; grey and RGB images replace.
TEST_F(CanvasImages, AlphaImagesBlendAndOthersReplace) {
    // The inclusive rectangle 0 .. 1023 × 0 .. 767 covers the whole view, so the background is red
    // everywhere before the images go on.
    Rectangle background;
    background.set(0, 0, 1023, 767);
    const Rgba red{255, 0, 0, 255};
    for (bool cached : {false, true}) {
        const std::string how = cached ? "cached" : "from pixels";
        Image halfWhite = filled(20, 10, Image::RGBA, Color(1, 1, 1, 0.5, true));
        Image grey = filled(20, 10, Image::GRAY, Color(0.2, 0.9, 0.9, 1, true));
        Image blue = filled(20, 10, Image::RGB, Color(0, 0, 1, 1, true));
        halfWhite.cache(cached);
        grey.cache(cached);
        blue.cache(cached);
        canvas().rect(background, Color(1, 0, 0, 1, true));
        canvas().image(halfWhite, 10, 10);
        canvas().image(grey, 40, 10);
        canvas().image(blue, 70, 10);
        Pixels pixels = backBuffer();
        // Expected values: white at alpha 0.5 over red gives 255 × 0.5 + 0 × 0.5 = 127.5, read as
        // 128 for green and blue; the grey image shows 51, which is 0.2 × 255, the colour's first
        // component.
        EXPECT_EQ(pixels.firstDifference(0, 0, 99, 29, [&](int x, int y) {
            if (y < 10 || y > 19) return red;
            if (x >= 10 && x < 30) return Rgba{255, 128, 128, 255};
            if (x >= 40 && x < 60) return Rgba{51, 51, 51, 255};
            if (x >= 70 && x < 90) return Rgba{0, 0, 255, 255};
            return red;
        }), "") << how;
    }
}

// image × alpha + picture × (1 − alpha) inside the image, whatever alpha an RGBA image holds
// itself; the ring around it keeps its colour.
TEST_F(CanvasImages, ABlendWithOpacityMixesTheImageIntoThePicture) {
    Rectangle background;
    background.set(0, 0, 1023, 767);
    for (Image::PixelComponentsCnt comp : {Image::RGB, Image::RGBA}) {
        for (bool cached : {true, false}) {
            canvas().rect(background, Color(0, 0, 1, 1, true));
            Image white = filled(30, 20, comp, whiteDevice);
            white.move_to(100, 200, 0);
            white.cache(cached);
            // The opacity 0.5 mixes white into blue: red and green become 255 × 0.5 = 127.5, read
            // as 128, and blue stays 255, for both RGB and RGBA images.
            white.draw(0.5, canvas());
            // The checked box, 90 .. 140 × 190 .. 230, includes a ring around the 30 × 20 image,
            // which must stay blue.
            EXPECT_EQ(backBuffer().firstDifference(90, 190, 140, 230, [](int x, int y) {
                return x >= 100 && x < 130 && y >= 200 && y < 220 ? Rgba{128, 128, 255, 255} : Rgba{0, 0, 255, 255};
            }), "") << (comp == Image::RGB ? "RGB, " : "RGBA, ") << (cached ? "cached" : "from pixels");
        }
    }
}

TEST_F(CanvasImages, ToReadsTheBackBufferIntoAnImage) {
    Image source = patterned();
    canvas().image(source, 300, 200);
    Rectangle block;
    block.set(300, 200, 399, 249);

    Image fresh;
    // The block 300 .. 399 × 200 .. 249 is inclusive, so the empty image is expected to be
    // allocated as 100 × 50 RGB bytes, byte for byte equal to the source.
    Display::to(fresh, block);
    ASSERT_TRUE(fresh.allocated);
    EXPECT_EQ(fresh.width, 100);
    EXPECT_EQ(fresh.height, 50);
    EXPECT_EQ(fresh.pixcomp, Image::RGB);
    EXPECT_EQ(fresh.pixprec, Image::BYTE);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fresh.bitmapub), fresh.bitmapBytes),
              std::string(reinterpret_cast<const char*>(source.bitmapub), source.bitmapBytes));

    // A smaller image takes the middle of the block.
    Image small(40, 40, Image::RGBA, Image::FLOAT);
    // A 40 × 40 image is centred in the 100 × 50 block: the offset is ((100 − 40) / 2, (50 − 40) /
    // 2) = (30, 5), so its pixel (0, 0) holds pattern (30, 5) = (60, 25, 77).
    canvas().to(small, block);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            Rgba want = patternAt(30 + x, 5 + y);
            Color got = small.getPix(x, y);
            ASSERT_NEAR(got.r, want.r / 255.0, 1e-6) << x << ", " << y;
            ASSERT_NEAR(got.g, want.g / 255.0, 1e-6) << x << ", " << y;
        }

    // A larger one takes the block in its top-left corner and keeps the rest.
    Image large(120, 60, Image::RGB, Image::BYTE);
    // Cleared to white first, so any pixel that to does not write shows up as white outside the
    // 100 × 50 corner.
    large.clear(whiteDevice);
    canvas().to(large, block);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            Color got = large.getPix(x, y);
            Rgba want = x < 100 && y < 50 ? patternAt(x, y) : white;
            ASSERT_EQ(got.r, want.r / 255.0) << x << ", " << y;
            ASSERT_EQ(got.g, want.g / 255.0) << x << ", " << y;
        }
}

// Under a mask the members show in proportion to the mask's alpha, the mask drawn from its
// pixels as from its texture; outside its area they show fully, since the cleared picture is
// opaque.
TEST_F(CanvasImages, AGroupIsMaskedByAnImage) {
    Rectangle background;
    background.set(0, 0, 1023, 767);
    for (bool cached : {true, false}) {
        canvas().rect(background, Color(0.5, 0.5, 0.5, 1, true));
        // Only the left 50 columns get an alpha; the rest keeps alpha 0 from the clear. At (100,
        // 100) the mask's alpha is 1 on screen columns 100 .. 124, half on 125 .. 149 and 0 on 150
        // .. 199.
        Image mask(100, 50, Image::RGBA, Image::BYTE);
        mask.clear(Color(0, 0, 0, 0, true));
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x) mask.alpha(x, y, x < 25 ? 1.0 : 0.5);
        mask.move_to(100, 100, 0);
        mask.cache(cached);

        // A 201 × 151 rectangle at (50, 50) covers columns 50 .. 250 and rows 50 .. 200 inclusive,
        // which the expected function repeats.
        Shape::Colored<Rectangle> member(201, 151);
        member.move_to(50, 50, 0);
        member.fill = whiteDevice;
        Group group;
        group.append(member);
        group.clip(&mask);
        group.draw(canvas());
        EXPECT_EQ(backBuffer().firstDifference(0, 0, 300, 250, [](int x, int y) {
            const bool underMember = x >= 50 && x <= 250 && y >= 50 && y <= 200;
            const bool underMask = x >= 100 && x < 200 && y >= 100 && y < 150;
            if (!underMember) return Rgba{128, 128, 128, 255};
            if (!underMask) return white;
            if (x < 125) return white;                    // alpha 1
            // White at alpha 128/255 over grey 128: 255 × 128/255 + 128 × 127/255 ≈ 191.7, read as
            // 192.
            if (x < 150) return Rgba{192, 192, 192, 255};  // alpha 128/255: white over grey 128
            return Rgba{128, 128, 128, 255};               // alpha 0
        }), "") << (cached ? "cached" : "from pixels");
    }
}

// Mesa has no auxiliary buffers, and a refused GL_AUX1 would leave the upload's draw on the
// picture.
TEST_F(CanvasImages, CachingLeavesThePictureAlone) {
    Image image = patterned();
    image.move_to(10, 10, 0);
    Rectangle stripe;
    stripe.set(0, 0, 200, 100);
    canvas().rect(stripe, Color(0, 1, 0, 1, true));
    Pixels before = backBuffer();
    image.cache(true);
    // A second cache of an image already cached must not draw anything either.
    image.cache(true);
    ASSERT_TRUE(image.cached);
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) { return before.at(x, y); }), "");
}

TEST_F(CanvasImages, AnImageTooLargeForATextureStaysUncachedAndIsDrawnFromItsPixels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    // One column wider than the largest texture the context reports, so the cache has to be
    // refused.
    const int width = largest + 1;
    Image wide(width, 3, Image::RGB, Image::BYTE);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 3; ++y) wide.pixDirectFn(wide, x, y, Color((x % 256) / 255.0, 0, 1, 1, true));
    wide.cache(true);
    EXPECT_FALSE(wide.cached);
    canvas().image(wide, -5, 400);
    // Drawn at x = −5, screen column x shows image column x + 5, whose red is (x + 5) mod 256;
    // rows 399 and 403 around the three image rows must stay black.
    EXPECT_EQ(backBuffer().firstDifference(0, 399, 1023, 403, [](int x, int y) {
        return y >= 400 && y < 403 ? Rgba{static_cast<uint8_t>((x + 5) % 256), 0, 255, 255} : black;
    }), "");
    wide.cache(false);
    EXPECT_FALSE(wide.cached);
}

// The texture keeps the pixels of the last upload; uncached, the image shows its pixels as they
// are now.
TEST_F(CanvasImages, UncachingDrawsFromThePixelsAgain) {
    Image image = filled(8, 8, Image::RGB, Color(1, 0, 0, 1, true));
    image.cache(true);
    // The clear changes only the pixels: the texture still holds the red upload, so the cached
    // draw is expected red and the uncached one green.
    image.clear(Color(0, 1, 0, 1, true));
    canvas().image(image, 0, 0);
    EXPECT_EQ(describe(backBuffer().at(4, 4)), describe(Rgba{255, 0, 0, 255}));
    image.cache(false);
    EXPECT_FALSE(image.cached);
    canvas().image(image, 0, 0);
    EXPECT_EQ(describe(backBuffer().at(4, 4)), describe(Rgba{0, 255, 0, 255}));
    image.cache(true);
    image.cache(false);
    // A cache(false) on an image that is already uncached must leave it uncached and fail nothing.
    image.cache(false);  // nothing left to delete
    EXPECT_FALSE(image.cached);
}
