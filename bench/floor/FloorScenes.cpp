/*
 * Builds each benchmark kind from plain OpenGL 1.1 vertex arrays, so that it draws the framework's
 * pixels without the framework. A scene fills one or more Batch objects, once in its constructor
 * or anew at each frame, and draws them with Batch::draw, which turns on blending, texturing and
 * colour arrays for its own call only. setUp must run before any drawing to set the top-left pixel
 * projection and the blend function. sceneOf picks the scene for a run, or null when there is
 * none.
 */
#include "bench/floor/FloorScenes.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/graphic/Font.h"

namespace Floor {

namespace {

const double pi = 3.14159265358979;

// The canvas's 8-bit rounding: halves go to the even neighbour.
unsigned char byteOf(double v) {
    // Adds 0.5 and floors, then pulls an exact half back to the even byte: v * 255 = 126.5 gives t
    // = 127.0, which is odd, so 126; 127.5 gives 128, which stays.
    const double t = v * 255 + 0.5;
    const double whole = std::floor(t);
    long i = static_cast<long>(whole);
    if (t == whole && i % 2 != 0) i -= 1;
    return static_cast<unsigned char>(i & 0xFF);
}

Bench::Rgb grey(double v) { return Bench::Rgb{byteOf(v), byteOf(v), byteOf(v)}; }

class Ovals : public Scene {
public:
    // The four tessellations are made once; each oval takes the one for its width, so a
    // 30-pixel-wide oval uses step 1.
    Ovals() {
        std::vector<float> unit[4];
        for (int i = 0; i < 4; ++i) unit[i] = Bench::unitOval(i);
        for (const Bench::Oval& o : Bench::ovals()) {
            batch.oval(unit[Bench::ovalStep(o.width)], o.left, o.top, o.width, o.height, o.colour);
        }
    }
    void draw(int) override { batch.draw(); }

private:
    Batch batch;
};

// The moving dots of a frame in one array, in white: ovals as the canvas tessellates one 4 pixels
// wide, or squares.
class Dots : public Scene {
public:
    // round chooses ovals or squares; a 4-pixel-wide oval falls in step 0, 25 points round the
    // circle plus the closing one.
    Dots(int count, bool round) : dots(count), round(round), unit(Bench::unitOval(Bench::ovalStep(Bench::dotSide))) {
        // All dots are white, so the first vertex's colour stands for the whole array.
        batch.oneColour = true;
    }
    void draw(int frame) override {
        const Bench::Rgb white{255, 255, 255};
        // Rebuilt at every frame, since each dot's position depends on the frame.
        batch.clear();
        for (int i = 0; i < dots.count(); ++i) {
            const float x = static_cast<float>(dots.left(i, frame)), y = static_cast<float>(dots.top(i, frame));
            if (round) {
                batch.oval(unit, x, y, Bench::dotSide, Bench::dotSide, white);
            } else {
                batch.rect(x, y, x + Bench::dotSide, y + Bench::dotSide, white);
            }
        }
        batch.draw();
    }

private:
    Bench::Dots dots;
    bool round;
    std::vector<float> unit;
    Batch batch;
};

class Lines : public Scene {
public:
    Lines() {
        // Each pair of vertices is one segment.
        batch.mode = GL_LINES;
        for (const Bench::Segment& s : Bench::lines()) {
            batch.vertex(static_cast<float>(s.x1), static_cast<float>(s.y1), s.colour);
            batch.vertex(static_cast<float>(s.x2), static_cast<float>(s.y2), s.colour);
        }
    }
    void draw(int) override { batch.draw(); }

private:
    Batch batch;
};

class Picture : public Scene {
public:
    // The texture is made once from the zeroed pixels; each frame rewrites it whole with
    // glTexSubImage2D, which keeps its size and format.
    Picture() : pixels(Bench::pictureSide * Bench::pictureSide * 3) {
        quad.texture = textureOf(GL_RGB, Bench::pictureSide, Bench::pictureSide, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        const float l = Bench::pictureLeft, t = Bench::pictureTop;
        quad.picture(l, t, l + Bench::pictureSide, t + Bench::pictureSide);
    }
    void draw(int frame) override {
        // Painted first, so that the upload carries this frame's pixels.
        Bench::paintPicture(pixels.data(), frame);
        glBindTexture(GL_TEXTURE_2D, quad.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Bench::pictureSide, Bench::pictureSide, GL_RGB, GL_UNSIGNED_BYTE,
                        pixels.data());
        quad.draw();
    }

private:
    std::vector<unsigned char> pixels;
    Batch quad;
};

// The stripes of the patch's disc, each in its grey of the sinusoid, rotated about the disc's
// centre, under the envelope: mid-grey whose opacity is 1 - g(i) g(j).
class Gabor : public Scene {
public:
    Gabor() {
        const double s = Bench::gaborSigma;
        // trunc(6 * 42.67) = trunc(256.006) = 256, so side is 256 and radius 127.
        side = static_cast<int>(std::trunc(s * 6.0));
        radius = side / 2 - 1;
        std::vector<float> envelope(side * side * 4);
        const int half = side / 2, extra = side % 2;
        for (int i = -half; i < half + extra; ++i) {
            for (int j = -half; j < half + extra; ++j) {
                // i and j run from -128 to 127; rows are flipped, so i = -128 lands in the last
                // row.
                float* p = &envelope[((side - 1 - (i + half)) * side + (j + half)) * 4];
                p[0] = p[1] = p[2] = 0.5f;
                // window is 1 at zero, so the centre is transparent and shows the stripes, while
                // the corners become nearly opaque mid-grey.
                p[3] = static_cast<float>(1.0 - window(s, i) * window(s, j));
            }
        }
        cover.texture = textureOf(4, side, side, GL_RGBA, GL_FLOAT, envelope.data());
        cover.blend = true;
        const float l = Bench::gaborLeft, t = Bench::gaborTop;
        cover.picture(l, t, l + side, t + side);
    }
    void draw(int frame) override {
        // gaborPhase is in degrees, and 10 * pi / 1800 is pi / 180: frame 9 gives 90 degrees, or
        // pi / 2.
        const double phase = 10.0 * Bench::gaborPhase(frame) * pi / 1800.0;
        stripes.clear();
        // i runs from 1 to 252, so d runs from -126 to 125 about the centre, and h is the half
        // chord of a disc of radius 127.
        for (int i = 1; i <= side - 4; ++i) {
            const double d = i - radius;
            const double h = std::sqrt(static_cast<double>(radius) * radius - d * d);
            const double v = 0.5 + 0.5 * Bench::gaborContrast * std::sin(phase + 2.0 * pi * i / Bench::gaborWavelength);
            // The edges as the framework's stripe reaches them: a rectangle 1.1 wide and 2h high,
            // shifted by (d - 0.5, -h), filled to its right and bottom edge plus one.
            stripes.rect(d - 0.5, -h, (1.1 - 1) + (d - 0.5) + 1, (2.0 * h - 1) + (-h) + 1, grey(v));
        }
        // Translated to the disc's centre, then rotated, inside push and pop, so that the cover is
        // drawn unrotated.
        glPushMatrix();
        glTranslated(static_cast<double>(Bench::gaborLeft) + radius, static_cast<double>(Bench::gaborTop) + radius, 0);
        glRotated(Bench::gaborOrientation, 0, 0, 1);
        stripes.draw();
        glPopMatrix();
        // The cover is drawn last and blended over the stripes.
        cover.draw();
    }

private:
    int side = 0, radius = 0;
    Batch stripes, cover;

