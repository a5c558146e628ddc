#include <gtest/gtest.h>

#include <string>

#include "core/graphic/OpenGL.h"
#include "stimora.h"
#include "support/Pixels.h"

using namespace Stimora;

namespace {

const Color whiteColor(1, 1, 1, 1, true);
const Color redColor(1, 0, 0, 1, true);
const Color blueColor(0, 0, 1, 1, true);
const Color greenColor(0, 1, 0, 1, true);
const Rgba redPixel{255, 0, 0, 255};
const Rgba bluePixel{0, 0, 255, 255};
const Rgba greenPixel{0, 255, 0, 255};

// Takes display-list names in the context that draws it, as outline text does. On the global
// billboard it is drawn by the set-up flips of a canvas made later, which then builds its own
// lists under other names than an earlier canvas's.
class ListTaker : public FigureDatum {
public:
    ListTaker& draw(Drawable&) override {
        glGenLists(64);
        return *this;
    }
};

// The canvas's own back buffer: a read-back through the canvas puts its context in place.
Pixels pixelsOf(Canvas& canvas) {
    Image probe;
    canvas.to(probe, Rectangle(0, 0, 1, 1));
    return Pixels(canvas.getWidth(), canvas.getHeight());
}

// An oval and a seven-segment 8 on a background, at (x, y): both come from the canvas's own
// display lists.
void drawPicture(Canvas& canvas, const Color& background, int x, int y) {
    canvas.clear(background, Canvas::BACK);
    canvas.oval(Rectangle(x + 20, y + 20, x + 119, y + 119), whiteColor);
    canvas.var_("8", x + 200, y + 100, whiteColor, true);
}

std::string pictureDifference(const Pixels& pixels, const Rgba& background, int x, int y) {
    struct Spot {
        const char* name;
        int x, y;
        Rgba colour;
    } spots[] = {
        {"oval centre", x + 70, y + 70, white},  {"oval's corner", x + 21, y + 21, background},
        {"top segment", x + 204, y + 84, white}, {"middle segment", x + 204, y + 92, white},
        {"inside the 8", x + 204, y + 88, background}, {"background", x + 150, y + 150, background},
    };
    std::string differences;
    for (const Spot& spot : spots) {
        const Rgba seen = pixels.at(spot.x, spot.y);
        if (!seen.sameColour(spot.colour))
            differences += std::string(spot.name) + " " + describe(seen) + " instead of " + describe(spot.colour) + "; ";
    }
    return differences;
}

}  // namespace

TEST(TwoCanvases, TheSecondBecomesNeitherDefault) {
    ASSERT_EQ(Display::the_canvas, nullptr);
    ASSERT_EQ(Drawable::prime, Drawable::dummy);
    {
        Canvas first(1024, 768, 32, 60.0, Display::primary);
        EXPECT_TRUE(first.isSet);
        EXPECT_EQ(Display::the_canvas, &first);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&first));

        Canvas second(320, 200, 0, Display::primary);  // a window
        EXPECT_TRUE(second.isSet);
        EXPECT_EQ(second.getWidth(), 320);
        EXPECT_EQ(second.getHeight(), 200);
        EXPECT_EQ(Display::the_canvas, &first);
        EXPECT_EQ(Drawable::prime, static_cast<Drawable*>(&first));
    }
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
}

// Each canvas draws into its own window with its own display lists, whichever was made or drawn
// on last; when the second closes, the first draws on.
TEST(TwoCanvases, EachDrawsItsOwnPictureAndTheFirstGoesOnAfterTheSecondCloses) {
    Canvas first(1024, 768, 32, 60.0, Display::primary);
    ListTaker taker;
    Drawable::billboard.append(taker);
    {
        Canvas second(320, 200, 0, Display::primary);
        Drawable::billboard.members.clear();
        drawPicture(first, redColor, 500, 400);
        drawPicture(second, blueColor, 0, 0);
        EXPECT_EQ(pictureDifference(pixelsOf(first), redPixel, 500, 400), "");
        EXPECT_EQ(pictureDifference(pixelsOf(second), bluePixel, 0, 0), "");

        drawPicture(first, greenColor, 500, 400);  // the second's picture stays as it was
        EXPECT_EQ(pictureDifference(pixelsOf(second), bluePixel, 0, 0), "");
        first.flip();
        second.flip();
    }
    EXPECT_NE(glGetString(GL_VERSION), nullptr) << "the first canvas's context is current again";
    drawPicture(first, greenColor, 500, 400);
    EXPECT_EQ(pictureDifference(pixelsOf(first), greenPixel, 500, 400), "");
}

TEST(TwoCanvases, ReleasingTheDefaultHandsNothingOver) {
    Canvas* first = new Canvas(1024, 768, 32, 60.0, Display::primary);
    Canvas second(Rectangle(10, 10, 209, 109));
    EXPECT_EQ(second.getWidth(), 200);
    EXPECT_EQ(second.getHeight(), 100);
    delete first;
    EXPECT_EQ(Display::the_canvas, nullptr);
    EXPECT_EQ(Drawable::prime, Drawable::dummy);
    EXPECT_TRUE(second.isSet);
}
