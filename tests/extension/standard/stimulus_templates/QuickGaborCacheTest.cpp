// The cache that patches of one sigma share: what an entry holds, who holds it, and when its
// envelope and stripes go.
#include <cmath>
#include <limits>

#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/canvas/CanvasFixture.h"
#include "extension/standard/stimulus_templates/stimora_exp_stimulus_templates.h"

using namespace Stimora;

// The fixture's static canvas pointer takes its one definition here and starts null.
Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

// Follows the patch's cache index into the shared cache, so the tests can see what several patches
// hold in common.
QuickGabor::CacheEntry& entryOf(const QuickGabor& patch) { return *QuickGabor::cache.at(patch.cacheIndex); }

// The Gaussian window is 1 at offset 0; with sigma 10, offset 30 gives exp(−900 / 200) = exp(−4.5)
// ≈ 0.011.
double window(double sigma, int offset) { return std::exp(-offset * offset / (2 * sigma * sigma)); }

}  // namespace

// Each test takes sigmas of its own, since entries stay in the cache for the program's life.
using QuickGaborCache = CanvasSuite;

TEST_F(QuickGaborCache, AnEntryHoldsTheEnvelopeAndStripesOfItsSigma) {
    // Wavelength 20 and sigma 10: the patch and its entry are six sigmas square, 60 pixels, and
    // the first patch of the sigma holds one reference.
    QuickGabor patch(20, 10, 1.0, 0, 0);
    const QuickGabor::CacheEntry& entry = entryOf(patch);
    EXPECT_EQ(entry.size, 60);
    EXPECT_EQ(entry.sigma.inPixels(), 10.0);
    EXPECT_EQ(entry.references, 1);
    // The envelope and stripes read below exist only while the entry is ready.
    ASSERT_TRUE(entry.ready);
    EXPECT_EQ(patch.width, 60);
    EXPECT_EQ(patch.height, 60);

    const Image& envelope = *entry.envelope;
    EXPECT_EQ(envelope.width, 60);
    EXPECT_EQ(envelope.height, 60);
    EXPECT_EQ(envelope.pixcomp, Image::RGBA);
    EXPECT_EQ(envelope.pixprec, Image::FLOAT);
    EXPECT_TRUE(envelope.cached);
    // Offsets -30 … 29 about the centre pixel (30, 30): column j + 30, row i + 30.
    const struct {
        int column, row;
    } points[] = {{30, 30}, {0, 30}, {30, 0}, {59, 59}, {20, 45}, {0, 0}};
    for (const auto& p : points) {
        // Every point is gray, and alpha rises from 0 at the centre; at (0, 30), offset −30 gives
        // 1 − exp(−4.5) ≈ 0.989.
        const Color got = envelope.getPix(p.column, p.row);
        EXPECT_FLOAT_EQ(got.r, 0.5f);
        EXPECT_FLOAT_EQ(got.g, 0.5f);
        EXPECT_FLOAT_EQ(got.b, 0.5f);
        EXPECT_NEAR(got.a, 1 - window(10, p.column - 30) * window(10, p.row - 30), 1e-6)
            << p.column << ", " << p.row;
    }

    // Disc radius 29: stripe i stands at offset d = i - 29 and is 2 × sqrt(29² - d²) high.
    const Rectangle* stripes = entry.stripes;
    const struct {
        int index;
        double d;
    } built[] = {{1, -28}, {29, 0}, {40, 11}, {56, 27}};
    // Stripe 40 stands at d = 11, so its half-height is sqrt(841 − 121) = sqrt(720) ≈ 26.8, its
    // top −26.8 and its bottom 25.8. It is a tenth of a pixel wide, from d − 0.5 to d − 0.4.
    for (const auto& s : built) {
        const double h = std::sqrt(29.0 * 29.0 - s.d * s.d);
        EXPECT_DOUBLE_EQ(stripes[s.index].left, s.d - 0.5) << s.index;
        EXPECT_NEAR(stripes[s.index].right, s.d - 0.4, 1e-12) << s.index;
        EXPECT_DOUBLE_EQ(stripes[s.index].top, -h) << s.index;
        EXPECT_NEAR(stripes[s.index].bottom, h - 1, 1e-12) << s.index;
    }
    // Stripes 0 and 59, at d = −29 and d = 30, are left all zero; together with the odd size, the
    // checks show stripes built from 1 to size − 2.
    for (int unbuilt : {0, 59}) {
        EXPECT_EQ(stripes[unbuilt].left, 0.0);
        EXPECT_EQ(stripes[unbuilt].right, 0.0);
        EXPECT_EQ(stripes[unbuilt].top, 0.0);
        EXPECT_EQ(stripes[unbuilt].bottom, 0.0);
    }
}

