#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Image.h"

namespace Stimora {

namespace {

// The stored values as they are: a layout change must not pass them through the calibration,
// which would take calibrated device values for intensities.
Color sameValues(const Color& stored) { return stored; }

Color calibrated(const Color& stored) { return Color(stored.r, stored.g, stored.b, stored.a); }

Color uncalibrated(const Color& stored) {
    double r, g, b, a;
    stored.get(r, g, b, a);
    return Color(r, g, b, a, true);
}

}  // namespace

// The image made again in the given layout from a copy of itself, each pixel through the
// conversion and stored directly: blending it over the new image's black would darken every
// pixel that is not opaque and change its alpha. A cached image is cached again.
void Image::remake(PixelComponentsCnt comp, Color (*conversion)(const Color& stored)) {
    const Image copy(*this);
    const bool wasCached = cached;
    release();
    set(copy.width, copy.height, comp, copy.pixprec);
    area = copy.area;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixDirectFn(*this, x, y, conversion(copy.getPix(x, y)));
    if (wasCached) cache(true);
}

Image& Image::convert(PixelComponentsCnt comp) {
    if (!allocated) throw Exception(typeid(*this), "Memory Error", "Image had not allocated.");
    if (comp != pixcomp) remake(comp, sameValues);
    return *this;
}

Image& Image::convertColorCalibration(bool on) {
    if (!allocated) throw Exception(typeid(*this), "Memory Error", "Image had not allocated.");
    remake(pixcomp, on ? calibrated : uncalibrated);
    return *this;
}

}  // namespace Stimora
