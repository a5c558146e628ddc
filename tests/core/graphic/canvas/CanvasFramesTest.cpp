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

// Drawing that takes this long, as the canvas's own clock measures it.
void spinFor(double milliseconds) {
    Clock start;
    Clock now;
    do now.update();
    while ((now - start).at_msec() < milliseconds);
}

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
    // The last interval is how long the picture of the flip(1) before stayed.
    EXPECT_EQ(canvas().lastMissed, Canvas::missedRefreshes(canvas().lastInterval, 1, canvas().frameDuration));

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

// Each interval is how long the previous picture stayed, so it is judged against the refreshes
// that picture was promised. The judgement is read back from the canvas's own values, so that a
// late flip on a loaded machine (a real miss) passes as well as one on time.
TEST_F(CanvasFrames, EachIntervalIsJudgedAgainstThePicturesOwnFrames) {
    const double frame = canvas().frameDuration;
    const int sequence[] = {3, 1, 1, 2, 2, 1, 30, 1, 3, 1, 2, 1, 1, 2, 1, 2};
    canvas().flip(1);
    canvas().resetCounters();
    canvas().startCounting();
    canvas().flip(1);  // arms the judgement
    int promised = 1;
    int missedSoFar = 0;
    int frames = 1;
    for (int next : sequence) {
        const int flipsWithMisses = canvas().flipsWithMisses;
        canvas().flip(next);
        frames += next;
        const int missed = Canvas::missedRefreshes(canvas().lastInterval, promised, frame);
        EXPECT_EQ(canvas().lastMissed, missed) << "a picture of " << promised << " shown "
                                               << canvas().lastInterval << " ms, then " << next;
        missedSoFar += std::max(missed, 0);
        EXPECT_EQ(canvas().missedFrames, missedSoFar) << "after flip(" << next << ")";
        EXPECT_EQ(canvas().elapsedRefreshes, missedSoFar + frames);
        EXPECT_EQ(canvas().flipsWithMisses, flipsWithMisses + (missed != 0 ? 1 : 0));
        promised = next;
    }
    canvas().stopCounting();
}

// A picture promised one refresh that stays for more than two is a miss at least, whatever the
// next picture asks for; and flipAfter's addition belongs to the picture that it lengthens.
TEST_F(CanvasFrames, ARealMissIsCountedWhateverTheNextPictureAsks) {
    const double frame = canvas().frameDuration;
    canvas().resetCounters();
    canvas().startCounting();
    canvas().flip(1);
    canvas().flip(1);
    // A busy machine may have made the flips before miss too.
    const int missedEarlier = canvas().missedFrames;
    spinFor(2.4 * frame);
    canvas().flip(3);
    ASSERT_GE(canvas().lastInterval, 2.4 * frame);
    EXPECT_GE(canvas().lastMissed, 1);
    EXPECT_EQ(canvas().lastMissed, Canvas::missedRefreshes(canvas().lastInterval, 1, frame));
    EXPECT_EQ(canvas().missedFrames, missedEarlier + canvas().lastMissed);

    // The picture of the flip(3) stayed its three refreshes and one more that flipAfter asked.
    const int missedBefore = canvas().missedFrames;
    canvas().flipAfter(2);
    EXPECT_EQ(canvas().lastMissed, Canvas::missedRefreshes(canvas().lastInterval, 4, frame));
    EXPECT_EQ(canvas().missedFrames, missedBefore + std::max(canvas().lastMissed, 0));
    canvas().stopCounting();
}

// A picture that stays shorter than it was promised (its wait measured from a swap request that
// was itself late) is reported, but cancels no miss counted before.
TEST_F(CanvasFrames, AShortIntervalIsReportedButCancelsNoMiss) {
    const double frame = canvas().frameDuration;
    canvas().resetCounters();
    canvas().startCounting();
    canvas().flip(1);
    spinFor(3 * frame);
    canvas().flip(30);
    const int missed = canvas().missedFrames;
    ASSERT_GE(missed, 1);
    const int flipsWithMisses = canvas().flipsWithMisses;

    // The thirty refreshes were waited for already: the swap request that the wait counts from lies
    // before them, while the picture came only now.
    Clock lateRequest;
    spinFor(30 * frame);
    canvas().lastSwapRequest = lateRequest;
    canvas().lastFlipEnd.update();
    canvas().flip(1);
    ASSERT_LT(canvas().lastInterval, 29 * frame + 1) << "the flip itself took longer than the test can use";
    EXPECT_LT(canvas().lastMissed, 0);
    EXPECT_EQ(canvas().flipsWithMisses, flipsWithMisses + 1);
    EXPECT_EQ(canvas().missedFrames, missed);
    EXPECT_EQ(canvas().elapsedRefreshes, missed + canvas().runningFrames);
    canvas().stopCounting();
}
