#include <cstdio>

#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/PngFiles.h"
#include "core/graphic/canvas/CanvasFixture.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

using CanvasImageOperations = CanvasSuite;

// A texture made before the change would show the old pixels; one that was not made again
// would leave the image drawn from its pixels.
TEST_F(CanvasImageOperations, AConvertedCachedImageIsCachedAgainWithItsNewPixels) {
    Image image(8, 4, Image::RGB, Image::BYTE);
    image.clear(deviceColor(200, 50, 10));
    image.move_to(100, 60, 0);
    image.cache(true);
    ASSERT_TRUE(image.cached);
    image.convert(Image::GRAY);
    EXPECT_TRUE(image.cached);
    image.draw(canvas());
    EXPECT_EQ(backBuffer().firstDifference(boxOf(100, 60, 107, 63, Rgba{200, 200, 200, 255})), "");
    image.cache(false);
}

// The file's first row is the picture's top row, on the screen as in any other program.
TEST_F(CanvasImageOperations, ALoadedFileStandsUprightOnTheCanvas) {
    const char name[] = "canvas-upright.png";
    writePng(name, 3, 2, 8, PNG_COLOR_TYPE_RGB, {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255});
    Image image(name);
    std::remove(name);
    image.draw(40, 30, canvas());
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(backBuffer().firstDifference([&](int x, int y) {
        return x >= 40 && x <= 42 && y >= 30 && y <= 31 ? (y == 30 ? red : blue) : black;
    }),
              "");
}
