#include "core/graphic/Image.h"

#include <climits>
#include <cstring>
#include <memory>

#include "APIImageProperties.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/ImageManipulator.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

const int Image::PixCompSize_[3] = {1, 3, 4};
const int Image::PixPrecSize_[2] = {1, 4};
const int Image::lineBytesAlingnment_ = 4;
const long long Image::bitmapBytesLimit_ = INT_MAX;

namespace {

const int defaultFormat = ImageManipulator::tableIndex(Image::RGB, Image::BYTE);

long long paddedRowBytes(long long width, long long pixelBytes) {
    const long long bytes = width * pixelBytes;
    return bytes + (Image::lineBytesAlingnment_ - bytes % Image::lineBytesAlingnment_) % Image::lineBytesAlingnment_;
}

}  // namespace

// Counted in 64 bits, the product tested by division: a product that wrapped around would make
// a small buffer for a large image.
bool Image::holds(long long width, long long height, PixelComponentsCnt comp, PixelComponentsPrecision prec) {
    if (width <= 0 || height <= 0 || width > bitmapBytesLimit_ || height > bitmapBytesLimit_) return false;
    return paddedRowBytes(width, PixCompSize_[comp] * PixPrecSize_[prec]) <= bitmapBytesLimit_ / height;
}

// Until it has pixels an image has the functions of its default format: its size of 0 × 0 makes
// every pixel access end in the out-of-bound refusal.
Image::Image()
    : api(nullptr),
      width(0),
      height(0),
      pixcomp(RGB),
      pixprec(BYTE),
      allocated(false),
      cached(false),
      bitmapf(nullptr),
      bitmapub(nullptr),
      pixBytes(0),
      lineBytes(0),
      bitmapBytes(0),
      lineValue(0),
      bitmapSize(0),
      pixFn(ImageManipulator::pix_[defaultFormat]),
      pixDirectFn(ImageManipulator::pix_direct_[defaultFormat]),
      pixAlphaFn(ImageManipulator::pix_alpha_[defaultFormat]),
      getpixFn(ImageManipulator::getpix_[defaultFormat]) {}

Image::Image(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec) : Image() {
    set(width, height, comp, prec);
}

Image::Image(long width, long height, PixelComponentsPrecision prec) : Image() { set(width, height, prec); }

Image::Image(const Rectangle& r, PixelComponentsCnt comp, PixelComponentsPrecision prec) : Image() {
    set(r, comp, prec);
}

Image::Image(const Rectangle& r, PixelComponentsPrecision prec) : Image() { set(r, prec); }

Image::Image(const Image& source) : Image() { copyFrom(source); }

// Assigning an image to itself keeps it as it is: releasing first would lose the pixels to copy.
Image& Image::operator=(const Image& source) {
    if (&source != this) {
        release();
        copyFrom(source);
    }
    return *this;
}

Image Image::dup() const { return Image(*this); }

Image::~Image() { release(); }

// A copy that cannot get its pixels is left empty, as a refused set is.
void Image::copyFrom(const Image& source) {
    try {
        copyFieldsAndPixels(source);
    } catch (...) {
        releasebitmap();
        throw;
    }
}

void Image::copyFieldsAndPixels(const Image& source) {
    width = source.width;
    height = source.height;
    pixcomp = source.pixcomp;
    pixprec = source.pixprec;
    pixBytes = source.pixBytes;
    lineBytes = source.lineBytes;
    bitmapBytes = source.bitmapBytes;
    lineValue = source.lineValue;
    bitmapSize = source.bitmapSize;
    localarea = source.localarea;
    area = source.area;
    pixFn = source.pixFn;
    pixDirectFn = source.pixDirectFn;
    pixAlphaFn = source.pixAlphaFn;
    getpixFn = source.getpixFn;
    if (!source.allocated) return;
    // The pixels first: the platform object may work on them from its construction (the Mac's
    // bitmap context does).
    if (pixprec == FLOAT) {
        bitmapf = new float[bitmapSize];
        std::memcpy(bitmapf, source.bitmapf, bitmapBytes);
    } else {
        bitmapub = new unsigned char[bitmapSize];
        std::memcpy(bitmapub, source.bitmapub, bitmapBytes);
    }
    allocated = true;
    api = new APIImageProperties(this);
}

// A refused image is left without pixels at 0 × 0, whatever the checks before the refusal had
// stored: a size kept without pixels would send every later pixel access into a null buffer.
Image& Image::set(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec) {
    if (allocated) throw Exception(typeid(*this), "Memory Error", "Image object already has its bitmap.");
    try {
        allocate(width, height, comp, prec);
    } catch (...) {
        releasebitmap();
        throw;
    }
    clear(Color::black);
    return *this;
}