// Size 45: offsets -22 … 22, so the centre pixel is (22, 22) and the window is symmetric; the
// last stripe built lies beyond the disc of radius 21.
TEST_F(QuickGaborCache, AnOddSizeCentresTheWindowOnItsMiddlePixel) {
    QuickGabor patch(20, 7.5, 1.0, 0, 0);
    const QuickGabor::CacheEntry& entry = entryOf(patch);
    ASSERT_EQ(entry.size, 45);
    // At the centre pixel both windows are 1, so the envelope is fully clear there.
    EXPECT_FLOAT_EQ(entry.envelope->getPix(22, 22).a, 0.0f);
    EXPECT_FLOAT_EQ(entry.envelope->getPix(0, 0).a, entry.envelope->getPix(44, 44).a);
    EXPECT_NEAR(entry.envelope->getPix(44, 22).a, 1 - window(7.5, 22), 1e-6);
    // Stripe 43 stands at d = 22, past radius 21, so its height is the square root of 21² − 22² =
    // −43, which is not a number; stripe 41, at d = 20, lies inside.
    EXPECT_TRUE(std::isnan(entry.stripes[43].top));
    EXPECT_FALSE(std::isnan(entry.stripes[41].top));
}

TEST_F(QuickGaborCache, PatchesOfOneSigmaShareOneEntry) {
    const size_t entriesBefore = QuickGabor::cache.size();
    // These patches differ in wavelength, contrast and angles but share a sigma, so one new entry
    // serves both and counts two references.
    auto* first = new QuickGabor(20, 11, 1.0, 0, 0);
    auto* second = new QuickGabor(8, 11, 0.3, 45, 90);
    EXPECT_EQ(first->cacheIndex, second->cacheIndex);
    EXPECT_EQ(QuickGabor::cache.size(), entriesBefore + 1);
    QuickGabor::CacheEntry& entry = entryOf(*first);
    EXPECT_EQ(entry.references, 2);

    // Sigmas are matched exactly, with no tolerance.
    QuickGabor nearly(20, 11.000001, 1.0, 0, 0);
    EXPECT_NE(nearly.cacheIndex, first->cacheIndex) << "sigma 11.000001 is not sigma 11";

    const Image* envelope = entry.envelope;
    // While any patch holds the entry, it stays built with the same envelope. The last release
    // frees the envelope and stripes, but the entry and its sigma stay in the list at the same
    // index.
    delete first;
    EXPECT_EQ(entry.references, 1);
    EXPECT_TRUE(entry.ready);
    EXPECT_EQ(entry.envelope, envelope);
    delete second;
    EXPECT_EQ(entry.references, 0);
    EXPECT_FALSE(entry.ready);
    EXPECT_EQ(entry.envelope, nullptr);
    EXPECT_EQ(entry.stripes, nullptr);
    EXPECT_EQ(entry.sigma.inPixels(), 11.0) << "the entry stays in the list";

    // The next patch of that sigma finds the entry and has it built again.
    QuickGabor again(20, 11, 1.0, 0, 0);
    // A later patch of that sigma takes the same entry and has it built afresh; at column 0 of the
    // 66-pixel envelope the offset is −33.
    EXPECT_EQ(&entryOf(again), &entry);
    EXPECT_EQ(entry.references, 1);
    ASSERT_TRUE(entry.ready);
    EXPECT_TRUE(entry.envelope->cached);
    EXPECT_NEAR(entry.envelope->getPix(0, 33).a, 1 - window(11, -33), 1e-6);
}

