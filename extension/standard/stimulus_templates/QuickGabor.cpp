#include "extension/standard/stimulus_templates/QuickGabor.h"

#include "core/devices/Display.h"
#include "core/graphic/Drawable.h"

namespace Stimora {

QuickGabor::QuickGabor() : cacheIndex(-1) {}

QuickGabor::QuickGabor(double wavelength, double sigma, double contrast, double orientation, double phase)
    : QuickGabor() {
    set(wavelength, sigma, contrast, orientation, phase);
}

QuickGabor::QuickGabor(const Length& wavelength, const Length& sigma, double contrast, const Angle& orientation,
                       const Angle& phase)
    : QuickGabor() {
    set(wavelength, sigma, contrast, orientation, phase);
}

QuickGabor::QuickGabor(const QuickGabor& other) : Figure(other), Gabor(other), cacheIndex(other.cacheIndex) {
    if (cacheIndex >= 0) cache.at(cacheIndex)->references += 1;
}

// The new hold is taken before the old one goes, so that assigning a patch of the same sigma
// never frees and rebuilds the entry; the index is kept aside, since other may be this patch.
QuickGabor& QuickGabor::operator=(const QuickGabor& other) {
    const int held = other.cacheIndex;
    if (held >= 0) cache.at(held)->references += 1;
    if (cacheIndex >= 0) releaseCache();
    Gabor::operator=(other);
    cacheIndex = held;
    return *this;
}

QuickGabor::~QuickGabor() {
    if (cacheIndex >= 0) releaseCache();
}

QuickGabor& QuickGabor::set(double wavelength, double sigma, double contrast, double orientation, double phase) {
    return set(wavelength * pixels, sigma * pixels, contrast, orientation * degrees, phase * degrees);
}

// The entry of the new sigma is acquired before the old one is let go, so that setting a patch
// again with its own sigma keeps the entry built; and before anything is stored, so that a
// refused wavelength or sigma leaves the patch as it was.
QuickGabor& QuickGabor::set(const Length& wavelength, const Length& sigma, double contrast, const Angle& orientation,
                            const Angle& phase) {
    refuseUnusableWavelength(wavelength);
    const double s = sigma.inPixels();
    const int acquired = acquire(s);
    this->wavelength = wavelength;
    this->contrast = contrast;
    this->orientation = orientation;
    this->phase = phase;
    this->sigma = s;
    x = 0.0;
    y = 0.0;
    width = height = CacheEntry::sideFor(s);
    if (cacheIndex >= 0) releaseCache();
    cacheIndex = acquired;
    return *this;
}

QuickGabor& QuickGabor::shift(double dx, double dy, double) {
    x += dx;
    y += dy;
    return *this;
}

QuickGabor& QuickGabor::centering(double cx, double cy, double) {
    x = cx - width * 0.5;
    y = cy - height * 0.5;
    return *this;
}

// A patch is always placed for the default canvas, whatever target it is given.
QuickGabor& QuickGabor::centering(const Drawable&) {
    const Point centre = Display::getCenter();
    return centering(centre.x, centre.y, 0.0);
}

QuickGabor& QuickGabor::draw(int x, int y, Drawable& target) {
    cache.at(cacheIndex)->draw(x, y, wavelength, orientation, phase, contrast, target);
    return *this;
}

void QuickGabor::releaseCache() {
    cache.at(cacheIndex)->release();
    cacheIndex = -1;
}

}  // namespace Stimora
