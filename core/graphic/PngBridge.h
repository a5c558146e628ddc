#pragma once
#include <png.h>

#include <cstdio>
#include <string>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/graphic/Image.h"

namespace Stimora {
namespace IMAGE_FORMATS {

// A bridge between images and one file format: it reads a file into an image or writes an
// image into a file, the stored bytes as the file's samples, row for row.
class IMAGE_FORMAT {
public:
    unsigned char* bitmap;  // the image's byte buffer
    int lineBytes;
    Image::PixelComponentsCnt pixcomp;
    Image::PixelComponentsPrecision pixprec;

    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::IMAGE_FORMATS::IMAGE_FORMAT")
    IMAGE_FORMAT();
    virtual ~IMAGE_FORMAT();
    virtual void load(const char* name, Image& image) = 0;
    virtual void save(const char* name, Image& image) = 0;

    // The view of the image that the bridge reads or writes.
    void setTarget(const Image& image);
};

// PNG files of 8-bit grey, RGB or RGBA samples, over libpng: read from a C stream, written from
// memory. One bridge serves one load or one save; a loaded file stays open until the bridge is
// closed or destroyed, a saved one is complete and closed when the save returns.
class PNG_BRIDGE : public IMAGE_FORMAT {
public:
    std::FILE* fp;
    bool opened;
    png_structp png;
    png_infop info;
    png_infop end_info;

    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::IMAGE_FORMATS::PNG_BRIDGE")
    PNG_BRIDGE();
    ~PNG_BRIDGE() override;

    void load(const char* name, Image& image) override;
    void save(const char* name, Image& image) override;

    void open(const char* name, const char* mode);
    void close();
    void prepareRead();
    void readPixels(Image& image);
    void prepareWrite();
    void writePixels(Image& image);

private:
    bool writing;
    png_bytep* rows;      // one pointer per file row, top row first, into the image's buffer
    std::string encoded;  // the whole file that a save makes before it writes a byte of it

    void pointRowsAt(int height);
    void releaseStructures();
    [[noreturn]] void refuseOpen();
    [[noreturn]] void refuseReplace();
    [[noreturn]] void refuseStore();
    [[noreturn]] void refuseRead();
    [[noreturn]] void refuseWrite();
};

}  // namespace IMAGE_FORMATS
}  // namespace Stimora
