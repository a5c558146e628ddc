/*
 * Checks that one Clock minus another gives the time between the readings in milliseconds, and
 * that a backward difference wraps as an unsigned count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Clock.h"

using Stimora::Clock;

TEST(MacClock, DifferencesAreElapsedMilliseconds) {
    Clock first;
    Clock second;
    double forward = (second - first).at_msec();
    EXPECT_GE(forward, 0.0);
    EXPECT_LT(forward, 1000.0);

    Clock start;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Clock end;
    double elapsed = (end - start).at_msec();
    EXPECT_GE(elapsed, 50.0);
    EXPECT_LT(elapsed, 2000.0);  // loose: a loaded machine may hold the thread back
}

TEST(MacClock, BackwardDifferenceReadsAsUnsigned) {
    Clock first;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Clock second;
    // A reading about 1 ms earlier minus a later one wraps to 2^64 ns less about 1e6 ns, which is
    // about 1.84e13 ms.
    EXPECT_GT((first - second).at_msec(), 1.8e13);  // close to 2^64 ns
    Clock again = first;
    again.update();
    EXPECT_GE((again - first).at_msec(), 0.0);
}
