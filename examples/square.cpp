// A first program: a white square in the middle of a black screen until Esc is pressed.
#include "stimora.h"

using namespace Stimora;

void stimora_main() {
    // The primary display in 1024 x 768 pixels, 32 bits per pixel, at 60 Hz, while the canvas
    // lives; its mode comes back when the canvas goes.
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    Rectangle square(100, 100);  // 100 x 100 pixels
    square.centering(canvas);
    while (!Keyboard::esc.pushed()) {
        Display::clear(Color::black, Display::BACK);
        square.draw(Color::white, canvas);
        Display::flip();  // the picture drawn so far replaces the one on the screen
    }
}
