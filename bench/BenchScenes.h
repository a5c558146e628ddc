#pragma once
// What each kind of the benchmark draws, in plain numbers: the framework's program
// (StimulusBench.cpp) and the plain OpenGL floor (floor/) both build their frames from these, so
// that the two draw the same pixels. Nothing here depends on the framework or on OpenGL.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Bench {

const int canvasWidth = 1024;
const int canvasHeight = 768;
// Frames drawn before the measured ones, while caches and the driver settle.
const int warmUpFrames = 20;
const int measuredFrames = 300;

enum Kind { OVALS, LINES, TEXTS, PICTURE, GABOR, DOTS, SQUARES, MIX, KIND_COUNT };
const char* const kindNames[KIND_COUNT] = {"ovals", "lines", "texts", "picture", "gabor", "dots", "squares", "mix"};

// What one run draws, as STIMORA_BENCH_KIND names it: a kind, and for the kinds of many small
// figures their number after a dash, as in "dots-2000".
struct Run {
    Kind kind = KIND_COUNT;  // KIND_COUNT when the name is none of them
    int count = 0;
    std::string name;
};
inline Run runNamed(const char* name) {
    Run run;
    if (!name) return run;
    run.name = name;
    const std::string kind = run.name.substr(0, run.name.find('-'));
    for (int k = 0; k < KIND_COUNT; ++k) {
        if (kind == kindNames[k]) run.kind = static_cast<Kind>(k);
    }
    const bool counted = run.kind == DOTS || run.kind == SQUARES;
    if (counted != (kind != run.name)) {
        run.kind = KIND_COUNT;
    } else if (counted) {
        char* end = nullptr;
        const long count = std::strtol(run.name.c_str() + kind.size() + 1, &end, 10);
        if (*end != '\0' || count < 1 || count > 1000000) run.kind = KIND_COUNT;
        run.count = static_cast<int>(count);
    }
    return run;
}

// A colour as the canvas's 8-bit setter hands it to OpenGL; c / 255.0 is exact to that rounding.
struct Rgb {
    unsigned char r, g, b;
};

// The same sequence on every machine and in both programs.
class Sequence {
public:
    explicit Sequence(uint32_t seed) : state_(seed) {}
    int below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
    }
    Rgb colour() {
        Rgb c;
        c.r = static_cast<unsigned char>(40 + below(216));
        c.g = static_cast<unsigned char>(40 + below(216));
        c.b = static_cast<unsigned char>(40 + below(216));
        return c;
    }

private:
    uint32_t state_;
};

// 200 filled ovals 10 to 69 pixels wide and high, inscribed in rectangles with whole edges.
struct Oval {
    int left, top, width, height;
    Rgb colour;
};
inline std::vector<Oval> ovals() {
    Sequence random(1);
    std::vector<Oval> all;
    for (int i = 0; i < 200; ++i) {
        Oval o;
        o.width = 10 + random.below(60);
        o.height = 10 + random.below(60);
        o.left = random.below(canvasWidth - o.width);
        o.top = random.below(canvasHeight - o.height - 1);
        o.colour = random.colour();
        all.push_back(o);
    }
    return all;
}

// The vertices of the canvas's oval of tessellation step i, in the unit square: n = 5^(2 + 0.2 i)
// steps round the circle, then the vertex at angle 0 again.
inline std::vector<float> unitOval(int step) {
    const double pi = 3.14159265358979;
    const double n = std::pow(5.0, 2 + 0.2 * step);
    std::vector<float> xy;
    for (int j = 0; j < n; ++j) {
        const double angle = 2 * pi * j / n;
        xy.push_back(static_cast<float>(0.5 + 0.5 * std::cos(angle)));
        xy.push_back(static_cast<float>(0.5 + 0.5 * std::sin(angle)));
    }
    xy.push_back(1.0f);
    xy.push_back(0.5f);
    return xy;
}
inline int ovalStep(int width) { return width < 8 ? 0 : width < 64 ? 1 : width < 512 ? 2 : 3; }

