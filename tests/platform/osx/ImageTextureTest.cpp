// The Mac caches an image as a rectangle texture of its own size, and gives RGBA byte images a
// Quartz bitmap context over their pixels.
#include <OpenGL/gl.h>

#include "APIImagePropertiesNative.h"
#include "core/graphic/canvas/CanvasFixture.h"
#include "standin/mac/text/TextDrawing.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

using ImageTextures = CanvasSuite;

TEST_F(ImageTextures, ARectangleTextureHasTheImagesOwnSize) {
    Image image(100, 50, Image::RGB, Image::FLOAT);
    image.cache(true);
    ASSERT_TRUE(image.cached);
    GLint width = 0, height = 0;
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, image.api->getTexIndex());
    glGetTexLevelParameteriv(GL_TEXTURE_RECTANGLE_ARB, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_RECTANGLE_ARB, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
}

TEST_F(ImageTextures, CachingAgainRefreshesTheSameTexture) {
    Image image(30, 20, Image::RGBA, Image::BYTE);
    image.clear(Color(1, 0, 0, 1, true));
    image.cache(true);
    const unsigned int texture = image.api->getTexIndex();
    image.clear(Color(0, 0, 1, 1, true));
    image.cache(true);
    EXPECT_EQ(image.api->getTexIndex(), texture);
    canvas().image(image, 5, 6);
    EXPECT_EQ(backBuffer().firstDifference(boxOf(5, 6, 34, 25, Rgba{0, 0, 255, 255})), "");
    image.cache(false);
    EXPECT_FALSE(glIsTexture(texture));
}

TEST(ImageBitmapContext, OnlyRGBAByteImagesHaveOne) {
    struct Case {
        Image::PixelComponentsCnt comp;
        Image::PixelComponentsPrecision prec;
        bool context;
    } cases[] = {{Image::RGBA, Image::BYTE, true},  {Image::RGB, Image::BYTE, false},
                 {Image::GRAY, Image::BYTE, false}, {Image::RGBA, Image::FLOAT, false}};
    for (const Case& c : cases) {
        Image image(7, 5, c.comp, c.prec);
        EXPECT_EQ(image.api->native->context != nullptr, c.context) << c.comp << "/" << c.prec;
        EXPECT_NE(image.api->native->colorSpace, nullptr);
    }
}

// Text drawn into an image's context lands in its pixels as in any buffer of that row length,
// Quartz's first row being the buffer's first, which is the image's bottom row.
TEST(ImageBitmapContext, QuartzDrawsIntoTheImagesPixels) {
    Image image(40, 30, Image::RGBA, Image::BYTE);
    image.clear(Color(0, 0, 0, 0, true));
    Bitmap reference(40, 30);
    Text text(u"Hg", fontNamed("DejaVuSans"), Look{18.0});
    ASSERT_EQ(text.drawInto(reference, 3, 8), noErr);

    CGContextRef context = image.api->native->context;
    ATSUAttributeTag tag = kATSUCGContextTag;
    ByteCount size = sizeof context;
    ATSUAttributeValuePtr value = &context;
    ATSUSetLayoutControls(text.layout(), 1, &tag, &size, &value);
    ASSERT_EQ(ATSUDrawText(text.layout(), kATSUFromTextBeginning, kATSUToTextEnd, toFixed(3), toFixed(8)), noErr);

    ASSERT_FALSE(reference.ink().empty());
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 40; ++column)
            ASSERT_EQ(image.getPix(column, 29 - row).a, reference.alpha(column, row) / 255.0)
                << "column " << column << ", buffer row " << row;
}
