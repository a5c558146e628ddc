#include "core/graphic/PngBridge.h"

#include <csetjmp>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/SavedFile.h"

namespace Stimora {
namespace IMAGE_FORMATS {

IMAGE_FORMAT::IMAGE_FORMAT() : bitmap(nullptr), lineBytes(0), pixcomp(Image::RGB), pixprec(Image::BYTE) {}

IMAGE_FORMAT::~IMAGE_FORMAT() {}

void IMAGE_FORMAT::setTarget(const Image& image) {
    bitmap = image.bitmapub;
    lineBytes = image.lineBytes;
    pixcomp = image.pixcomp;
    pixprec = image.pixprec;
}

namespace {

// The start of the PNG signature: enough to tell a PNG file from any other.
const int signatureBytes = 4;

// Deflate packs at most 1032 bytes into one: a run of 258-byte matches, each coded in two bits.
const long long deflateRatioLimit = 1032;

// Whether the file, from where it is read now to its end, is too short to hold the samples even
// packed as tightly as deflate can. A stream whose length cannot be told is not judged.
bool tooShortFor(std::FILE* fp, long long samples) {
    const long position = std::ftell(fp);
    if (position < 0 || std::fseek(fp, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(fp);
    std::fseek(fp, position, SEEK_SET);
    return end >= position && static_cast<long long>(end - position) * deflateRatioLimit < samples;
}

// libpng's output, gathered in the bridge's memory.
void appendToEncoded(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

// libpng's own limit on a side (a million pixels) is not the image's: a side as long as an
// image holds is read and written, and libpng refuses longer ones in the header.
void takeSidesAsLongAsAnImage(png_structp png) {
    const png_uint_32 side = static_cast<png_uint_32>(Image::bitmapBytesLimit_);
    png_set_user_limits(png, side, side);
}

}  // namespace

PNG_BRIDGE::PNG_BRIDGE()
    : fp(nullptr),
      opened(false),
      png(nullptr),
      info(nullptr),
      end_info(nullptr),
      writing(false),
      rows(nullptr) {}

PNG_BRIDGE::~PNG_BRIDGE() {
    releaseStructures();
    close();
}

// libpng reports its errors by a long jump back to the point set here. The point lies in the
// function that makes every later libpng call, so that the jump lands in a frame that still
// exists; what the jump passes over holds nothing that needs destroying, and the row pointers
// it would lose are a member, freed with the structures.
void PNG_BRIDGE::load(const char* name, Image& image) {
    open(name, "rb");
    prepareRead();
    if (setjmp(png_jmpbuf(png))) refuseRead();
    readPixels(image);
    releaseStructures();
}

// The whole file is made in memory first, so that a picture that cannot be put as a PNG file
// touches no file, and then written as SavedFile finds best: a save never damages the file it
// replaces where it can help it, keeps what its owner gave it, and one that fails after its first
// byte leaves nothing under a new name; a FLOAT image, refused before any byte, leaves a new
// name's file empty. A file that another save goes on writing in place cannot be opened. Bytes
// that the disk does not take (no room, no access) are the file's fault, not the picture's.
void PNG_BRIDGE::save(const char* name, Image& image) {
    SavedFile file(name);
    if (!file.mayBeWritten() || !file.opened()) refuseOpen();
    encoded.clear();
    prepareWrite();
    if (setjmp(png_jmpbuf(png))) refuseWrite();
    writePixels(image);
    releaseStructures();
    const SavedFile::WRITING writing = file.write(encoded);
    if (writing == SavedFile::HELD) refuseOpen();
    if (writing == SavedFile::NOT_WRITTEN) refuseStore();
    if (!file.complete()) refuseReplace();
}

void PNG_BRIDGE::open(const char* name, const char* mode) {
    if (opened) return;
    fp = std::fopen(name, mode);
    if (fp == nullptr) refuseOpen();
    opened = true;
}

void PNG_BRIDGE::close() {
    if (opened) std::fclose(fp);
    opened = false;
}

void PNG_BRIDGE::prepareRead() {
    writing = false;
    png_byte signature[signatureBytes];
    if (std::fread(signature, 1, signatureBytes, fp) < static_cast<size_t>(signatureBytes)) refuseRead();
    if (png_sig_cmp(signature, 0, signatureBytes) != 0) refuseRead();
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) refuseRead();
    info = png_create_info_struct(png);
    if (info == nullptr) refuseRead();
    end_info = png_create_info_struct(png);
    if (end_info == nullptr) refuseRead();
    png_init_io(png, fp);
    png_set_sig_bytes(png, signatureBytes);
    takeSidesAsLongAsAnImage(png);
}

// No transformation is asked for, so the file's samples must be the image's bytes as they are:
// 8-bit grey, RGB or RGBA. Other files (a palette, grey with alpha, another depth) would not
// fit the rows, a 16-bit one not even their length, and are refused before the image is made.
void PNG_BRIDGE::readPixels(Image& image) {
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) != 8) refuseRead();
    Image::PixelComponentsCnt layout;
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY: layout = Image::GRAY; break;
        case PNG_COLOR_TYPE_RGB: layout = Image::RGB; break;
        case PNG_COLOR_TYPE_RGB_ALPHA: layout = Image::RGBA; break;
        default: refuseRead();
    }
    // A header is a few bytes, and may claim any picture: one that the rest of the file is too
    // short to hold is refused before its pixels are allocated and cleared (a 138-byte file could
    // claim 1.2 GB). A picture larger than an image holds is refused by set, before it allocates.
    if (Image::holds(width, height, layout, Image::BYTE) &&
        tooShortFor(fp, static_cast<long long>(width) * Image::PixCompSize_[layout] * height)) {
        refuseRead();
    }
    image.set(width, height, layout, Image::BYTE);
    setTarget(image);
    pointRowsAt(static_cast<int>(height));
    png_read_image(png, rows);
    png_read_end(png, end_info);
    delete[] rows;
    rows = nullptr;
}

void PNG_BRIDGE::prepareWrite() {
    writing = true;
    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) refuseWrite();
    info = png_create_info_struct(png);
    if (info == nullptr) refuseWrite();
    png_set_write_fn(png, &encoded, appendToEncoded, flushNothing);
    png_set_write_status_fn(png, nullptr);
    takeSidesAsLongAsAnImage(png);
}

