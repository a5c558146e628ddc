// Gabor patches on a real canvas: the grating's period, orientation, phase and contrast, and the
// Gaussian window's fall-off, read back pixel by pixel and compared with the grating through
// its window.
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "core/graphic/canvas/CanvasFixture.h"
#include "extension/standard/stimulus_templates/stimora_exp_stimulus_templates.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

const Rgba midGrey{128, 128, 128, 255};

struct Grating {
    const char* name;
    double sigma;
    double wavelength;
    double contrast;
    double orientation;  // degrees
    double phase;        // degrees
};

// Where the patch stands: S = sigma × 6; the stripes' disc of radius r is centred at
// (left + r, top + r), the window at (left + half, top + half).
struct Layout {
    int left, top, size, r, half;
    Layout(const Grating& g, int left, int top)
        : left(left), top(top), size(static_cast<int>(g.sigma * 6)), r(size / 2 - 1), half(size / 2) {}
};

// The level (0 … 255) of pixel (x, y): 0.5 + 0.5 × contrast × sin(phase + 2π i / wavelength) ×
// g(column) × g(row), with i the stripe that covers the pixel once the stripes are rotated. No
// level is given near the disc's rim or within a twentieth of a pixel of the border between two
// stripes, where which one covers the pixel centre is a matter of rounding.
std::optional<double> gratingLevel(const Grating& g, const Layout& at, int x, int y) {
    // The canvas's 0.375 shift puts a pixel's centre at +0.125 in canvas units.
    const double px = x + 0.125 - (at.left + at.r);
    const double py = y + 0.125 - (at.top + at.r);
    if (std::hypot(px, py) > at.r - 2) return std::nullopt;
    const double theta = g.orientation * PI / 180.0;
    const double across = px * std::cos(theta) + py * std::sin(theta);
    const double border = across + 0.5 - std::floor(across + 0.5);
    if (border < 0.05 || border > 0.95) return std::nullopt;
    const int stripe = static_cast<int>(std::floor(across + 0.5)) + at.r;
    const auto window = [&](int offset) { return std::exp(-offset * offset / (2 * g.sigma * g.sigma)); };
    const double sinusoid = std::sin(g.phase * PI / 180.0 + 2 * PI * stripe / g.wavelength);
    return 255 * (0.5 + 0.5 * g.contrast * sinusoid * window(x - at.left - at.half) * window(y - at.top - at.half));
}

// Up to 2 steps of the 8-bit levels: the stripe's grey, the envelope's opacity and the blend are
// each rounded to a step, and the envelope's grey 0.5 is stored as 128 rather than 127.5.
const double levelTolerance = 2.0;

// The first pixel of the patch's box (and a margin of 8 around it) that is not the grating
// through its window; outside the patch's square the picture stays mid-grey.
std::string firstWrongPixel(const Pixels& picture, const Grating& g, const Layout& at) {
    for (int y = at.top - 8; y < at.top + at.size + 8; ++y)
        for (int x = at.left - 8; x < at.left + at.size + 8; ++x) {
            const Rgba got = picture.at(x, y);
            std::ostringstream wrong;
            wrong << "(" << x << ", " << y << ") is " << describe(got);
            if (got.r != got.g || got.g != got.b) return wrong.str() + ", not grey";
            const bool inside = x >= at.left && x < at.left + at.size && y >= at.top && y < at.top + at.size;
            if (!inside) {
                if (!got.sameColour(midGrey)) return wrong.str() + " outside the patch";
                continue;
            }
            const std::optional<double> level = gratingLevel(g, at, x, y);
            if (level && std::fabs(got.r - *level) > levelTolerance) {
                wrong << ", expected " << *level;
                return wrong.str();
            }
        }
    return "";
}

}  // namespace

class QuickGaborPixels : public CanvasSuite {
protected:
    void SetUp() override { canvas().clear(Color(0.5), Canvas::BACK); }
};

TEST_F(QuickGaborPixels, TheGratingShowsThroughTheGaussianWindow) {
    const Grating cases[] = {
        {"vertical stripes, period 20", 10, 20, 1.0, 0, 0},
        {"horizontal stripes, half contrast, cosine phase", 10, 16, 0.5, 90, 90},
        {"oblique at 30 degrees, phase 45", 10, 12, 1.0, 30, 45},
        {"odd size 45 at 135 degrees", 7.5, 10, 0.8, 135, 0},
        {"the window alone: a period far beyond the patch", 10, 1e9, 1.0, 0, 90},
        {"wide window, low contrast", 25, 30, 0.25, 60, 180},
    };
    for (const Grating& g : cases) {
        canvas().clear(Color(0.5), Canvas::BACK);
        QuickGabor patch(g.wavelength, g.sigma, g.contrast, g.orientation, g.phase);
        patch.draw(300, 200, canvas());
        EXPECT_EQ(firstWrongPixel(backBuffer(), g, Layout(g, 300, 200)), "") << g.name;
    }
}

