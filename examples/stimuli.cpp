// Every kind of stimulus on one screen, with a square that the arrow keys move, a disc that
// follows the mouse (red while the left button is held) and the frame figures; F shows and hides
// the frame-rate display, Esc ends the program. docs/guide.md shows the parts between the
// "[guide: ...]" and "[guide end]" lines.
#include <sstream>

#include "stimora.h"

using namespace Stimora;

void stimora_main() {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);

    // [guide: figures]
    // Shapes: value objects, cheap to make and to change.
    Rectangle filled(40, 100, 139, 199);  // left, top, right, bottom, all included: 100 x 100
    Rectangle outlined(160, 100, 259, 199);
    Stroke thin(Color::white, 1.0, 0xFFFF);  // colour, width in pixels, stipple pattern (solid)
    Line solid(300, 110, 459, 110);  // from (300, 110) to (459, 110)
    Line dashed(300, 130, 459, 199);
    Stroke dashes(Color::yellow, 2.0, 0xF0F0);  // 2 pixels wide, 8 on and 8 off
    Ellipse oval(120, 80, Point(560, 150, 0));  // diameters across and down, and the centre
    Rectangle circleBounds(620, 120, 679, 179);  // an oval is also drawn inside a rectangle
    Polygon triangle;
    triangle.append(0, 100, 0).append(50, 0, 0).append(100, 100, 0);  // about its datum
    triangle.setDatum(Point(760, 100, 0));

    // Text in an outline font: rendered and measured once, when it is made.
    Letters title(L"Stimora", Font(40.0, 700, Font::normal, L"default"));
    title.setDatum(Point(40, 340, 0));

    // An image: its pixels are the program's, its texture is made once by cache(true).
    Image picture(128, 128, Image::RGB, Image::BYTE);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) picture.pix(x, y, Color(x / 127.0, y / 127.0, 0.5, 1.0));
    }
    picture.cache(true);

#ifdef _WIN32
    // A Gabor patch: wavelength and sigma in pixels, contrast, orientation and phase in degrees.
    QuickGabor gabor(16.0, 16.0, 1.0, 45.0, 0.0);
    gabor.centering(780.0, 380.0, 0.0);
#endif

    // Moved by the arrow keys, and by the mouse.
    Rectangle mover(40, 40);
    mover.move_to(100, 560, 0);
    Ellipse pointer(21, 21, Point(0, 0, 0));
    // [guide end]

    // [guide: counting]
    canvas.startCounting();
    canvas.showFPS();
    // [guide end]

    while (!Keyboard::esc.pushed()) {
        Display::clear(Color::black, Display::BACK);

        // [guide: drawing]
        filled.draw(Color::red, canvas);
        outlined.draw(thin, canvas);
        solid.draw(Color::green, canvas);
        dashed.draw(dashes, canvas);
        oval.draw(Color::blue, canvas);
        canvas.oval(circleBounds, Stroke(Color::magenta, 3.0, 0xFFFF));
        triangle.draw(Color::cyan, canvas);

        title.draw(Color::white, canvas);
        Display::msg("The built-in bitmap font: 7 rows of pixels", 40, 420, Color::white);
        Display::msg(std::wstring(L"An outline font through the message cache"), 40, 450, Color::white, 0, -1.0);

        picture.draw(500, 300, canvas);  // its top-left corner at (500, 300)
#ifdef _WIN32
        gabor.draw(canvas);
#endif
        // [guide end]

        // [guide: input]
        if (Keyboard::right.pushed()) mover.shift(10, 0, 0);
        if (Keyboard::left.pushed()) mover.shift(-10, 0, 0);
        if (Keyboard::down.pushed()) mover.shift(0, 10, 0);
        if (Keyboard::up.pushed()) mover.shift(0, -10, 0);
        mover.draw(Color::green, canvas);

        pointer.centering(Mouse::getPosition());
        pointer.draw(Mouse::left.pressed() ? Color::red : Color::white, canvas);
        // [guide end]

        // [guide: frame figures]
        if (Keyboard::f.pushed()) {
            if (canvas.showingFps) {
                canvas.hideFPS();
            } else {
                canvas.showFPS();
            }
        }
        std::ostringstream figures;
        figures << "missed " << canvas.missedFrames << "   counted " << canvas.countedFrames << "   elapsed "
                << canvas.elapsedRefreshes << "   last missed " << canvas.getLastMissed();
        Display::msg(figures.str(), 40, 700, Color::white, 0, -1.0);
        // [guide end]

        Display::flip();
    }
}
