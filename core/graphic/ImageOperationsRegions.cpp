#include <cmath>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Image.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

namespace {

// A difference of up to 15 steps, magnified so that it can be seen; larger ones, and those
// where this image is the darker (they wrap around), are cleared.
unsigned char magnified(unsigned char mine, unsigned char theirs) {
    const unsigned char d = static_cast<unsigned char>(mine - theirs);
    return d <= 15 ? static_cast<unsigned char>(d * 16) : 0;
}

float magnified(float mine, float theirs) {
    const float d = std::fabs(mine - theirs);
    return d <= 15 ? d * 16 : 256;
}

template <typename T> void magnifyDifferences(T* mine, const T* theirs, int count) {
    for (int k = 0; k < count; ++k) mine[k] = magnified(mine[k], theirs[k]);
}

}  // namespace

Image& Image::difference(const Image& other) {
    if (pixcomp != other.pixcomp || pixprec != other.pixprec || width != other.width || height != other.height) {
        throw Exception(typeid(*this), "Format Error", "Difference must be resolved between same format Images.");
    }
    // The whole buffer, row padding included: the padding of both is zero and stays so.
    if (pixprec == FLOAT)
        magnifyDifferences(bitmapf, other.bitmapf, bitmapSize);
    else
        magnifyDifferences(bitmapub, other.bitmapub, bitmapSize);
    return *this;
}

// Mixed into the target by the source's alpha, as a figure drawn over it would be. Within one
// image the pixels are read from a copy, so that none is read after the copy has written it.
void Image::to(const Rectangle& source, Image& target, Rectangle target_area) const {
    if (&target == this) {
        Image(*this).to(source, target, target_area);
        return;
    }
    Rectangle from = source;
    from.clip(localarea);
    target_area.clip(target.localarea);
    if (from.getWidth() != target_area.getWidth() || from.getHeight() != target_area.getHeight()) {
        throw new Exception("Image.to: source area does not match target area.");
    }
    // An area that the clip left beyond int lies outside its image: its first pixel is refused.
    const int sx = saturatedInt(from.left), sy = saturatedInt(from.top);
    const int tx = saturatedInt(target_area.left), ty = saturatedInt(target_area.top);
    for (int k = 0; k < from.getHeight(); ++k)
        for (int j = 0; j < from.getWidth(); ++j) target.pix(tx + j, ty + k, getPix(sx + j, sy + k));
}

// The copy takes the source's values as they are, alpha included: blending them over the new
// target's black would darken every pixel that is not opaque.
void Image::to(const Rectangle& source, Image& target) const {
    if (&target == this) {
        throw Exception(typeid(*this), "Argument Error", "The target image must be another image.");
    }
    Rectangle region = source;
    region.clip(localarea);
    target.release();
    target.set(region, pixcomp, pixprec);
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x)
            target.pixDirectFn(target, x, y, getPix(saturatedInt(region.left + x), saturatedInt(region.top + y)));
}

}  // namespace Stimora