// Setting a patch again moves its hold to the entry of the new sigma.
TEST_F(QuickGaborCache, SettingAgainLetsGoOfTheOldEntry) {
    QuickGabor patch(20, 12, 1.0, 0, 0);
    QuickGabor::CacheEntry& old = entryOf(patch);
    const Image* oldEnvelope = old.envelope;
    // A new wavelength and contrast with sigma 12 again keep the one reference: the set neither
    // adds a second nor lets go of the first.
    patch.set(20, 12, 0.5, 10, 0);
    EXPECT_EQ(&entryOf(patch), &old);
    EXPECT_EQ(old.references, 1);
    EXPECT_EQ(old.envelope, oldEnvelope) << "the same sigma keeps its entry built";

    // Sigma 13 in pixels moves the hold, so the old entry falls to no references and is emptied,
    // and the patch grows to 6 × 13 = 78.
    patch.set(20 * pixels, 13 * pixels, 0.5, 10 * degrees, 0 * degrees);
    EXPECT_EQ(old.references, 0);
    EXPECT_FALSE(old.ready);
    EXPECT_EQ(entryOf(patch).sigma.inPixels(), 13.0);
    EXPECT_EQ(entryOf(patch).references, 1);
    EXPECT_EQ(patch.width, 78);
}

TEST_F(QuickGaborCache, CopiesAndReleasesKeepTheCountRight) {
    auto* original = new QuickGabor(20, 14, 1.0, 0, 0);
    QuickGabor::CacheEntry& entry = entryOf(*original);
    // Copying adds a reference to the same entry.
    QuickGabor copy(*original);
    EXPECT_EQ(copy.cacheIndex, original->cacheIndex);
    EXPECT_EQ(entry.references, 2);
    delete original;
    EXPECT_TRUE(entry.ready) << "the copy still holds the entry";

    QuickGabor other(20, 15, 1.0, 0, 0);
    QuickGabor::CacheEntry& otherEntry = entryOf(other);
    // Assigning lets go of the sigma-14 entry, whose last holder this was once the original was
    // deleted, and takes a reference on the sigma-15 entry; assigning the patch to itself changes
    // no count.
    copy = other;
    EXPECT_FALSE(entry.ready);
    EXPECT_EQ(otherEntry.references, 2);
    copy = copy;
    EXPECT_EQ(otherEntry.references, 2);

    // Release sets the index to −1, and drawing then finds no entry and throws out_of_range.
    copy.releaseCache();
    EXPECT_EQ(copy.cacheIndex, -1);
    EXPECT_EQ(otherEntry.references, 1);
    EXPECT_THROW(copy.draw(0, 0, canvas()), std::out_of_range);
}

TEST_F(QuickGaborCache, ThePlaceIsTheTopLeftCornerAndTheDatumTheCentre) {
    // The datum of the 60-pixel patch sits 30 pixels right of and below its corner. Shift moves
    // the corner to (100, 50), and its z of 9 leaves the datum's z at 0. Centering puts the datum
    // at (200, 200), so the corner lands at 170.
    QuickGabor patch(20, 10, 1.0, 0, 0);
    EXPECT_EQ(patch.x, 0.0);
    EXPECT_EQ(patch.y, 0.0);
    patch.shift(100, 50, 9);
    const Point datum = patch.getDatum();
    EXPECT_EQ(datum.x, 130.0);
    EXPECT_EQ(datum.y, 80.0);
    EXPECT_EQ(datum.z, 0.0);
    patch.centering(200, 200, 5);
    EXPECT_EQ(patch.x, 170.0);
    EXPECT_EQ(patch.y, 170.0);
    // Setting the datum to (40, 60) puts the corner at (10, 30).
    patch.setDatum(Point(40, 60, 0));
    EXPECT_EQ(patch.x, 10.0);
    EXPECT_EQ(patch.y, 30.0);
}