void PNG_BRIDGE::writePixels(Image& image) {
    static const int colorTypes[3] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA};
    setTarget(image);
    const int width = image.getWidth(), height = image.getHeight();
    if (pixprec == Image::FLOAT) refuseWrite();
    png_set_IHDR(png, info, width, height, 8, colorTypes[pixcomp], PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    pointRowsAt(height);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    delete[] rows;
    rows = nullptr;
}

// The file's first row is the image's top row, which the buffer holds last.
void PNG_BRIDGE::pointRowsAt(int height) {
    rows = new png_bytep[height];
    for (int i = 0; i < height; ++i) rows[i] = bitmap + static_cast<long long>(height - 1 - i) * lineBytes;
}

void PNG_BRIDGE::releaseStructures() {
    delete[] rows;
    rows = nullptr;
    if (png == nullptr) return;
    if (writing)
        png_destroy_write_struct(&png, &info);
    else
        png_destroy_read_struct(&png, &info, &end_info);
    png = nullptr;
    info = nullptr;
    end_info = nullptr;
}

void PNG_BRIDGE::refuseOpen() {
    throw Exception(typeid(*this), "FILE ACCESS ERROR", "Failed to open the requested file.");
}

void PNG_BRIDGE::refuseRead() {
    releaseStructures();
    close();
    throw Exception(typeid(*this), "FILE FORMAT ERROR", "The requested file is not PNG.");
}

void PNG_BRIDGE::refuseReplace() {
    throw Exception(typeid(*this), "FILE ACCESS ERROR", "The requested file could not be replaced.");
}

void PNG_BRIDGE::refuseStore() {
    throw Exception(typeid(*this), "FILE ACCESS ERROR", "The requested file could not be written.");
}

void PNG_BRIDGE::refuseWrite() {
    releaseStructures();
    close();
    throw Exception(typeid(*this), "FILE FORMAT ERROR", "The requested data is not able to be put as a PNG file.");
}

}  // namespace IMAGE_FORMATS
}  // namespace Stimora
