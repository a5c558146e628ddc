#pragma once
#include <functional>
#include <string>
#include <vector>

#include "stimora.h"

// The image as rows of text, top row first: '#' where red is set, '.' where it is not, so that
// a failure shows the whole picture.
inline std::vector<std::string> picture(const Stimora::Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) row += image.getPix(x, y).r > 0 ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The stored bytes of a byte image's pixel, as many as it has components.
inline std::vector<int> bytesAt(const Stimora::Image& image, int x, int y) {
    const int at = Stimora::ImageManipulator::pix_offset(image, x, y);
    return std::vector<int>(image.bitmapub + at, image.bitmapub + at + Stimora::Image::PixCompSize_[image.pixcomp]);
}

typedef std::vector<std::vector<int>> Rows;

// Every byte of the image a different value, so that a row or a sample out of place shows; a
// first value other than 1 makes another picture of the same size.
inline Stimora::Image counting(int width, int height, Stimora::Image::PixelComponentsCnt comp, int first = 1) {
    Stimora::Image image(width, height, comp, Stimora::Image::BYTE);
    const int components = Stimora::Image::PixCompSize_[comp];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < components; ++k)
                image.bitmapub[Stimora::ImageManipulator::pix_offset(image, x, y) + k] =
                    static_cast<unsigned char>(100 * y + 10 * x + k + first);
    return image;
}

// The image's rows as a PNG file holds them: top first, the row padding left out.
inline Rows rowsOf(const Stimora::Image& image) {
    Rows rows;
    const int samples = image.width * Stimora::Image::PixCompSize_[image.pixcomp];
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = image.bitmapub + Stimora::ImageManipulator::pix_offset(image, 0, y);
        rows.emplace_back(row, row + samples);
    }
    return rows;
}

// The picture that each of two saves racing in a round makes (which: 0 or 1): 200 × 200, as in
// the rounds that found two saves writing into one file, and different from the other save's and
// from those of the round before.
inline Stimora::Image racingPicture(int round, int which) {
    return counting(200, 200, Stimora::Image::RGB, 2 * (round % 100) + which);
}

// That save, made ready to run: it answers "saved" or "failed".
inline std::function<std::string()> racingSave(int round, int which, const std::string& name) {
    return [name, picture = racingPicture(round, which)]() mutable -> std::string {
        try {
            picture.save(name);
            return "saved";
        } catch (const Stimora::Exception&) {
            return "failed";
        }
    };
}

// A picture of noise, which deflate cannot pack: every stored byte drawn from a fixed sequence.
inline Stimora::Image noise(int width, int height, Stimora::Image::PixelComponentsCnt comp) {
    Stimora::Image image(width, height, comp, Stimora::Image::BYTE);
    const int components = Stimora::Image::PixCompSize_[comp];
    unsigned state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int k = 0; k < components; ++k) {
                state = state * 1103515245u + 12345u;
                const int at = Stimora::ImageManipulator::pix_offset(image, x, y) + k;
                image.bitmapub[at] = static_cast<unsigned char>(state >> 24);
            }
        }
    }
    return image;
}