// Each level of the window alone, a Gaussian of sigma 10 around the centre pixel (330, 230):
// e^0, e^-1/2 at one sigma, e^-2 at two, from the numbers themselves rather than the formula.
TEST_F(QuickGaborPixels, TheWindowFallsOffAsAGaussian) {
    QuickGabor patch(1e9, 10, 1.0, 0, 90);
    patch.draw(300, 200, canvas());
    const Pixels picture = backBuffer();
    const struct {
        int dx;
        double level;
    } row[] = {{0, 255.0}, {10, 127.5 + 127.5 * 0.60653}, {20, 127.5 + 127.5 * 0.13534}, {-20, 127.5 + 127.5 * 0.13534}};
    for (const auto& point : row) {
        EXPECT_NEAR(picture.at(330 + point.dx, 230).r, point.level, levelTolerance) << point.dx;
        EXPECT_NEAR(picture.at(330, 230 + point.dx).r, point.level, levelTolerance) << point.dx;
    }
}

TEST_F(QuickGaborPixels, ZeroContrastIsUniformGrey) {
    QuickGabor patch(20, 10, 0.0, 30, 0);
    patch.draw(300, 200, canvas());
    EXPECT_EQ(backBuffer().firstDifference([](int, int) { return midGrey; }), "");
}

// The setters change what the next draw shows, without rebuilding anything.
TEST_F(QuickGaborPixels, SettersShowAtTheNextDraw) {
    QuickGabor patch(20, 10, 1.0, 0, 0);
    patch.setWavelength(12 * pixels).setOrientation(30 * degrees).setPhase(45 * degrees).setContrast(0.5);
    patch.draw(300, 200, canvas());
    const Grating changed{"", 10, 12, 0.5, 30, 45};
    EXPECT_EQ(firstWrongPixel(backBuffer(), changed, Layout(changed, 300, 200)), "");
}

// On black the patch's square shows as a whole: the envelope is opaque grey at its edges.
TEST_F(QuickGaborPixels, ThePatchStandsWhereItIsPlaced) {
    const auto squareAt = [](int left, int top) { return std::vector<int>{left, top, left + 59, top + 59}; };
    QuickGabor patch(20, 10, 1.0, 0, 0);

    canvas().clear(Color::black, Canvas::BACK);
    patch.shift(100.9, 50.2, 7);
    patch.draw(canvas());
    EXPECT_EQ(backBuffer().boundsNot(black), squareAt(100, 50)) << "the stored corner, truncated";

    canvas().clear(Color::black, Canvas::BACK);
    patch.draw(600, 400, canvas());
    EXPECT_EQ(backBuffer().boundsNot(black), squareAt(600, 400)) << "an explicit corner";

    canvas().clear(Color::black, Canvas::BACK);
    patch.centering(canvas()).draw(canvas());
    EXPECT_EQ(backBuffer().boundsNot(black), squareAt(481, 353)) << "centred on (511.5, 383.5)";
}

TEST_F(QuickGaborPixels, APatchWithoutParametersDrawsNothing) {
    QuickGabor patch;
    EXPECT_THROW(patch.draw(300, 200, canvas()), std::out_of_range);
    EXPECT_EQ(backBuffer().firstDifference([](int, int) { return midGrey; }), "");
}

// A place that is no finite number puts the patch on no canvas, and one beyond int or at its
// ends puts it far off this one: nothing is drawn either way.
TEST_F(QuickGaborPixels, APatchPlacedOffEveryCanvasDrawsNothing) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::function<void(QuickGabor&)> place;
    } cases[] = {
        {"centred on no number across", [&](QuickGabor& p) { p.centering(nan, 200, 0).draw(canvas()); }},
        {"centred on no number down", [&](QuickGabor& p) { p.centering(Point(300, nan, 0)).draw(canvas()); }},
        {"its datum set to no number", [&](QuickGabor& p) { p.setDatum(Point(nan, nan, 0)).draw(canvas()); }},
        {"shifted to an infinity", [&](QuickGabor& p) { p.shift(INFINITY, 0, 0).draw(canvas()); }},
        {"shifted beyond int", [&](QuickGabor& p) { p.shift(-1e10, 3e9, 0).draw(canvas()); }},
        {"at int's ends", [&](QuickGabor& p) { p.draw(INT_MAX, INT_MIN, canvas()); }},
    };
    for (const Case& c : cases) {
        canvas().clear(Color::black, Canvas::BACK);
        QuickGabor patch(20, 10, 1.0, 0, 0);
        c.place(patch);
        EXPECT_EQ(backBuffer().countNot(black), 0) << c.name;
    }
}

