// The seven-segment font: one display list per character code, in the manner of a
// pocket-calculator display, for numbers drawn fast without any font file; and the
// frame-rate display built on it.
#include <cstdio>

#include "core/graphic/Canvas.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

int Canvas::font_LCD_height = 19;

namespace {

// A glyph is 9 pixels wide and 17 tall, its origin at the bottom left (up is negative y).
struct SEGMENT {
    int x1, y1, x2, y2;
};

const SEGMENT segments[7] = {
    {1, -16, 8, -16},  // 0 top
    {0, -15, 0, -8},   // 1 upper left
    {8, -15, 8, -8},   // 2 upper right
    {1, -8, 8, -8},    // 3 middle
    {0, -7, 0, 0},     // 4 lower left
    {8, -7, 8, 0},     // 5 lower right
    {1, 0, 8, 0},      // 6 bottom
};

// Bit i lit = segment i drawn; a code with no segment is drawn as the decimal point.
unsigned char segmentMask(int code) {
    switch (code) {
        case '!': return 0x77;
        case '-': return 0x08;
        case '0': return 0x77;
        case '1': return 0x24;
        case '2': return 0x5D;
        case '3': return 0x6D;
        case '4': return 0x2E;
        case '5': return 0x6B;
        case '6': return 0x7B;
        case '7': return 0x27;
        case '8': return 0x7F;
        case '9': return 0x2F;
        case 'A': return 0x3F;
        case 'B': return 0x7A;  // lower-case form
        case 'C': return 0x53;
        case 'D': return 0x7C;  // lower-case form
        case 'E': return 0x5B;
        case 'F': return 0x1B;
        case 'G': return 0x73;
        case 'H': return 0x3E;
        case 'I': return 0x20;
        case 'J': return 0x64;
        case 'O': return 0x77;
        default: return 0;
    }
}

const int advance = 12;

// Codes above the font's 128 have no list; they keep their advance and draw nothing.
void callGlyph(const int* font, char character) {
    unsigned code = static_cast<unsigned char>(character);
    if (code < 128) glCallList(font[code]);
}

}  // namespace

void Canvas::setfontLCD() {
    GLuint base = glGenLists(128);
    if (base != 0) {
        for (int code = 0; code < 128; ++code) {
            font_LCD[code] = base + code;
            unsigned char mask = segmentMask(code);
            glNewList(base + code, GL_COMPILE);
            if (mask != 0) {
                glBegin(GL_LINES);
                for (int bit = 0; bit < 7; ++bit) {
                    if (!(mask & (1 << bit))) continue;
                    glVertex2i(segments[bit].x1, segments[bit].y1);
                    glVertex2i(segments[bit].x2, segments[bit].y2);
                }
                glEnd();
            } else {
                glBegin(GL_POINTS);
                glVertex2i(8, 0);
                glEnd();
            }
            glEndList();
        }
    }
    Canvas::font_LCD_height = 19;
}

void Canvas::var_(std::string text, double x, double y, const Color& color, bool forward) {
    useContext();
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    colorSetter(color);
    if (forward) {
        glTranslatef(static_cast<float>(x - advance), static_cast<float>(y), 0);
        for (char character : text) {
            glTranslatef(advance, 0, 0);
            callGlyph(font_LCD, character);
        }
    } else {
        glTranslatef(static_cast<float>(x), static_cast<float>(y), 0);
        for (auto character = text.rbegin(); character != text.rend(); ++character) {
            glTranslatef(-advance, 0, 0);
            callGlyph(font_LCD, *character);
        }
    }
    glPopAttrib();
    glPopMatrix();
}

// Missed refreshes, refreshes so far and the last interval, in the top-right corner.
void Canvas::displayFPS() {
    const int lineHeight = font_LCD_height + 3;
    Rectangle panel(width - 100, 1, width - 2, static_cast<int>(lineHeight * 3.5));
    rect(panel, Color(0, 0, 0, 0.5));
    const double x = panel.getRight() - 10;
    const double top = panel.getTop() + 20;
    char number[16];
    std::snprintf(number, sizeof number, "%i", missedFrames);
    var_(number, x, top, Color::red, false);
    std::snprintf(number, sizeof number, "%i", elapsedRefreshes);
    var_(number, x, top + lineHeight, Color::white, false);
    std::snprintf(number, sizeof number, "%i", static_cast<int>(lastInterval));
    const Color& intervalColor = lastMissed > 0 ? Color::red : (frameDuration < lastInterval ? Color::cyan : Color::white);
    var_(number, x, top + 2 * lineHeight, intervalColor, false);
}

}  // namespace Stimora
