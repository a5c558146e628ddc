// Each canvas owns the GL objects made in its context: texts and images made, drawn and given up
// on a second canvas, while the first is the default target or its context is current, leave
// nothing behind in either context, and a second canvas takes nothing from the first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "APIImageProperties.h"
#include "core/graphic/OpenGL.h"
#include "stimora.h"
#include "support/Pixels.h"

using namespace Stimora;

namespace {

// What an outline text is rendered into here: display lists of glyphs on Windows, a texture of
// its coverage on the Mac.
#ifdef _WIN32
const bool textsAreLists = true;
#else
const bool textsAreLists = false;
#endif

enum Kind { LISTS, TEXTURES };

// The objects of a kind alive in the context of the canvas, counted by name: every name ever
// given out lies below the next one.
int alive(Canvas& canvas, Kind kind) {
    canvas.clear(Color::black, Canvas::BACK);  // puts its context in place
    GLuint next = 0;
    if (kind == LISTS) {
        next = glGenLists(1);
    } else {
        glGenTextures(1, &next);
        glBindTexture(GL_TEXTURE_2D, next);  // a texture name exists once bound
    }
    int count = 0;
    for (GLuint name = 1; name < next; ++name) count += (kind == LISTS ? glIsList(name) : glIsTexture(name)) ? 1 : 0;
    if (kind == LISTS) {
        glDeleteLists(next, 1);
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &next);
    }
    return count;
}

int aliveTexts(Canvas& canvas) { return alive(canvas, textsAreLists ? LISTS : TEXTURES); }

std::wstring distinct(int i) { return L"text " + std::to_wstring(i); }

int litPixels(Canvas& canvas) {
    Image probe;
    canvas.to(probe, Rectangle(0, 0, 1, 1));  // a read-back through the canvas puts its context in place
    return Pixels(canvas.getWidth(), canvas.getHeight()).countNot(black);
}

const Font textFont(20.0, 400, Font::normal, L"default");

class CanvasObjects : public ::testing::Test {
protected:
    Canvas first{320, 240, 0, Display::primary};   // the default target
    Canvas second{320, 240, 0, Display::primary};
};

}  // namespace

// The message cache keeps the ten texts made last on either canvas, and gives up the others in
// the context that rendered them.
TEST_F(CanvasObjects, TheMessageCacheOfEitherCanvasKeepsOnlyItsTenTexts) {
    const int firstBefore = aliveTexts(first), secondBefore = aliveTexts(second);
    for (int i = 0; i < 300; ++i) first.msg(distinct(i), 10, 30, Color::white, 0, -1.0);
    const int keptByFirst = aliveTexts(first) - firstBefore;
    for (int i = 0; i < 300; ++i) second.msg(distinct(i), 10, 30, Color::white, 0, -1.0);
    EXPECT_EQ(aliveTexts(second) - secondBefore, keptByFirst);
    EXPECT_EQ(aliveTexts(first) - firstBefore, keptByFirst) << "the second's texts went into the first's context";
    EXPECT_GT(keptByFirst, 0);
}

// Letters drawn on the second canvas and destroyed while the first is the default target. The
// glyphs of their characters, which a context keeps for every text of the font once one has
// shown them, are there before the count.
TEST_F(CanvasObjects, LettersDrawnOnTheSecondCanvasLeaveNothingThere) {
    Letters characters(L"text 0123456789", textFont);
    characters.draw(Color::white, second);
    const int firstBefore = aliveTexts(first), secondBefore = aliveTexts(second);
    for (int i = 0; i < 300; ++i) {
        Letters text(distinct(i), textFont);
        text.setDatum(Point(10, 30, 0));
        text.draw(Color::white, second);
    }
    EXPECT_EQ(aliveTexts(second), secondBefore);
    EXPECT_EQ(aliveTexts(first), firstBefore);
}

// Images cached on the second canvas and destroyed while the first canvas's context is current
// are deleted in the second's, and nothing of the first's goes with them.
TEST_F(CanvasObjects, ImagesGivenUpWhileAnotherContextIsCurrentGoInTheirOwn) {
    Image kept(8, 8, Image::RGB, Image::BYTE);
    first.clear(Color::black, Canvas::BACK);
    kept.cache(true);
    const int firstBefore = alive(first, TEXTURES), secondBefore = alive(second, TEXTURES);
    {
        std::vector<std::unique_ptr<Image>> images;
        second.clear(Color::black, Canvas::BACK);
        for (int i = 0; i < 200; ++i) {
            images.emplace_back(new Image(8, 8, Image::RGB, Image::BYTE));
            images.back()->cache(true);
        }
        EXPECT_EQ(alive(second, TEXTURES), secondBefore + 200);
        first.clear(Color::black, Canvas::BACK);
    }
    EXPECT_EQ(alive(second, TEXTURES), secondBefore);
    EXPECT_EQ(alive(first, TEXTURES), firstBefore);
    first.clear(Color::black, Canvas::BACK);
    EXPECT_TRUE(kept.api->textureIsCurrent());
    EXPECT_TRUE(glIsTexture(kept.api->getTexIndex()));
}

// An image cached on both canvases keeps a texture in each; the bitmap font's glyphs, cached by
// every canvas, keep the first canvas's textures through the second's life and after it.
TEST_F(CanvasObjects, AnImageKeepsItsTextureOnEachCanvas) {
    Image both(8, 8, Image::RGB, Image::BYTE);
    first.clear(Color::black, Canvas::BACK);
    both.cache(true);
    const unsigned int inFirst = both.api->getTexIndex();
    second.clear(Color::black, Canvas::BACK);
    EXPECT_FALSE(both.api->textureIsCurrent());
    both.cache(true);
    EXPECT_TRUE(both.api->textureIsCurrent());
    first.clear(Color::black, Canvas::BACK);
    EXPECT_EQ(both.api->getTexIndex(), inFirst);
    EXPECT_TRUE(glIsTexture(inFirst));
    for (int c = 0; c < 128; ++c) EXPECT_TRUE(Font::font_minimum[c].api->textureIsCurrent()) << "glyph " << c;

    both.cache(false);
    EXPECT_FALSE(glIsTexture(inFirst));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Letters belong to, and show on, the canvas that draws them: made while the first canvas is the
// default target, or after it has closed, when no canvas is.
TEST(CanvasLetters, ShowOnTheCanvasThatDrawsThem) {
    std::unique_ptr<Canvas> first(new Canvas(320, 240, 0, Display::primary));
    Canvas second(320, 240, 0, Display::primary);
    Letters madeWithTheFirst(L"HIT", textFont);
    madeWithTheFirst.setDatum(Point(20, 100, 0));
    second.clear(Color::black, Canvas::BACK);
    madeWithTheFirst.draw(Color::white, second);
    EXPECT_GT(litPixels(second), 0);

    first.reset();
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    Letters madeWithNone(L"HIT", textFont);
    madeWithNone.setDatum(Point(20, 100, 0));
    second.clear(Color::black, Canvas::BACK);
    madeWithNone.draw(Color::white, second);
    EXPECT_GT(litPixels(second), 0);
    EXPECT_GT(madeWithNone.width, 0);
}