    static double window(double sigma, double t) {
        // The Gaussian's normalising factor is divided out again, leaving exp(-t² / 2σ²), which is
        // 1 at t = 0.
        return std::exp(-t * t / (2.0 * sigma * sigma)) / (sigma * std::sqrt(2.0 * pi)) * sigma * std::sqrt(2.0 * pi);
    }
};

// The mix procedure's frame with its variables as they start: counter = (frame + 1) mod 25, four
// bars a row 125 pixels apart moving 5 pixels a frame, the fixation square, and the console.
class Mix : public Scene {
public:
    Mix() {
        std::vector<unsigned char> atlas(atlasWidth * atlasHeight, 0);
        // Each of 128 glyphs is 7 rows of 8 bits, the highest bit leftmost; glyph c fills the cell
        // at column c % 16 and cell row c / 16.
        for (int c = 0; c < 128; ++c) {
            for (int row = 0; row < 7; ++row) {
                const unsigned char bits = Stimora::Font::font_minimum_GEN[7 * c + row];
                for (int k = 0; k < 8; ++k) {
                    if ((bits >> (7 - k)) & 1) atlas[(row + 8 * (c / 16)) * atlasWidth + 16 * (c % 16) + k] = 255;
                }
            }
        }
        // An alpha-only texture: the glyph's texels are opaque and the rest transparent, coloured
        // by the vertex colour under blending.
        glyphs.texture = textureOf(GL_ALPHA, atlasWidth, atlasHeight, GL_ALPHA, GL_UNSIGNED_BYTE, atlas.data());
        glyphs.mode = GL_QUADS;
        glyphs.blend = true;
        panel.blend = true;
        const Bench::Rgb white{255, 255, 255}, dim = grey(0.7);
        for (int i = 0; i < 8; ++i) {
            const Bench::ConsoleRow& row = Bench::mixConsole[i];
            const int y = 15 + 20 * i;
            // The first row is white and the rest are grey 0.7.
            const Bench::Rgb& colour = i == 0 ? white : dim;
            text(row.label, 10, y, colour);
            char field[31];
            // The value is right-aligned in a 30-character field drawn from x = 0, so it ends
            // towards the panel's right.
            std::snprintf(field, sizeof field, "%30s", row.value);
            text(field, 0, y, colour);
        }
    }

