#include <algorithm>
#include <cstdio>
#include <vector>

#include "CanvasFixture.h"

using namespace Stimora;

namespace {

class Tally : public FigureDatum {
public:
    int draws = 0;
    Tally& draw(Drawable&) override {
        ++draws;
        return *this;
    }
};

template <typename Call>
Exception thrownBy(Call call) {
    try {
        call();
    } catch (Exception& e) {
        return e;
    }
    return Exception();
}

}  // namespace

TEST(FrameCounting, MissedRefreshesFromTheInterval) {
    const double at60 = 1000.0 / 60;
    struct Case {
        double interval;
        int frames;
        int missed;
    } cases[] = {
        {at60, 1, 0},         {33.4, 1, 1},          {33.4, 2, 0},         {50.0, 1, 2},
        {17.66, 1, 0},        {0.5, 1, -1},          {3 * at60, 1, 2},     {at60 + 0.99, 1, 0},
        {2 * at60 + 0.99, 2, 0}, {3 * at60, 2, 1}, {3 * at60 + 1.01, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Canvas::missedRefreshes(c.interval, c.frames, at60), c.missed) << c.interval << " ms, " << c.frames;
    }
}

using CanvasFrames = CanvasSuite;

TEST_F(CanvasFrames, FrameCountsBelowOneAndFractionsAreRefused) {
    Tally overlay;
    canvas().billboardList.push_back(&overlay);
    for (int frames : {0, -1}) {
        Exception e = thrownBy([&] { canvas().flip(frames); });
        EXPECT_EQ(e.kind, "ARGUMENT ERROR");
        EXPECT_EQ(e.message, "frame duration must be more than zero.");
    }
    EXPECT_EQ(overlay.draws, 0);
    Exception fraction = thrownBy([&] { canvas().flip(2.0); });
    EXPECT_EQ(fraction.kind, "Specification Error");
    EXPECT_EQ(fraction.message, "Canvas::flip can not accept float point number.");
    EXPECT_EQ(thrownBy([&] { canvas().flipAfter(1.5); }).kind, "Specification Error");
    canvas().flip(1);
    EXPECT_EQ(overlay.draws, 1);
    canvas().billboardList.pop_back();
}

TEST_F(CanvasFrames, CountingArmsOnTheFirstFlipAndJudgesTheRest) {
    canvas().resetCounters();
    canvas().startCounting();
    canvas().flip(1);
    EXPECT_EQ(canvas().runningFrames, 1);
    EXPECT_EQ(canvas().countedFrames, 0);
    EXPECT_TRUE(canvas().countingArmed);
    canvas().flip(1);
    canvas().flip(2);
    EXPECT_EQ(canvas().runningFrames, 4);
    EXPECT_EQ(canvas().countedFrames, 4);
    EXPECT_EQ(canvas().elapsedRefreshes, canvas().missedFrames + 4);
    EXPECT_EQ(canvas().lastMissed, Canvas::missedRefreshes(canvas().lastInterval, 2, canvas().frameDuration));

    int flipsWithMisses = canvas().flipsWithMisses;
    int lastMissed = canvas().lastMissed;
    canvas().resetCounters();
    EXPECT_EQ(canvas().runningFrames + canvas().countedFrames + canvas().missedFrames + canvas().elapsedRefreshes, 0);
    EXPECT_EQ(canvas().flipsWithMisses, flipsWithMisses);
    EXPECT_EQ(canvas().lastMissed, lastMissed);

    canvas().stopCounting();
    canvas().startCounting();
    canvas().flip(1);
    EXPECT_EQ(canvas().countedFrames, 0);  // armed again, not judged
    canvas().stopCounting();
    canvas().flip(1);
    EXPECT_EQ(canvas().runningFrames, 1);  // not counting
}

// The wait spins until the picture on screen has stayed the frames it was asked for, measured
// between swap requests; the upper bound is loose so that a loaded machine still passes.
TEST_F(CanvasFrames, FlipWaitsForThePreviousPicturesFrames) {
    const double frame = canvas().frameDuration;
    ASSERT_GT(frame, 0);
    for (int frames : {1, 2, 3}) {
        canvas().flip(frames);
        std::vector<double> waits;
        for (int i = 0; i < 200; ++i) {
            Clock previousRequest = canvas().lastSwapRequest;
            canvas().flip(frames);
            waits.push_back((canvas().lastSwapRequest - previousRequest).at_msec());
        }
        std::sort(waits.begin(), waits.end());
        double least = frames == 1 ? 0.1 * frame : frames * frame;
        EXPECT_GE(waits.front(), least) << frames;
        std::printf("flip(%d): the swap request lands %.1f us (median) and %.1f us (worst) after its threshold\n",
                    frames, (waits[waits.size() / 2] - least) * 1000, (waits.back() - least) * 1000);
        EXPECT_LT(waits[waits.size() / 2], frames * frame + 200.0) << frames;
    }
    // flipAfter keeps the picture on screen frames - 1 refreshes longer than its own flip asked.
    canvas().flip(1);
    Clock previousRequest = canvas().lastSwapRequest;
    canvas().flipAfter(3);
    EXPECT_GE((canvas().lastSwapRequest - previousRequest).at_msec(), 3 * frame);
    EXPECT_EQ(canvas().pendingFrames, 1);
}