void Image::allocate(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec) {
    if (width <= 0) throw Exception(typeid(*this), "FORMAT ERROR", "The specified width is illegal");
    this->width = static_cast<int>(width);
    if (height <= 0) throw Exception(typeid(*this), "FORMAT ERROR", "The specified height is illegal");
    this->height = static_cast<int>(height);
    if (comp < GRAY || comp > RGBA) {
        throw Exception(typeid(*this), "FORMAT ERROR", "The specified pixel component is illegal");
    }
    pixcomp = comp;
    if (prec < BYTE || prec > FLOAT) {
        throw Exception(typeid(*this), "FORMAT ERROR", "The specified precision is illegal");
    }
    pixprec = prec;
    localarea = Rectangle(width, height);
    area = Rectangle(width, height);

    if (!holds(width, height, comp, prec)) {
        throw Exception(typeid(*this), "FORMAT ERROR", "The specified size exceeds the largest image (2147483647 bytes)");
    }
    pixBytes = PixCompSize_[comp] * PixPrecSize_[prec];
    lineBytes = static_cast<int>(paddedRowBytes(width, pixBytes));
    bitmapBytes = lineBytes * this->height;
    lineValue = lineBytes / PixPrecSize_[prec];
    bitmapSize = lineValue * this->height;

    // Zeroed, so that the row padding, which goes to OpenGL and into copies with the rows, holds
    // no stale memory.
    std::unique_ptr<float[]> floats;
    std::unique_ptr<unsigned char[]> bytes;
    if (prec == FLOAT) {
        floats.reset(new float[bitmapSize]());
    } else {
        bytes.reset(new unsigned char[bitmapSize]());
    }
    bitmapf = floats.get();
    bitmapub = bytes.get();
    try {
        api = new APIImageProperties(this);
    } catch (...) {
        bitmapf = nullptr;
        bitmapub = nullptr;
        throw;
    }
    floats.release();
    bytes.release();

    const int format = ImageManipulator::tableIndex(comp, prec);
    pixFn = ImageManipulator::pix_[format];
    pixDirectFn = ImageManipulator::pix_direct_[format];
    pixAlphaFn = ImageManipulator::pix_alpha_[format];
    getpixFn = ImageManipulator::getpix_[format];
    allocated = true;
}

Image& Image::set(long width, long height, PixelComponentsPrecision prec) { return set(width, height, RGB, prec); }

// A size that is not a number comes to 0 and one beyond int to the largest int, so that each is
// refused as the sizes it stands for are: an illegal width or height, or more than an image holds.
Image& Image::set(const Rectangle& r, PixelComponentsCnt comp, PixelComponentsPrecision prec) {
    return set(saturatedInt(r.getWidth()), saturatedInt(r.getHeight()), comp, prec);
}

Image& Image::set(const Rectangle& r, PixelComponentsPrecision prec) { return set(r, RGB, prec); }

void Image::release() {
    if (!allocated) return;
    if (cached) cache(false);
    releasebitmap();
}

// The platform object goes with the pixels, which it works on (the Mac's bitmap context draws
// into them); the next set makes a new one.
void Image::releasebitmap() {
    if (allocated) {
        delete[] bitmapf;
        delete[] bitmapub;
    }
    delete api;
    api = nullptr;
    allocated = false;
    cached = false;
    bitmapf = nullptr;
    bitmapub = nullptr;
    width = 0;
    height = 0;
    pixcomp = RGB;
    pixprec = BYTE;
}

bool Image::hasInstance() const { return allocated; }

void* Image::getBitmapPtr() const {
    if (!allocated) throw Exception(typeid(*this), "Memory Error", "The Image does not have bitmap instance.");
    if (pixprec == FLOAT) return bitmapf;
    return bitmapub;
}

Image& Image::pix(int x, int y, const Color& color) {
    pixFn(*this, x, y, color);
    return *this;
}

Image& Image::alpha(int x, int y, double a) {
    pixAlphaFn(*this, x, y, a);
    return *this;
}

Color Image::getPix(int x, int y) const { return getpixFn(*this, x, y); }

Image& Image::clear(const Color& color) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixDirectFn(*this, x, y, color);
    return *this;
}

void Image::copyRow(const Image& source, Image& target, int y) {
    const int sourceRow = source.height - 1 - y;
    if (sourceRow < 0 || sourceRow > source.height - 1) ImageManipulator::refuseCoordinate();
    const int targetRow = target.height - 1 - y;
    const unsigned char* from = static_cast<const unsigned char*>(source.getBitmapPtr());
    unsigned char* to = static_cast<unsigned char*>(target.getBitmapPtr());
    std::memcpy(to + static_cast<long long>(targetRow) * target.lineBytes,
                from + static_cast<long long>(sourceRow) * source.lineBytes, source.lineBytes);
}

Image& Image::draw(double x, double y, Drawable& target) {
    target.image(*this, x, y);
    return *this;
}

Image& Image::draw(Drawable& target) {
    target.image(*this);
    return *this;
}

Image& Image::draw(double alpha, Drawable& target) {
    target.image(*this, alpha);
    return *this;
}

Image& Image::draw(double x, double y) { return draw(x, y, *Drawable::prime); }

Image& Image::draw() { return draw(area.getLeft(), area.getTop(), *Drawable::prime); }

Point Image::getDatum() const { return area.getDatum(); }

Image& Image::setDatum(const Point& p) {
    area.setDatum(p);
    return *this;
}

Image& Image::centering(const Drawable& target) {
    area.centering(target);
    return *this;
}

Image& Image::centering(const Figure& other) {
    area.centering(other);
    return *this;
}

Image& Image::centering(const Point& p) {
    area.centering(p);
    return *this;
}

Image& Image::centering(double x, double y, double z) {
    area.centering(x, y, z);
    return *this;
}

Image& Image::move_to(double x, double y, double z) {
    area.move_to(x, y, z);
    return *this;
}

Image& Image::shift(double dx, double dy, double dz) {
    area.shift(dx, dy, dz);
    return *this;
}

int Image::getWidth() const { return width; }
int Image::getHeight() const { return height; }
double Image::getHcenter() const { return width / 2 - 0.5; }
double Image::getVcenter() const { return height / 2 - 0.5; }
Point Image::getCenter() const { return Point(getHcenter(), getVcenter(), 0); }
double Image::getLeft() const { return area.getLeft(); }
double Image::getTop() const { return area.getTop(); }
double Image::getRight() const { return area.getRight(); }
double Image::getBottom() const { return area.getBottom(); }

}  // namespace Stimora
