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

TEST_F(WindowsClock, MissingCounterIsReported) {
    try {
        Clock::initializeFrom(false, 0);
        FAIL() << "not refused";
    } catch (Stimora::Exception& e) {
        EXPECT_EQ(e.thrower, &typeid(Clock));
        EXPECT_EQ(e.kind, "HARDWARE NOT SUPPORTED");
        EXPECT_EQ(e.message, "This computer does not support high-resolution performance counter.");
    }
}
