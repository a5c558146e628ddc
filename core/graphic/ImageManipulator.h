#pragma once
#include "core/graphic/Image.h"

namespace Stimora {

// The per-pixel functions of the six image formats, in four tables indexed by
// precision × 3 + components, so that an image picks its own once, when it gets its pixels, and
// a pixel access tests its format nowhere. Every function checks the coordinates first.
class ImageManipulator {
public:
    static Image::PIXEL_WRITER pix_[6];
    static Image::PIXEL_WRITER pix_direct_[6];
    static Image::ALPHA_WRITER pix_alpha_[6];
    static Image::PIXEL_READER getpix_[6];

    static int tableIndex(Image::PixelComponentsCnt comp, Image::PixelComponentsPrecision prec);

    // The buffer index (in elements) of the first component of the pixel; refuses a coordinate
    // outside the image, and every coordinate of an image without pixels.
    static int pix_offset(const Image& image, int x, int y);
    // The refusal of a coordinate outside the image ("Out Of Bound Exception").
    [[noreturn]] static void refuseCoordinate();
    static unsigned char round8bit(double v);
    static void pix_gen_ub_3(unsigned char* pixel, const Color& color);
    static void pix_gen_ub_4(unsigned char* pixel, const Color& color);

    // Blending writers.
    static void pix_ub_l_(const Image& image, int x, int y, const Color& color);
    static void pix_ub_rgb_(const Image& image, int x, int y, const Color& color);
    static void pix_ub_rgba_(const Image& image, int x, int y, const Color& color);
    static void pix_f_l_(const Image& image, int x, int y, const Color& color);
    static void pix_f_rgb_(const Image& image, int x, int y, const Color& color);
    static void pix_f_rgba_(const Image& image, int x, int y, const Color& color);

    // Direct writers: the colour's device values, nothing mixed.
    static void pix_d_ub_l_(const Image& image, int x, int y, const Color& color);
    static void pix_d_ub_rgb_(const Image& image, int x, int y, const Color& color);
    static void pix_d_ub_rgba_(const Image& image, int x, int y, const Color& color);
    static void pix_d_f_l_(const Image& image, int x, int y, const Color& color);
    static void pix_d_f_rgb_(const Image& image, int x, int y, const Color& color);
    static void pix_d_f_rgba_(const Image& image, int x, int y, const Color& color);

    // Alpha writers; the formats without alpha only check the coordinates.
    static void alpha_null_(const Image& image, int x, int y, double alpha);
    static void alpha_ub_rgba_(const Image& image, int x, int y, double alpha);
    static void alpha_f_rgba_(const Image& image, int x, int y, double alpha);

    // Readers: the stored values as device values, without calibration.
    static Color getpix_ub_l_(const Image& image, int x, int y);
    static Color getpix_ub_rgb_(const Image& image, int x, int y);
    static Color getpix_ub_rgba_(const Image& image, int x, int y);
    static Color getpix_f_l_(const Image& image, int x, int y);
    static Color getpix_f_rgb_(const Image& image, int x, int y);
    static Color getpix_f_rgba_(const Image& image, int x, int y);
};

}  // namespace Stimora