// 500 lines one pixel wide between whole pixels.
struct Segment {
    int x1, y1, x2, y2;
    Rgb colour;
};
inline std::vector<Segment> lines() {
    Sequence random(2);
    std::vector<Segment> all;
    for (int i = 0; i < 500; ++i) {
        Segment s;
        s.x1 = random.below(canvasWidth);
        s.y1 = random.below(canvasHeight);
        s.x2 = random.below(canvasWidth);
        s.y2 = random.below(canvasHeight);
        s.colour = random.colour();
        all.push_back(s);
    }
    return all;
}

// 20 texts in the default face at 24 pixels, made once and drawn at every frame; each starts its
// baseline at (x, y).
const double textSize = 24.0;
struct Text {
    std::wstring text;
    int x, y;
    Rgb colour;
};
inline std::vector<Text> texts() {
    Sequence random(3);
    std::vector<Text> all;
    for (int i = 0; i < 20; ++i) {
        Text t;
        t.text = L"Trial " + std::to_wstring(i + 1) + L": fixate the cross, then answer";
        t.x = 20 + 20 * (i % 4);
        t.y = 30 + 37 * i;
        t.colour = random.colour();
        all.push_back(t);
    }
    return all;
}

// Dots of 4 x 4 pixels in white, drawn as filled ovals (dots) or as squares (squares), each
// moving by its own step of up to 3 pixels across and down at every frame, and coming in again
// at the other side of the canvas when it leaves.
const int dotSide = 4;
class Dots {
public:
    explicit Dots(int count) {
        Sequence random(4);
        for (int i = 0; i < count; ++i) {
            Dot d;
            d.left = random.below(canvasWidth - dotSide);
            d.top = random.below(canvasHeight - dotSide);
            d.dx = random.below(7) - 3;
            d.dy = random.below(7) - 3;
            dots_.push_back(d);
        }
    }
    int count() const { return static_cast<int>(dots_.size()); }
    // The top-left pixel of dot i at the frame.
    int left(int i, int frame) const { return wrap(dots_[i].left + dots_[i].dx * frame, canvasWidth - dotSide); }
    int top(int i, int frame) const { return wrap(dots_[i].top + dots_[i].dy * frame, canvasHeight - dotSide); }

private:
    struct Dot {
        int left, top, dx, dy;
    };
    std::vector<Dot> dots_;

    static int wrap(int v, int range) { return ((v % range) + range) % range; }
};

// A 512 x 512 RGB picture whose pixels all change at every frame, drawn with its top-left corner
// at (pictureLeft, pictureTop). Rows bottom-up, as the framework's images and OpenGL keep them.
const int pictureSide = 512;
const int pictureLeft = 256;
const int pictureTop = 128;
inline void paintPicture(unsigned char* pixels, int frame) {
    for (int row = 0; row < pictureSide; ++row) {
        unsigned char* p = pixels + row * pictureSide * 3;
        for (int x = 0; x < pictureSide; ++x) {
            *p++ = static_cast<unsigned char>(x + frame);
            *p++ = static_cast<unsigned char>(row + 2 * frame);
            *p++ = static_cast<unsigned char>(x + row);
        }
    }
}

// A Gabor patch of 256 x 256 pixels whose phase moves by 10 degrees at every frame.
const double gaborWavelength = 32.0;
const double gaborSigma = 256 / 6.0 + 0.001;  // 6 sigma just above 256, so the patch is 256 wide
const double gaborContrast = 0.8;
const double gaborOrientation = 30.0;
const int gaborLeft = 384;
const int gaborTop = 256;
inline double gaborPhase(int frame) { return 10.0 * (frame % 36); }

// The demonstration's mix procedure with its variables as they start, under the variable console:
// two rows of four bars moving in opposite directions, the fixation square, and the console's
// eight rows.
struct ConsoleRow {
    const char* label;
    const char* value;
    double ratio;
};
const ConsoleRow mixConsole[8] = {
    {"Stimulus Type", "1", 0.0},       {"Mode", "0", 0.0},
    {"Duration", "500", 300.0 / 2800}, {"Bar Width", "5", 3.0 / 10},
    {"Eccentricity", "120", 100.0 / 120}, {"SOA", "1", 0.0},
    {"Motion Direction", "1", 1.0},    {"Green luminance", "1", 1.0},
};

}  // namespace Bench
