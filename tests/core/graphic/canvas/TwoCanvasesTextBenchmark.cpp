// What a second canvas costs the first: the time of 200 bitmap-font texts on the first canvas,
// before the second exists, while it is open and after it has closed, as ratios to the first
// figure. Each figure is the best of repeated runs over about two seconds. A benchmark, run by
// hand (not by CTest): `benchmark_two_canvases_text` on a screen, under Wine for the Windows
// build.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "core/graphic/OpenGL.h"
#include "stimora.h"

using namespace Stimora;

namespace {

double bestMilliseconds(Canvas& canvas) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < end) {
        const auto start = Clock::now();
        canvas.clear(Color::black, Canvas::BACK);
        for (int i = 0; i < 200; ++i) canvas.msg("Push space bar to start.", 10, 20 + i % 200, Color::white, 0, -1.0);
        glFinish();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

TEST(TwoCanvasesBenchmark, BitmapTextsOnTheFirstCanvas) {
    Canvas first(320, 240, 0, Display::primary);
    bestMilliseconds(first);  // warm up
    const double before = bestMilliseconds(first);
    std::unique_ptr<Canvas> second(new Canvas(320, 240, 0, Display::primary));
    second->msg("Push space bar to start.", 10, 20, Color::white, 0, -1.0);
    const double withSecond = bestMilliseconds(first);
    second.reset();
    const double after = bestMilliseconds(first);
    std::printf("200 bitmap texts on the first canvas: %.2f ms alone, %.2f ms (x%.2f) with a second canvas open, "
                "%.2f ms (x%.2f) after it closed\n",
                before, withSecond, withSecond / before, after, after / before);
}
