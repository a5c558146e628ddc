#pragma once
#include <vector>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/math/Angle.h"
#include "core/math/Length.h"
#include "extension/standard/stimulus_templates/Gabor.h"

namespace Stimora {

class Drawable;
class Image;
class Rectangle;

// A Gabor patch drawn fast. Everything that depends on sigma alone is built once and shared by
// every patch of that sigma: an envelope (mid-grey with a Gaussian-shaped transparent hole, held
// as a texture) and a disc of one-pixel vertical stripes. A draw only recolours the stripes with
// the sinusoid, rotates them, and lays the envelope over them; the canvas's blending by source
// alpha then multiplies the grating by the Gaussian:
//   (1 − a) × v + a × 0.5 = 0.5 + 0.5 × contrast × sin(…) × g(i) × g(j)  for a = 1 − g(i) × g(j).
class QuickGabor : public StimulusTemplate::Gabor {
public:
    // What every patch of one sigma shares. Entries stay in the cache for the program's life,
    // so an index into it never goes stale; the envelope and stripes go with the last holder.
    struct CacheEntry {
        int references;
        int size;  // side of the square patch: sigma × 6, truncated
        Length sigma;  // the key of the cache
        Image* envelope;  // owned
        Rectangle* stripes;  // owned, size of them
        bool ready;  // the envelope and stripes exist

        STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor::CacheEntry")
        CacheEntry();
        // The envelope and stripes are freed by release, which needs the canvas's context, not
        // at exit, when it is gone.
        ~CacheEntry();

        // sigma × 6 truncated toward zero; a sigma that gives no whole side in an int (NaN, or
        // beyond the largest image) gives 0 or the largest int, which the envelope refuses.
        STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor::CacheEntry::sideFor")
        static int sideFor(double sigma);

        void build(double sigma);
        void buildEnvelope();
        void buildStripes();
        void release();
        void draw(int x, int y, const Length& wavelength, const Angle& orientation, const Angle& phase,
                  double contrast, Drawable& target);
    };

    // At exit only the list itself is freed: the textures' context is already gone.
    static std::vector<CacheEntry*> cache;

    int cacheIndex;  // this patch's entry, or -1 for none

    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor")
    QuickGabor();
    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor")
    QuickGabor(double wavelength, double sigma, double contrast, double orientation, double phase);
    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor")
    QuickGabor(const Length& wavelength, const Length& sigma, double contrast, const Angle& orientation,
               const Angle& phase);
    // A copy holds the entry too.
    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor")
    QuickGabor(const QuickGabor& other);
    QuickGabor& operator=(const QuickGabor& other);
    ~QuickGabor() override;

    QuickGabor& set(double wavelength, double sigma, double contrast, double orientation, double phase) override;
    QuickGabor& set(const Length& wavelength, const Length& sigma, double contrast, const Angle& orientation,
                    const Angle& phase) override;
    QuickGabor& shift(double dx, double dy, double dz) override;
    QuickGabor& centering(double cx, double cy, double cz) override;
    // Centred on the target's centre.
    QuickGabor& centering(const Drawable& target) override;
    using Gabor::centering;
    // A patch that holds no entry (never set, or released) fails the cache's range check.
    QuickGabor& draw(int x, int y, Drawable& target) override;
    using Gabor::draw;

    // Gives up this patch's hold on its entry; the patch then holds none. A patch that holds
    // none fails the cache's range check.
    void releaseCache();

    // The index of an entry for sigma (in pixels), holding one more reference to it.
    STIMORA_WINDOWS_ONLY_GABOR_TEMPLATES("Stimora::QuickGabor::acquire")
    static int acquire(double sigma);
};

}  // namespace Stimora
