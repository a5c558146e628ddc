#include "core/graphic/ImageManipulator.h"

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Canvas.h"

namespace Stimora {

void ImageManipulator::refuseCoordinate() {
    throw Exception(typeid(Image), "Out Of Bound Exception", "Specified coordinate is out of bound.");
}

namespace {

template <typename T> T* buffer(const Image& image);
template <> unsigned char* buffer<unsigned char>(const Image& image) { return image.bitmapub; }
template <> float* buffer<float>(const Image& image) { return image.bitmapf; }

template <typename T> T* pixelAt(const Image& image, int x, int y) {
    return buffer<T>(image) + ImageManipulator::pix_offset(image, x, y);
}

double toUnit(unsigned char v) { return v / 255.0; }
double toUnit(float v) { return v; }

void fromUnit(double v, unsigned char& stored) { stored = ImageManipulator::round8bit(v); }
void fromUnit(double v, float& stored) { stored = static_cast<float>(v); }

// Under the software calibrations the stored values are already corrected device values, so a
// colour is mixed on intensities there: half of a grey over black then lands at half the
// luminance, not at half the device value.
bool mixesIntensities() {
    const int mode = Color::getCalibrationMode();
    return mode == Color::SOFTWARE_GAMMA_VALUE || mode == Color::SOFTWARE_TABLE;
}

// The colour over the pixel by the colour's alpha; an RGBA pixel mixes its alpha the same way.
template <typename T, int N> void blend(const Image& image, int x, int y, const Color& color) {
    T* pixel = pixelAt<T>(image, x, y);
    const double a = color.a;
    double mixed[4];
    if (mixesIntensities()) {
        double r, g, b, alpha, dr, dg, db, da;
        color.get(r, g, b, alpha);
        image.getpixFn(image, x, y).get(dr, dg, db, da);
        Color over((1 - a) * dr + a * r, (1 - a) * dg + a * g, (1 - a) * db + a * b, (1 - a) * da + a * a);
        const double device[4] = {over.r, over.g, over.b, over.a};
        for (int k = 0; k < N; ++k) mixed[k] = device[k];
    } else {
        const double source[4] = {color.r, color.g, color.b, a};
        for (int k = 0; k < N; ++k) mixed[k] = (1 - a) * toUnit(pixel[k]) + a * source[k];
    }
    for (int k = 0; k < N; ++k) fromUnit(mixed[k], pixel[k]);
}

// The first N of the colour's device values (grey: red alone).
template <typename T, int N> void replace(const Image& image, int x, int y, const Color& color) {
    T* pixel = pixelAt<T>(image, x, y);
    const double device[4] = {color.r, color.g, color.b, color.a};
    for (int k = 0; k < N; ++k) fromUnit(device[k], pixel[k]);
}

template <typename T> void storeAlpha(const Image& image, int x, int y, double alpha) {
    fromUnit(alpha, pixelAt<T>(image, x, y)[3]);
}

template <typename T, int N> Color read(const Image& image, int x, int y) {
    const T* pixel = pixelAt<T>(image, x, y);
    if (N == 1) return Color(toUnit(pixel[0]), toUnit(pixel[0]), toUnit(pixel[0]), 1.0, true);
    return Color(toUnit(pixel[0]), toUnit(pixel[1]), toUnit(pixel[2]), N == 4 ? toUnit(pixel[3]) : 1.0, true);
}

}  // namespace

// In the order precision × 3 + components: grey, RGB, RGBA bytes, then grey, RGB, RGBA floats.
Image::PIXEL_WRITER ImageManipulator::pix_[6] = {pix_ub_l_, pix_ub_rgb_, pix_ub_rgba_,
                                                 pix_f_l_,  pix_f_rgb_,  pix_f_rgba_};
Image::PIXEL_WRITER ImageManipulator::pix_direct_[6] = {pix_d_ub_l_, pix_d_ub_rgb_, pix_d_ub_rgba_,
                                                        pix_d_f_l_,  pix_d_f_rgb_,  pix_d_f_rgba_};
Image::ALPHA_WRITER ImageManipulator::pix_alpha_[6] = {alpha_null_, alpha_null_, alpha_ub_rgba_,
                                                       alpha_null_, alpha_null_, alpha_f_rgba_};
Image::PIXEL_READER ImageManipulator::getpix_[6] = {getpix_ub_l_, getpix_ub_rgb_, getpix_ub_rgba_,
                                                    getpix_f_l_,  getpix_f_rgb_,  getpix_f_rgba_};

int ImageManipulator::tableIndex(Image::PixelComponentsCnt comp, Image::PixelComponentsPrecision prec) {
    return prec * 3 + comp;
}

int ImageManipulator::pix_offset(const Image& image, int x, int y) {
    if (!image.allocated) refuseCoordinate();
    if (x < 0 || x > image.width - 1) refuseCoordinate();
    // y is checked before the row is counted from it, which for a y far from the image would
    // overflow.
    if (y < 0 || y > image.height - 1) refuseCoordinate();
    const int row = image.height - 1 - y;  // rows are stored bottom-up
    return x * Image::PixCompSize_[image.pixcomp] + image.lineValue * row;
}

// The canvas's own rounding, so that a colour written into an image and the same colour drawn
// on the canvas give the same byte.
unsigned char ImageManipulator::round8bit(double v) { return DirectGetColor::round8bit(v); }

void ImageManipulator::pix_gen_ub_3(unsigned char* pixel, const Color& color) {
    pixel[0] = round8bit(color.r);
    pixel[1] = round8bit(color.g);
    pixel[2] = round8bit(color.b);
}

void ImageManipulator::pix_gen_ub_4(unsigned char* pixel, const Color& color) {
    pix_gen_ub_3(pixel, color);
    pixel[3] = round8bit(color.a);
}

// Grey pixels have no alpha to blend by: the blending writer stores red as the direct one does.
void ImageManipulator::pix_ub_l_(const Image& image, int x, int y, const Color& color) {
    replace<unsigned char, 1>(image, x, y, color);
}
void ImageManipulator::pix_ub_rgb_(const Image& image, int x, int y, const Color& color) {
    blend<unsigned char, 3>(image, x, y, color);
}
void ImageManipulator::pix_ub_rgba_(const Image& image, int x, int y, const Color& color) {
    blend<unsigned char, 4>(image, x, y, color);
}
void ImageManipulator::pix_f_l_(const Image& image, int x, int y, const Color& color) {
    replace<float, 1>(image, x, y, color);
}
void ImageManipulator::pix_f_rgb_(const Image& image, int x, int y, const Color& color) {
    blend<float, 3>(image, x, y, color);
}
void ImageManipulator::pix_f_rgba_(const Image& image, int x, int y, const Color& color) {
    blend<float, 4>(image, x, y, color);
}

void ImageManipulator::pix_d_ub_l_(const Image& image, int x, int y, const Color& color) {
    replace<unsigned char, 1>(image, x, y, color);
}
void ImageManipulator::pix_d_ub_rgb_(const Image& image, int x, int y, const Color& color) {
    pix_gen_ub_3(pixelAt<unsigned char>(image, x, y), color);
}
void ImageManipulator::pix_d_ub_rgba_(const Image& image, int x, int y, const Color& color) {
    pix_gen_ub_4(pixelAt<unsigned char>(image, x, y), color);
}
void ImageManipulator::pix_d_f_l_(const Image& image, int x, int y, const Color& color) {
    replace<float, 1>(image, x, y, color);
}
void ImageManipulator::pix_d_f_rgb_(const Image& image, int x, int y, const Color& color) {
    replace<float, 3>(image, x, y, color);
}
void ImageManipulator::pix_d_f_rgba_(const Image& image, int x, int y, const Color& color) {
    replace<float, 4>(image, x, y, color);
}

void ImageManipulator::alpha_null_(const Image& image, int x, int y, double) { pix_offset(image, x, y); }
void ImageManipulator::alpha_ub_rgba_(const Image& image, int x, int y, double alpha) {
    storeAlpha<unsigned char>(image, x, y, alpha);
}
void ImageManipulator::alpha_f_rgba_(const Image& image, int x, int y, double alpha) {
    storeAlpha<float>(image, x, y, alpha);
}

Color ImageManipulator::getpix_ub_l_(const Image& image, int x, int y) { return read<unsigned char, 1>(image, x, y); }
Color ImageManipulator::getpix_ub_rgb_(const Image& image, int x, int y) { return read<unsigned char, 3>(image, x, y); }
Color ImageManipulator::getpix_ub_rgba_(const Image& image, int x, int y) {
    return read<unsigned char, 4>(image, x, y);
}
Color ImageManipulator::getpix_f_l_(const Image& image, int x, int y) { return read<float, 1>(image, x, y); }
Color ImageManipulator::getpix_f_rgb_(const Image& image, int x, int y) { return read<float, 3>(image, x, y); }
Color ImageManipulator::getpix_f_rgba_(const Image& image, int x, int y) { return read<float, 4>(image, x, y); }

}  // namespace Stimora
