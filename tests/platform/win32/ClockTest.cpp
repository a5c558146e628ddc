#include <windows.h>

#include <gtest/gtest.h>

#include "Clock.h"
#include "core/ApplicationInterfaces/Exception.h"

using Stimora::Clock;

class WindowsClock : public ::testing::Test {
protected:
    void SetUp() override { Clock::initialize(); }
    void TearDown() override { Clock::initialize(); }
};

TEST_F(WindowsClock, DifferencesAreElapsedMilliseconds) {
    Clock first;
    Clock second;
    EXPECT_GE(second - first, Clock(0));
    EXPECT_EQ((first - first).at_msec(), 0.0);
    EXPECT_LE((first - second).at_msec(), 0.0);

    Clock start;
    Sleep(50);
    Clock end;
    double elapsed = (end - start).at_msec();
    EXPECT_GE(elapsed, 45.0);
    EXPECT_LT(elapsed, 2000.0);  // loose: a loaded machine may hold the thread back
}

TEST_F(WindowsClock, ComparesSignedCounts) {
    const int64_t high = int64_t(1) << 32;
    EXPECT_LT(Clock(high + 1), Clock(high + 0xFFFFFFF0LL));  // the low word is unsigned
    EXPECT_LT(Clock(-1), Clock(0));
    EXPECT_GT(Clock(high), Clock(0xFFFFFFFFLL));
    EXPECT_TRUE(Clock(5) == Clock(5));
    EXPECT_TRUE(Clock(5) != Clock(6));
    EXPECT_TRUE(Clock(5) <= Clock(5) && Clock(5) >= Clock(5));
    Clock sum = Clock(2) + Clock(3);
    sum += Clock(10);
    sum -= Clock(1);
    EXPECT_EQ(sum, Clock(14));
}

TEST_F(WindowsClock, RateKeepsWholeTicksPerMillisecond) {
    Clock::initializeFrom(true, 3579545);
    Clock second(3579545);
    EXPECT_DOUBLE_EQ(second.at_msec(), 3579545.0 / 3579.0);
    EXPECT_GT(second.at_msec(), 1000.0);
}

// A counter of less than a tick per millisecond is refused as a missing one is: with no whole
// tick per millisecond every time would read infinite. The rate in use stays.
TEST_F(WindowsClock, MissingOrSlowCountersAreReported) {
    struct Case {
        bool present;
        int64_t ticksPerSecond;
    } cases[] = {{false, 0}, {true, 999}, {true, 1}, {true, 0}};
    for (const Case& c : cases) {
        Clock::initializeFrom(true, 2000);
        try {
            Clock::initializeFrom(c.present, c.ticksPerSecond);
            ADD_FAILURE() << c.ticksPerSecond << " ticks per second were taken";
        } catch (Stimora::Exception& e) {
            EXPECT_EQ(e.thrower, &typeid(Clock));
            EXPECT_EQ(e.kind, "HARDWARE NOT SUPPORTED");
            EXPECT_EQ(e.message, "This computer does not support high-resolution performance counter.");
        }
        EXPECT_EQ(Clock(6).at_msec(), 3.0) << c.ticksPerSecond;
    }
    Clock::initializeFrom(true, 1000);
    EXPECT_EQ(Clock(6).at_msec(), 6.0);
}

// At one tick per millisecond the milliseconds are the counter itself, which Wine counts in
// 100 ns steps since the machine started: far beyond what an int holds.
TEST_F(WindowsClock, CurrentMillisecondsOutgrowAnInt) {
    Clock::initializeFrom(true, 1000);
    const double before = Clock().at_msec();
    const int64_t now = Clock::current_msec();
    const double after = Clock().at_msec();
    if (before <= 2147483647.0) GTEST_SKIP() << "the counter is too young to tell";
    EXPECT_GE(static_cast<double>(now), before);
    EXPECT_LE(static_cast<double>(now), after);
}
