/*
 * Reads an OpenGL colour buffer into memory once, then answers questions about it in canvas
 * coordinates. The constructor waits for drawing to finish and copies the whole buffer, stored
 * bottom row first as glReadPixels returns it; at() and the row-wise comparison flip y, so that y
 * counts down from the top. Every comparison judges red, green and blue only, so alpha never makes
 * a pixel count as different.
 */
#include "support/Pixels.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "core/graphic/OpenGL.h"

std::string describe(const Rgba& p) {
    std::ostringstream text;
    // The casts make the bytes print as numbers rather than characters, as in "(255, 0, 0, 255)".
    text << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
    return text.str();
}

Pixels::Pixels(int width, int height, bool front) : width_(width), height_(height), bytes_(width * height * 4) {
    // Waits for all drawing to reach the buffer before it is read.
    glFinish();
    glReadBuffer(front ? GL_FRONT : GL_BACK);
    // RGBA rows are always a multiple of 4 bytes, so alignment 4 adds no padding, and width ×
    // height × 4 bytes hold the whole buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes_.data());
    // Restores the back buffer as the read buffer for later reads, even after a front read.
    glReadBuffer(GL_BACK);
}

Rgba Pixels::at(int x, int y) const {
    // OpenGL's row 0 is the bottom: in a 4 × 3 buffer, y = 0 is stored row 2, at byte (2 × 4 + x)
    // × 4.
    const uint8_t* p = &bytes_[((height_ - 1 - y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::string Pixels::firstDifference(int left, int top, int right, int bottom,
                                    const std::function<Rgba(int, int)>& expected) const {
    // The bounds are inclusive, and rows are scanned top to bottom, so the reported pixel is the
    // first in reading order.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            Rgba want = expected(x, y);
            Rgba got = at(x, y);
            if (!got.sameColour(want)) {
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << ") is " << describe(got) << ", expected " << describe(want);
                return text.str();
            }
        }
    }
    return "";
}

std::string Pixels::firstDifference(const std::function<Rgba(int, int)>& expected) const {
    return firstDifference(0, 0, width_ - 1, height_ - 1, expected);
}

// A row equal byte for byte, alpha too, as nearly every row is, needs no look at its pixels.
std::string Pixels::firstDifference(const std::vector<Rgba>& expected) const {
    static_assert(sizeof(Rgba) == 4, "a picture's rows are laid out as the buffer's");
    for (int y = 0; y < height_; ++y) {
        const uint8_t* got = &bytes_[(height_ - 1 - y) * width_ * 4];
        const Rgba* want = &expected[y * width_];
        // Only a row that differs somewhere is checked pixel by pixel; a row that differs only in
        // alpha gives no report.
        if (std::memcmp(got, want, width_ * 4) == 0) continue;
        for (int x = 0; x < width_; ++x, got += 4) {
            if (got[0] != want[x].r || got[1] != want[x].g || got[2] != want[x].b) {
                // Reuses the region form on a one-pixel box, so the message has the same wording.
                return firstDifference(x, y, x, y, [&](int, int) { return want[x]; });
            }
        }
    }
    return "";
}

int Pixels::countNot(const Rgba& background) const {
    int count = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) count += at(x, y).sameColour(background) ? 0 : 1;
    return count;
}

std::vector<int> Pixels::boundsNot(const Rgba& background) const {
    // The box starts inverted: with no differing pixel the result is {width, height, -1, -1}, and
    // right < left means there is none.
    std::vector<int> box = {width_, height_, -1, -1};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).sameColour(background)) continue;
            box[0] = std::min(box[0], x);
            box[1] = std::min(box[1], y);
            box[2] = std::max(box[2], x);
            box[3] = std::max(box[3], y);
        }
    }
    return box;
}
