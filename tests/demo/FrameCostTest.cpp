// What one frame of each demonstration procedure costs once it runs: heap allocations (none) and
// the time from the end of one flip to the next flip's overlay, where the procedure computes and
// draws its frame. A watch on the canvas's overlay list sees every flip and ends the run once it
// has seen enough frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "demo/WatchedRun.h"

namespace {

std::atomic<long> allocations{0};

class FrameWatch : public Stimora::FigureDatum {
public:
    FrameWatch(Stimora::Canvas& canvas, int frames) : canvas_(canvas), frames_(frames) {
        allocationsPerFrame.reserve(frames);
        milliseconds.reserve(frames);
    }
    FrameWatch& draw(Stimora::Drawable&) override {
        Stimora::Clock now;
        ++seen;
        if (seen > warmUp) {
            allocationsPerFrame.push_back(allocations.exchange(0));
            milliseconds.push_back((now - canvas_.lastFlipEnd).at_msec());
        } else {
            allocations = 0;
        }
        if (seen == warmUp + frames_) throw Enough();
        return *this;
    }

    static const int warmUp = 10;
    int seen = 0;
    std::vector<long> allocationsPerFrame;
    std::vector<double> milliseconds;

private:
    Stimora::Canvas& canvas_;
    int frames_;
};

struct Cost {
    long mostAllocations;
    double medianMilliseconds;
    double worstMilliseconds;
};

Cost frameCost(void (*procedure)(Stimora::Canvas&)) {
    WatchedRun run;
    FrameWatch watch(run.canvas, 300);
    EXPECT_TRUE(run.run(procedure, watch));
    std::vector<double> times = watch.milliseconds;
    std::sort(times.begin(), times.end());
    return {*std::max_element(watch.allocationsPerFrame.begin(), watch.allocationsPerFrame.end()),
            times[times.size() / 2], times.back()};
}

void report(const char* name, const Cost& cost) {
    std::printf("%s: median %.3f ms, worst %.3f ms of work per frame; at most %ld allocations per frame\n", name,
                cost.medianMilliseconds, cost.worstMilliseconds, cost.mostAllocations);
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The form that does not throw allocates alike, since plain delete frees what it gives: left to
// the sanitizers' runtime, it would hand out blocks that free cannot take.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(FrameCost, TheMixProcedureAllocatesNothingPerFrame) {
    Cost cost = frameCost(MixDemo);
    report("MixDemo", cost);
    EXPECT_EQ(cost.mostAllocations, 0);
}

TEST(FrameCost, ThePathLengthProcedureAllocatesNothingPerFrame) {
    Cost cost = frameCost(PathLengthDemo);
    report("PathLengthDemo", cost);
    EXPECT_EQ(cost.mostAllocations, 0);
}

// Only the number's text formatting may allocate.
TEST(FrameCost, TheBarIntervalProcedureAllocatesOnlyForItsNumber) {
    Cost cost = frameCost(BarIntervalDemo);
    report("BarIntervalDemo", cost);
    EXPECT_LE(cost.mostAllocations, 2);
}