TEST_F(QuickGaborCache, ASigmaWithoutAWholePixelOfPatchIsRefused) {
    const size_t entriesBefore = QuickGabor::cache.size();
    const struct {
        const char* name;
        double sigma;
        const char* refusal;
    } cases[] = {
        {"below a sixth", 0.16, "FORMAT ERROR: The specified width is illegal"},
        {"zero", 0.0, "FORMAT ERROR: The specified width is illegal"},
        {"negative", -4.0, "FORMAT ERROR: The specified width is illegal"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "FORMAT ERROR: The specified width is illegal"},
        {"beyond any image", 1e300, "FORMAT ERROR: The specified size exceeds the largest image (2147483647 bytes)"},
    };
    // A patch is six sigmas wide, so sigma 0.16 gives 0.96 pixels, less than one. Zero, negative
    // and NaN sigmas are refused the same way, and 1e300 gives an image past 2147483647 bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(thrownText([&] { QuickGabor(20, c.sigma, 1.0, 0, 0); }), c.refusal) << c.name;
        // A default patch holds no entry, with index −1 and width 0, and a refused set leaves it
        // that way.
        QuickGabor patch;
        EXPECT_EQ(thrownText([&] { patch.set(20, c.sigma, 1.0, 0, 0); }), c.refusal) << c.name;
        EXPECT_EQ(patch.cacheIndex, -1) << c.name;
        EXPECT_EQ(patch.width, 0) << c.name << ": the refused patch is left as it was";
    }
    EXPECT_EQ(QuickGabor::cache.size(), entriesBefore) << "no entry is left for a refused sigma";
}

// A wavelength that gives the sinusoid no number is refused before an entry is made, and a
// patch set or given it again keeps what it had.
TEST_F(QuickGaborCache, AWavelengthOfNoPositiveFiniteLengthIsRefused) {
    // Each case below takes a sigma that no other test uses, so an entry made before the
    // wavelength check would show as a larger cache.
    QuickGabor kept(20, 17.25, 0.5, 30, 0);
    const int keptIndex = kept.cacheIndex;
    const size_t entriesBefore = QuickGabor::cache.size();
    const char* refusal = "ARGUMENT ERROR: The wavelength must be a positive, finite length.";
    const struct {
        const char* name;
        double wavelength;
    } cases[] = {
        {"zero", 0.0},
        {"negative", -20.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"unending", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownText([&] { QuickGabor(c.wavelength, 18.25, 1.0, 0, 0); }), refusal) << c.name;
        EXPECT_EQ(thrownText([&] { kept.set(c.wavelength, 19.25, 1.0, 0, 0); }), refusal) << c.name;
        // Each of the three ways to give a wavelength checks it, and none touches the kept
        // wavelength, sigma or entry.
        EXPECT_EQ(thrownText([&] { kept.setWavelength(c.wavelength * pixels); }), refusal) << c.name;
        EXPECT_EQ(kept.wavelength.inPixels(), 20.0) << c.name;
        EXPECT_EQ(kept.sigma, 17.25) << c.name;
        EXPECT_EQ(kept.cacheIndex, keptIndex) << c.name;
    }
    EXPECT_EQ(QuickGabor::cache.size(), entriesBefore) << "no entry is made for a refused wavelength";
    EXPECT_EQ(entryOf(kept).references, 1);
}

TEST_F(QuickGaborCache, ThePeakOfTheWindowIsOne) {
    for (double sigma : {0.5, 1.0, 10.0, 123.4}) {
        // normalDensity is the normal density: its peak times sigma × sqrt(2π) is 1, and one sigma
        // out it falls to exp(−0.5) ≈ 0.607 of the peak.
        EXPECT_NEAR(StimulusTemplate::normalDensity(sigma, 0) * sigma * std::sqrt(2 * PI), 1.0, 1e-12) << sigma;
        EXPECT_NEAR(StimulusTemplate::normalDensity(sigma, sigma) / StimulusTemplate::normalDensity(sigma, 0),
                    std::exp(-0.5), 1e-12) << sigma;
    }
}

// A patch is centred for the default canvas, whatever target it is given.
TEST(QuickGaborTargets, CentringOnAnyTargetUsesTheDefaultCanvasCentre) {
    // The 1024 × 768 canvas has its centre at (1023 / 2, 767 / 2) = (511.5, 383.5). The patch's
    // corner lands there less its half-size of 30, even though centering is given the 320 × 200
    // window.
    Canvas screen(1024, 768, 32, 60.0, Display::primary);
    QuickGabor patch(20, 10, 1.0, 0, 0);
    Canvas window(320, 200, 0, Display::primary);
    patch.centering(window);
    EXPECT_EQ(patch.x, 511.5 - 30);
    EXPECT_EQ(patch.y, 383.5 - 30);
}
