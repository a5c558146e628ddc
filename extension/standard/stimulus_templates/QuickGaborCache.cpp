// The cache of what patches of one sigma share: the envelope and the stripes, built once per
// sigma and drawn by every patch that holds the entry.
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "core/graphic/Canvas.h"
#include "core/graphic/Color.h"
#include "core/graphic/Image.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/Rectangle.h"
#include "core/math/Pi.h"
#include "extension/standard/stimulus_templates/NormalDensity.h"
#include "extension/standard/stimulus_templates/QuickGabor.h"

namespace Stimora {

std::vector<QuickGabor::CacheEntry*> QuickGabor::cache;

namespace {

// The Gaussian window, 1 at its centre: the normal density scaled back by its peak.
double window(double sigma, double t) {
    return StimulusTemplate::normalDensity(sigma, t) * sigma * std::sqrt(2.0 * PI);
}

// The stripes' disc is centred one pixel up and left of the envelope's centre pixel.
int discRadius(int size) { return size / 2 - 1; }

}  // namespace

QuickGabor::CacheEntry::CacheEntry()
    : references(0), size(0), envelope(nullptr), stripes(nullptr), ready(false) {}

QuickGabor::CacheEntry::~CacheEntry() {}

int QuickGabor::CacheEntry::sideFor(double sigma) {
    const double side = std::trunc(sigma * 6.0);
    if (!(side > 0.0)) return 0;
    if (side >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(side);
}

void QuickGabor::CacheEntry::build(double sigma) {
    this->sigma.set(sigma);
    size = sideFor(sigma);
    buildEnvelope();
    buildStripes();
    ready = true;
}

// Mid-grey whose opacity is 1 − g(i) × g(j): transparent at the centre, opaque far from it.
void QuickGabor::CacheEntry::buildEnvelope() {
    const double s = sigma.inPixels();
    envelope = new Image(size, size, Image::RGBA, Image::FLOAT);
    const int half = size / 2;
    const int extra = size % 2;
    for (int i = -half; i < half + extra; ++i)
        for (int j = -half; j < half + extra; ++j) {
            const Color grey(0.5, 0.5, 0.5, 1.0 - window(s, i) * window(s, j));
            envelope->pixDirectFn(*envelope, j + half, i + half, grey);
        }
    envelope->cache(true);
}

// One column 1.1 pixels wide per offset d from the disc's centre, as high as the disc there.
// The extra tenth overlaps the next column, so that no column of pixels falls between two
// stripes once they are rotated.
void QuickGabor::CacheEntry::buildStripes() {
    stripes = new Rectangle[size];
    const int r = discRadius(size);
    for (int i = 1; i <= size - 2; ++i) {
        const double d = i - r;
        const double h = std::sqrt(static_cast<double>(r) * r - d * d);
        stripes[i].set(1.1, 2.0 * h);
        stripes[i].shift(d - 0.5, -h, 0.0);
    }
}

void QuickGabor::CacheEntry::release() {
    references -= 1;
    if (references != 0 || !ready) return;
    delete envelope;
    delete[] stripes;
    envelope = nullptr;
    stripes = nullptr;
    ready = false;
}

// The stripes go under the envelope, rotated about the disc's centre; the last two built are
// left out, since for an odd size the very last lies outside the disc. On a canvas they go to it
// as one array of rectangles, each in its grey, which it draws in one go.
void QuickGabor::CacheEntry::draw(int x, int y, const Length& wavelength, const Angle& orientation,
                                  const Angle& phase, double contrast, Drawable& target) {
    const int r = discRadius(size);
    const unsigned first = 1, end = size > 4 ? static_cast<unsigned>(size - 3) : first;
    // Kept from draw to draw, so that a frame allocates nothing; main thread only.
    static std::vector<Color> greys;
    if (greys.size() < end) greys.resize(end);
    for (unsigned i = first; i < end; ++i) {
        greys[i].set(0.5 + 0.5 * contrast * std::sin(phase.inRadians() + 2.0 * PI * i / wavelength.inPixels()));
    }
    glPushMatrix();
    // In doubles: a corner near int's end would overflow an int.
    glTranslated(static_cast<double>(x) + r, static_cast<double>(y) + r, 0.0);
    glRotated(orientation.inDegrees(), 0.0, 0.0, 1.0);
    if (Canvas* canvas = dynamic_cast<Canvas*>(&target)) {
        canvas->rect(first, end, stripes, greys.data());
    } else {
        for (unsigned i = first; i < end; ++i) stripes[i].draw(greys[i], target);
    }
    glPopMatrix();
    envelope->draw(x, y, target);
}

int QuickGabor::acquire(double sigma) {
    for (size_t index = 0; index < cache.size(); ++index) {
        CacheEntry& entry = *cache[index];
        if (entry.sigma.inPixels() != sigma) continue;
        // Every holder let go of it: its envelope and stripes are made again in the same place.
        if (!entry.ready) entry.build(sigma);
        entry.references += 1;
        return static_cast<int>(index);
    }
    std::unique_ptr<CacheEntry> entry(new CacheEntry);
    entry->build(sigma);
    entry->references = 1;
    cache.push_back(entry.get());
    entry.release();
    return static_cast<int>(cache.size() - 1);
}

}  // namespace Stimora
