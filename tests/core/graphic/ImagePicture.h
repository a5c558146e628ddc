#pragma once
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
