// A program for the end-to-end canvas test: the demonstration's full-screen canvas with a known
// picture, flipped frame after frame. With "forever" it runs until it is killed; given the name
// of a file, it ends by itself once that file exists. It says "drawing" once the first frame is
// shown.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "stimora.h"

using namespace Stimora;

namespace {

// Device values of whole 8-bit steps, so that the screen shows exactly these bytes.
const Color background(64 / 255.0, 64 / 255.0, 64 / 255.0, 1.0, true);
const Color redColor(1.0, 0.0, 0.0, 1.0, true);
const Color greenColor(0.0, 1.0, 0.0, 1.0, true);
const Color whiteColor(1.0, 1.0, 1.0, 1.0, true);

void drawPicture(Canvas& canvas) {
    canvas.clear(background, Canvas::BACK);
    Rectangle square;
    square.set(100, 100, 299, 199);
    canvas.rect(square, redColor);
    square.set(900, 600, 1023, 767);  // into the bottom-right corner, clear of the banner
    canvas.rect(square, greenColor);
    canvas.pix(0, 0, whiteColor);
}

}  // namespace

void stimora_main() {
    const std::string how = AppInfo::argc > 1 ? AppInfo::argv[1] : "";
    const bool forever = how == "forever";
    auto toldToEnd = [&] {
        struct stat file;
        return !forever && stat(how.c_str(), &file) == 0;
    };

    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    bool announced = false;
    while (!toldToEnd()) {
        drawPicture(canvas);
        canvas.flip();
        if (!announced) {
            std::printf("drawing\n");
            std::fflush(stdout);
            announced = true;
        }
    }
}
