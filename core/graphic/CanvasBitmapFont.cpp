// The canvas's built-in bitmap font: 128 glyph images cached as textures in every canvas's
// context, their ink side by side in one texture of each canvas's, and messages drawn with it.
#include <climits>
#include <vector>

#include "core/graphic/Canvas.h"
#include "core/graphic/Font.h"
#include "core/graphic/Image.h"
#include "core/graphic/ImageManipulator.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

Image* Font::font_minimum = nullptr;
bool Font::initialized = false;

// Black glyphs whose alpha is the ink: drawn onto a cleared alpha they leave the colour alone
// and mark where the text goes.
void Font::initializeFontMinimum() {
    if (initialized) return;
    font_minimum = new Image[128];
    for (int c = 0; c < 128; ++c) {
        const int columns = font_minimum_proportion[c] - 1;
        Image& glyph = font_minimum[c];
        glyph.set(columns, 7, Image::RGBA, Image::BYTE);
        for (int row = 0; row < 7; ++row) {
            const unsigned char bits = font_minimum_GEN[7 * c + row];
            for (int k = 0; k < columns; ++k) glyph.alpha(k, row, k < 8 && (bits >> (7 - k)) & 1 ? 1.0 : 0.0);
        }
    }
    initialized = true;
}

namespace {

// The glyphs' ink in one alpha texture, 16 cells of 16 x 8 texels a row in 8 rows, each glyph in
// the top-left corner of its cell: a message's glyphs are then one batch of quads, where a
// texture of each glyph's own had the driver set its drawing up anew for every glyph.
const int atlasColumns = 16;
const int cellWidth = 16;
const int cellHeight = 8;
const int atlasWidth = atlasColumns * cellWidth;
const int atlasHeight = 128 / atlasColumns * cellHeight;
const int glyphRows = 7;

// Its rows top first, as the glyph images' alpha has them.
unsigned int makeGlyphAtlas() {
    std::vector<unsigned char> ink(atlasWidth * atlasHeight, 0);
    for (int c = 0; c < 128; ++c) {
        const Image& glyph = Font::font_minimum[c];
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const int line = c / atlasColumns * cellHeight + row;
                ink[line * atlasWidth + c % atlasColumns * cellWidth + column] =
                    glyph.bitmapub[ImageManipulator::pix_offset(glyph, column, row) + 3];
            }
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, atlasWidth, atlasHeight, 0, GL_ALPHA, GL_UNSIGNED_BYTE, ink.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// Where a glyph image would be drawn with its top-left corner at (x, y): its width and 7 rows.
void glyphQuad(unsigned char code, double x, double y) {
    const double width = Font::font_minimum[code].area.getWidth();
    const double u = static_cast<double>(code % atlasColumns * cellWidth) / atlasWidth;
    const double v = static_cast<double>(code / atlasColumns * cellHeight) / atlasHeight;
    const double du = width / atlasWidth;
    const double dv = static_cast<double>(glyphRows) / atlasHeight;
    glTexCoord2d(u, v);
    glVertex2d(x, y);
    glTexCoord2d(u + du, v);
    glVertex2d(x + width, y);
    glTexCoord2d(u + du, v + dv);
    glVertex2d(x + width, y + glyphRows);
    glTexCoord2d(u, v + dv);
    glVertex2d(x, y + glyphRows);
}

// A code of 128 or above has no glyph and takes no room.
int advanceOf(unsigned char code) { return code < 128 ? Font::font_minimum_proportion[code] : 0; }

// A glyph with no pixel set adds nothing to the destination alpha; drawing it would only cost
// a textured quad (the value column of the variable console is mostly blanks).
bool hasInk(unsigned char code) {
    if (code >= 128) return false;
    for (int row = 0; row < 7; ++row) {
        if (Font::font_minimum_GEN[7 * code + row] != 0) return true;
    }
    return false;
}

bool endsLine(unsigned char code) { return code == 0 || code == '\r' || code == '\n'; }

// Room in whole pixels: none for a width that is not above 0 (or not a number), and for one
// beyond what an int holds, as much as an int holds, which no line reaches.
int wholePixels(double width) {
    if (!(width > 0)) return 0;
    return width >= INT_MAX ? INT_MAX : static_cast<int>(width);
}

// The room for one line: the given width, or what lies between x and the canvas's edge the
// alignment grows toward.
int lineLimit(int align, double x, double width, int canvasWidth) {
    if (width > 0) return wholePixels(width);
    switch (align) {
        case 1: return wholePixels(x > canvasWidth / 2 ? 2 * (canvasWidth - x) : 2 * x);
        case 2: return wholePixels(x);
        default: return wholePixels(canvasWidth - x);
    }
}

}  // namespace

void Canvas::loadFontMinimum() {
    if (!Font::initialized) Font::initializeFontMinimum();
    for (int c = 0; c < 128; ++c) Font::font_minimum[c].cache(true);
    fontMinimumAtlas = makeGlyphAtlas();
}

// Lines break where a line reaches the width, whatever the character, and at a carriage
// return, a line feed or both; each line is 8 pixels below the one before. The glyphs are drawn
// in the colour with their ink as its opacity, in one pass: since the ink is all or nothing,
// the same pixels as laying the colour over a line's box through a destination alpha cleared
// there and given the ink, with one drawing set-up for the message where that took three a line.
int Canvas::msg(const char* text, double x, double y, const Color& color, int align, double width) {
    useContext();
    const unsigned char* next = reinterpret_cast<const unsigned char*>(text);
    const int limit = lineLimit(align, x, width, this->width);
    int lines = 0;

    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, fontMinimumAtlas);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBegin(GL_QUADS);
    colorSetter(color);
    while (*next != 0) {
        const unsigned char* start = next;
        int sum = 0;
        while (limit > 0 && !endsLine(*next)) {
            sum += advanceOf(*next++);
            if (sum >= limit) break;
        }
        // With no room at all no character ever fits: the rest cannot be drawn.
        if (next == start && !endsLine(*next)) break;

        const double shift = align == 1 ? sum / 2 : align == 2 ? sum : 0;
        const double lx = x - shift + 3;
        const double ly = y + 8 * lines - 8;
        int offset = 0;
        for (const unsigned char* c = start; c != next; ++c) {
            if (hasInk(*c)) glyphQuad(*c, lx + offset, ly);
            offset += advanceOf(*c);
        }

        if (*next == '\r') ++next;
        if (*next == '\n') ++next;
        ++lines;
    }
    glEnd();
    glPopAttrib();
    return lines;
}

Canvas& Canvas::msg(const char* text, double x, double y, const Color& color) {
    msg(text, x, y, color, 0, -1.0);
    return *this;
}

Canvas& Canvas::msg(const std::string& text, double x, double y, const Color& color, int align, double width) {
    msg(text.c_str(), x, y, color, align, width);
    return *this;
}

}  // namespace Stimora
