#pragma once
// Reading the canvas's back (or front) buffer and comparing regions of it, in canvas
// coordinates: x to the right, y down from the top-left pixel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool sameColour(const Rgba& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::string describe(const Rgba& pixel);

class Pixels {
public:
    // Reads the whole buffer of a canvas width × height pixels; front reads the front buffer.
    Pixels(int width, int height, bool front = false);

    Rgba at(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }

    // The first pixel whose colour (red, green, blue) differs from expected(x, y), described
    // with its coordinates; empty when every pixel of the region matches.
    std::string firstDifference(int left, int top, int right, int bottom,
                                const std::function<Rgba(int x, int y)>& expected) const;
    // The same over the whole buffer.
    std::string firstDifference(const std::function<Rgba(int x, int y)>& expected) const;
    // The same against a whole picture of width × height pixels, rows from the top: a tight loop
    // for tests that compare every frame.
    std::string firstDifference(const std::vector<Rgba>& expected) const;
    // The number of pixels of the whole buffer whose colour is not background.
    int countNot(const Rgba& background) const;
    // The bounding box (left, top, right, bottom) of the pixels whose colour is not background.
    std::vector<int> boundsNot(const Rgba& background) const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> bytes_;
};

const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};
