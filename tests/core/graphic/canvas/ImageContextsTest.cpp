// Textures belong to one GL context, while images (the bitmap font's glyphs among them) outlive
// canvases: a canvas made after another is gone gets a new context, often under the same handle.
#include <gtest/gtest.h>

#include "APIImageProperties.h"
#include "core/graphic/OpenGL.h"
#include "stimora.h"
#include "support/Pixels.h"

using namespace Stimora;

namespace {

Image solid(const Color& color) {
    Image image(16, 8, Image::RGBA, Image::BYTE);
    image.clear(color);
    return image;
}

std::string colourDrawnAt(Canvas& canvas, const Image& image, int x, int y) {
    canvas.clear(Color::black, Canvas::BACK);
    canvas.image(image, x, y);
    Pixels pixels(canvas.getWidth(), canvas.getHeight());
    std::string corners = describe(pixels.at(x, y)) + describe(pixels.at(x + 15, y + 7));
    return corners + (pixels.countNot(black) == 16 * 8 ? "" : " and pixels outside the image");
}

const Color red(1, 0, 0, 1, true);
const Color green(0, 1, 0, 1, true);
const Rgba redPixel{255, 0, 0, 255};
const Rgba greenPixel{0, 255, 0, 255};

}  // namespace

TEST(ImageTexturesPerContext, ALaterCanvasMakesItsOwnTextures) {
    Image glyph = solid(red);
    {
        Canvas first(1024, 768, 32, 60.0, Display::primary);
        glyph.cache(true);
        ASSERT_TRUE(glyph.cached);
        EXPECT_EQ(colourDrawnAt(first, glyph, 10, 10), describe(redPixel) + describe(redPixel));
    }
    Canvas second(1024, 768, 32, 60.0, Display::primary);

    // The texture went with the first context: the image is drawn from its pixels until cached
    // again.
    EXPECT_EQ(colourDrawnAt(second, glyph, 20, 30), describe(redPixel) + describe(redPixel));

    // A texture made here may well get the name the glyph had in the first context.
    Image other = solid(green);
    other.cache(true);
    ASSERT_TRUE(other.cached);

    // Uncaching the glyph must not delete that texture, which is not the glyph's.
    glyph.cache(false);
    EXPECT_FALSE(glyph.cached);
    EXPECT_EQ(colourDrawnAt(second, other, 100, 100), describe(greenPixel) + describe(greenPixel));

    glyph.cache(true);
    ASSERT_TRUE(glyph.cached);
    EXPECT_TRUE(glIsTexture(glyph.api->getTexIndex()));
    EXPECT_NE(glyph.api->getTexIndex(), other.api->getTexIndex());
    EXPECT_EQ(colourDrawnAt(second, glyph, 40, 50), describe(redPixel) + describe(redPixel));
    EXPECT_EQ(colourDrawnAt(second, other, 100, 100), describe(greenPixel) + describe(greenPixel));
}
