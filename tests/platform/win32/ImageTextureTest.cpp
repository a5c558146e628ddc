// Windows caches an image in the top-left corner of a GL_TEXTURE_2D whose sides are powers of two.
#include "APIImageProperties.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/canvas/CanvasFixture.h"

using namespace Stimora;

// Defines the canvas pointer that the fixture shares among the tests, null until the suite sets it
// up.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

struct TEXTURE_SIZE {
    int width;
    int height;
};

// Binds the texture and reads the size OpenGL gave its level 0, not the size the image records;
// the texture stays bound afterwards.
TEXTURE_SIZE sizeInOpenGL(unsigned int texture) {
    TEXTURE_SIZE size{0, 0};
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.height);
    return size;
}

}  // namespace

using ImageTextures = CanvasSuite;

TEST_F(ImageTextures, SidesAreTheNextPowersOfTwoFromTwo) {
    struct Case {
        int width, height, textureWidth, textureHeight;
    } cases[] = {{1, 1, 2, 2}, {2, 2, 2, 2}, {3, 5, 4, 8}, {100, 50, 128, 64}, {640, 480, 1024, 512}, {128, 129, 128, 256}};
    for (const Case& c : cases) {
        Image image(c.width, c.height, Image::RGBA, Image::BYTE);
        image.cache(true);
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
        ASSERT_TRUE(image.cached) << name;
        EXPECT_EQ(image.api->textureWidth, c.textureWidth) << name;
        EXPECT_EQ(image.api->textureHeight, c.textureHeight) << name;
        TEXTURE_SIZE made = sizeInOpenGL(image.api->getTexIndex());
        EXPECT_EQ(made.width, c.textureWidth) << name;
        EXPECT_EQ(made.height, c.textureHeight) << name;
    }
}

TEST_F(ImageTextures, CachingAgainRefreshesTheSameTexture) {
    Image image(100, 50, Image::RGB, Image::BYTE);
    image.clear(Color(1, 0, 0, 1, true));
    image.cache(true);
    // Kept to show that the second caching reuses this texture instead of making a new one.
    const unsigned int texture = image.api->getTexIndex();
    image.clear(Color(0, 0, 1, 1, true));
    image.cache(true);
    EXPECT_EQ(image.api->getTexIndex(), texture);
    canvas().image(image, 0, 0);
    EXPECT_EQ(backBuffer().firstDifference(boxOf(0, 0, 99, 49, Rgba{0, 0, 255, 255})), "");
    image.cache(false);
    // Uncaching deletes the texture, so its name no longer names one.
    EXPECT_FALSE(glIsTexture(texture));
}

TEST_F(ImageTextures, SidesBeyondAnIntAreCountedInSixtyFourBits) {
    // A side of 2^30 + 1 pads to 2^31, one past the largest int, so the result must be 64-bit.
    EXPECT_EQ(APIImageProperties::textureSize((1LL << 30) + 1), 1LL << 31);
    EXPECT_EQ(APIImageProperties::textureSize(2147483647), 1LL << 31);
}

// Its copy padded to 16384 × 8192 would hold 2 GiB, more than an image holds: the image is
// drawn from its pixels instead, as one whose texture OpenGL refuses.
TEST_F(ImageTextures, AnImageWhosePaddedCopyWouldBeTooLargeStaysUncached) {
    // 8193 and 4097 each lie just past a power of two, so they pad to 16384 and 8192; at four
    // floats, 16 bytes a pixel, that makes 16384 * 8192 * 16 bytes.
    Image large(8193, 4097, Image::RGBA, Image::FLOAT);
    large.clear(Color(0, 1, 0, 1, true));
    large.cache(true);
    EXPECT_FALSE(large.cached);
    canvas().image(large, 500, 300);
    // The image is larger than the canvas, so the green runs from its corner to the canvas's last
    // pixel.
    EXPECT_EQ(backBuffer().firstDifference(boxOf(500, 300, 1023, 767, Rgba{0, 255, 0, 255})), "");
}