    void draw(int frame) override {
        const Bench::Rgb red{255, 0, 0}, green{0, 255, 0}, white{255, 255, 255};
        // Frame 0 gives phase 1: the upper bars are centred at 267, 392, 517 and 642, the lower
        // ones at 757, 632, 507 and 382; frame 24 gives phase 0.
        const int phase = (frame + 1) % 25;
        bars.clear();
        bars.rect(510, 382, 515, 387, white);
        for (int i = 0; i < 4; ++i) {
            // Colours alternate along each row and swap at every frame as the parity of phase
            // changes.
            const Bench::Rgb& colour = (phase + i) % 2 == 0 ? red : green;
            const int a = 262 + 5 * phase + 125 * i, b = 762 - 5 * phase - 125 * i;
            bars.rect(a - 2, 244.5, a + 3, 284.5, colour);
            bars.rect(b - 2, 484.5, b + 3, 524.5, colour);
        }
        bars.draw();
        panel.clear();
        // The panel is half grey at alpha byteOf(0.5) = 128.
        panel.rect(0, 0, 220, 160, grey(0.5), byteOf(0.5));
        for (int i = 0; i < 8; ++i) {
            const double y = 15 + 20 * i;
            // Each row's bar is 200 * ratio + 1 wide: Duration's 300 / 2800 gives about 22.4,
            // ending near x = 32.4, at alpha byteOf(0.4) = 102.
            panel.rect(10, y - 12, 10 + 200 * Bench::mixConsole[i].ratio + 1, y + 1, Bench::Rgb{byteOf(0.2), byteOf(0.2), 255},
                       byteOf(0.4));
        }
        panel.draw();
        // Glyphs come last so that the text lies over the panel and its bars.
        glyphs.draw();
    }

private:
    static const int atlasWidth = 256, atlasHeight = 64;  // 16 x 8 cells of 16 x 8 texels
    Batch bars, panel, glyphs;

