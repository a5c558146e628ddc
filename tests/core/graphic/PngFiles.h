#pragma once
// PNG files made and read with libpng itself, beside the framework's bridge, and a folder of
// their own for each test to write them in.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct PngContents {
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = -1, interlace = -1;
    std::vector<std::vector<int>> rows;  // the file's rows, top first, one value a sample
};

// A PNG of any depth and colour type; samples of 16 bits are given as one value each.
inline void writePng(const std::string& name, int width, int height, int bitDepth, int colorType,
                     const std::vector<int>& samples, int interlace = PNG_INTERLACE_NONE) {
    std::FILE* file = std::fopen(name.c_str(), "wb");
    ASSERT_NE(file, nullptr) << name;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        FAIL() << "libpng could not write " << name;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, bitDepth, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[2] = {{0, 0, 0}, {255, 255, 255}};
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    const int bytesPerSample = bitDepth / 8;
    const size_t rowSamples = samples.size() / height;
    std::vector<png_byte> row(rowSamples * bytesPerSample);
    for (int y = 0; y < passes * height; ++y) {
        for (size_t k = 0; k < rowSamples; ++k) {
            const int v = samples[(y % height) * rowSamples + k];
            if (bytesPerSample == 2) {
                row[2 * k] = static_cast<png_byte>(v >> 8);
                row[2 * k + 1] = static_cast<png_byte>(v);
            } else {
                row[k] = static_cast<png_byte>(v);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

inline PngContents readPng(const std::string& name) {
    PngContents contents;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) return contents;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return PngContents();
    }
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    contents.width = png_get_image_width(png, info);
    contents.height = png_get_image_height(png, info);
    contents.bitDepth = png_get_bit_depth(png, info);
    contents.colorType = png_get_color_type(png, info);
    contents.interlace = png_get_interlace_type(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    png_bytepp rows = png_get_rows(png, info);
    for (png_uint_32 y = 0; y < contents.height; ++y) contents.rows.emplace_back(rows[y], rows[y] + rowBytes);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return contents;
}

inline std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

// The chunk types of a PNG file in their order, after the 8-byte signature.
inline std::vector<std::string> chunkTypes(const std::string& bytes) {
    std::vector<std::string> types;
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const size_t length = (static_cast<unsigned char>(bytes[at]) << 24) |
                              (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                              (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
        types.push_back(bytes.substr(at + 4, 4));
        at += 12 + length;
    }
    return types;
}

// The names of the files in the folder, the current one unless another is named, in order.
inline std::vector<std::string> filesHere(const std::filesystem::path& folder = ".") {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Each test runs in a new empty folder of its own as the current directory, so that the file
// names it uses are plain relative names.
class PngFolder : public testing::Test {
protected:
    void SetUp() override {
        home_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("stimora-png-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path home_, folder_;
};