    // As the canvas's bitmap font lays a line out: glyphs from x + 3, their top 8 rows above y.
    void text(const char* line, int x, int y, const Bench::Rgb& colour) {
        int offset = 0;
        for (const unsigned char* c = reinterpret_cast<const unsigned char*>(line); *c; ++c) {
            // The quad is advance - 1 wide and 7 high, and its texture coordinates cover the same
            // part of the glyph's cell.
            const int advance = Stimora::Font::font_minimum_proportion[*c];
            if (*c != ' ') {
                const float l = static_cast<float>(x + 3 + offset), t = static_cast<float>(y - 8);
                const float r = l + advance - 1, b = t + 7;
                const float u = 16.0f * (*c % 16) / atlasWidth, v = 8.0f * (*c / 16) / atlasHeight;
                const float du = (advance - 1.0f) / atlasWidth, dv = 7.0f / atlasHeight;
                glyphs.vertex(l, t, u, v, colour);
                glyphs.vertex(r, t, u + du, v, colour);
                glyphs.vertex(r, b, u + du, v + dv, colour);
                glyphs.vertex(l, b, u, v + dv, colour);
            }
            // A space only moves the pen.
            offset += advance;
        }
    }
};

}  // namespace

// Only the vertex data is emptied; mode, texture and the flags stay as they were.
void Batch::clear() {
    xy.clear();
    rgba.clear();
    uv.clear();
}

// Each vertex adds two floats and four bytes, so rgba always holds twice as many entries as xy.
void Batch::vertex(float x, float y, const Bench::Rgb& c, unsigned char alpha) {
    xy.push_back(x);
    xy.push_back(y);
    rgba.push_back(c.r);
    rgba.push_back(c.g);
    rgba.push_back(c.b);
    rgba.push_back(alpha);
}

// A textured batch must use this overload for every vertex, so that uv stays paired with xy.
void Batch::vertex(float x, float y, float u, float v, const Bench::Rgb& c, unsigned char alpha) {
    vertex(x, y, c, alpha);
    uv.push_back(u);
    uv.push_back(v);
}

void Batch::rect(double x1, double y1, double x2, double y2, const Bench::Rgb& c, unsigned char alpha) {
    const float l = static_cast<float>(x1), t = static_cast<float>(y1);
    const float r = static_cast<float>(x2), b = static_cast<float>(y2);
    // Two triangles, (l,t)(r,t)(r,b) and (l,t)(r,b)(l,b), six vertices a rectangle.
    vertex(l, t, c, alpha);
    vertex(r, t, c, alpha);
    vertex(r, b, c, alpha);
    vertex(l, t, c, alpha);
    vertex(r, b, c, alpha);
    vertex(l, b, c, alpha);
}

// The canvas scales its unit oval by the width and by one row more than the height.
void Batch::oval(const std::vector<float>& unit, float left, float top, float width, float height,
                 const Bench::Rgb& c) {
    // Each triangle joins the unit's first point to two neighbouring points, a fan written out as
    // separate triangles.
    const float h = height + 1;
    for (size_t k = 2; k + 2 < unit.size(); k += 2) {
        vertex(left + width * unit[0], top + h * unit[1], c);
        vertex(left + width * unit[k], top + h * unit[k + 1], c);
        vertex(left + width * unit[k + 2], top + h * unit[k + 3], c);
    }
}

void Batch::picture(float left, float top, float right, float bottom) {
    const Bench::Rgb white{255, 255, 255};
    mode = GL_QUADS;
    // v is 1 at the top edge, because the texture's rows are stored bottom-up.
    vertex(left, top, 0, 1, white);
    vertex(right, top, 1, 1, white);
    vertex(right, bottom, 1, 0, white);
    vertex(left, bottom, 0, 0, white);
}

GLuint textureOf(GLint internalFormat, int width, int height, GLenum format, GLenum type, const void* texels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Alignment 1 during the upload lets rows of 3-byte or 1-byte texels be read without padding;
    // it is set back to 4 afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, texels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return texture;
}

void Batch::draw() const {
    // An empty batch draws nothing and changes no state.
    if (xy.empty()) return;
    if (blend) glEnable(GL_BLEND);
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, uv.data());
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, xy.data());
    if (oneColour) {
        // In oneColour mode only the first vertex's colour is used.
        glColor4ubv(rgba.data());
    } else {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, rgba.data());
    }
    glDrawArrays(mode, 0, static_cast<GLsizei>(xy.size() / 2));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (texture) {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisable(GL_TEXTURE_2D);
    }
    if (blend) glDisable(GL_BLEND);
}

void setUp() {
    glViewport(0, 0, Bench::canvasWidth, Bench::canvasHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // x runs from 0 to 1024 left to right and y from 0 to 768 top to bottom, shifted by 0.375 so
    // that whole coordinates fall inside pixels rather than on their edges.
    glOrtho(-0.375, Bench::canvasWidth - 0.375, Bench::canvasHeight - 0.375, -0.375, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glShadeModel(GL_FLAT);
    glDisable(GL_DITHER);
    // The blend function used by every batch that has blend set.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

std::unique_ptr<Scene> sceneOf(const Bench::Run& run) {
    switch (run.kind) {
        case Bench::OVALS: return std::unique_ptr<Scene>(new Ovals);
        case Bench::LINES: return std::unique_ptr<Scene>(new Lines);
        case Bench::TEXTS: return textScene();
        case Bench::PICTURE: return std::unique_ptr<Scene>(new Picture);
        case Bench::GABOR: return std::unique_ptr<Scene>(new Gabor);
        case Bench::DOTS: return std::unique_ptr<Scene>(new Dots(run.count, true));
        case Bench::SQUARES: return std::unique_ptr<Scene>(new Dots(run.count, false));
        case Bench::MIX: return std::unique_ptr<Scene>(new Mix);
        // KIND_COUNT, or any kind without a scene, gives null.
        default: return nullptr;
    }
}

}  // namespace Floor
