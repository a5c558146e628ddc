// Multiprocessing Services semaphores: counting between zero and a maximum, timed waits in
// milliseconds or microseconds, and signals that wake a waiting task.
#include <CoreServices/CoreServices.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

// One row gives a semaphore's maximum and starting count.
struct CountCase {
    MPSemaphoreCount maximum;
    MPSemaphoreCount initial;
};

class MPSemaphoreCountTest : public ::testing::TestWithParam<CountCase> {};

// For {3, 2}: two immediate waits succeed and a third times out; three signals succeed and a
// fourth is refused; three waits succeed and a fourth times out. For {0, 0} every loop runs zero
// times and every signal is refused.
TEST_P(MPSemaphoreCountTest, GivesWhatItHoldsAndTakesSignalsUpToItsMaximum) {
    const CountCase row = GetParam();
    MPSemaphoreID semaphore;
    ASSERT_EQ(MPCreateSemaphore(row.maximum, row.initial, &semaphore), noErr);
    for (MPSemaphoreCount unit = 0; unit < row.initial; ++unit) {
        EXPECT_EQ(MPWaitOnSemaphore(semaphore, kDurationImmediate), noErr) << "unit " << unit;
    }
    EXPECT_EQ(MPWaitOnSemaphore(semaphore, kDurationImmediate), kMPTimeoutErr);
    for (MPSemaphoreCount unit = 0; unit < row.maximum; ++unit) {
        EXPECT_EQ(MPSignalSemaphore(semaphore), noErr) << "signal " << unit;
    }
    EXPECT_EQ(MPSignalSemaphore(semaphore), kMPInsufficientResourcesErr);
    for (MPSemaphoreCount unit = 0; unit < row.maximum; ++unit) {
        EXPECT_EQ(MPWaitOnSemaphore(semaphore, kDurationImmediate), noErr) << "unit " << unit;
    }
    EXPECT_EQ(MPWaitOnSemaphore(semaphore, kDurationImmediate), kMPTimeoutErr);
}

// {0, 0} is the input listener's: a semaphore that can never be signalled.
INSTANTIATE_TEST_SUITE_P(Counts, MPSemaphoreCountTest, ::testing::Values(
    CountCase{0, 0}, CountCase{1, 0}, CountCase{1, 1}, CountCase{3, 2}, CountCase{3, 3}));

TEST(MPCreateSemaphore, RefusesMoreAtTheStartThanItsMaximum) {
    MPSemaphoreID semaphore = nullptr;
    // An initial count above the maximum is refused and the output is left untouched, still null.
    EXPECT_EQ(MPCreateSemaphore(1, 2, &semaphore), kMPInsufficientResourcesErr);
    EXPECT_EQ(semaphore, nullptr);
}

TEST(MPWaitOnSemaphore, RefusesANullSemaphore) {
    EXPECT_EQ(MPWaitOnSemaphore(nullptr, kDurationImmediate), kMPInvalidIDErr);
    EXPECT_EQ(MPSignalSemaphore(nullptr), kMPInvalidIDErr);
}

struct TimeoutCase {
    Duration timeout;
    microseconds lasts;
};

class MPWaitTimeoutTest : public ::testing::TestWithParam<TimeoutCase> {};

// The time-out is a lower bound; the upper one only catches a wait that ignores it altogether,
// with room for a loaded machine.
TEST_P(MPWaitTimeoutTest, TimesOutNoEarlierThanItsDuration) {
    MPSemaphoreID semaphore;
    // A maximum of 0 means no signal can arrive, so the wait always runs to its time-out.
    MPCreateSemaphore(0, 0, &semaphore);
    auto started = steady_clock::now();
    // Each row pairs a Duration with its length: -2500 means 2500 µs and `kDurationMillisecond`
    // means 1000 µs.
    EXPECT_EQ(MPWaitOnSemaphore(semaphore, GetParam().timeout), kMPTimeoutErr);
    auto waited = steady_clock::now() - started;
    EXPECT_GE(waited, GetParam().lasts);
    // The two-second margin allows for a loaded machine.
    EXPECT_LT(waited, GetParam().lasts + std::chrono::seconds(2));
}

INSTANTIATE_TEST_SUITE_P(Durations, MPWaitTimeoutTest, ::testing::Values(
    TimeoutCase{100 * kDurationMicrosecond, microseconds(100)},
    TimeoutCase{-2500, microseconds(2500)},
    TimeoutCase{kDurationMillisecond, microseconds(1000)},
    TimeoutCase{30 * kDurationMillisecond, microseconds(30000)}));

// Shared between the test and one task; it lives on the test's stack, so the test waits for `done`
// before returning.
struct Waiter {
    MPSemaphoreID awaited;
    MPSemaphoreID started;
    MPSemaphoreID done;
    Duration timeout;
    OSStatus result = -1;
};

OSStatus waitOnce(void* parameter) {
    Waiter& waiter = *static_cast<Waiter*>(parameter);
    // Signalled before the wait so the test knows the task is running before it checks that the
    // task blocks.
    MPSignalSemaphore(waiter.started);
    waiter.result = MPWaitOnSemaphore(waiter.awaited, waiter.timeout);
    MPSignalSemaphore(waiter.done);
    return noErr;
}

class MPSignalWakeTest : public ::testing::TestWithParam<Duration> {};

TEST_P(MPSignalWakeTest, ASignalFromAnotherTaskWakesAWaitingTask) {
    Waiter waiter;
    MPCreateSemaphore(1, 0, &waiter.awaited);
    MPCreateSemaphore(1, 0, &waiter.started);
    MPCreateSemaphore(1, 0, &waiter.done);
    waiter.timeout = GetParam();
    MPTaskID task;
    ASSERT_EQ(MPCreateTask(waitOnce, &waiter, 0, nullptr, nullptr, nullptr, 0, &task), noErr);
    ASSERT_EQ(MPWaitOnSemaphore(waiter.started, 10000), noErr);
    // Twenty quiet milliseconds on `done` show the task is blocked in its wait rather than
    // finished.
    EXPECT_EQ(MPWaitOnSemaphore(waiter.done, 20 * kDurationMillisecond), kMPTimeoutErr)
        << "the task did not wait";
    auto signalled = steady_clock::now();
    ASSERT_EQ(MPSignalSemaphore(waiter.awaited), noErr);
    ASSERT_EQ(MPWaitOnSemaphore(waiter.done, 10000), noErr);
    // The five-second bound only catches a signal that did not wake the task.
    EXPECT_LT(steady_clock::now() - signalled, std::chrono::seconds(5));
    EXPECT_EQ(waiter.result, noErr);
}

// Waiting forever and waiting one minute (60000 ms) must both end on the signal, well before any
// time-out.
INSTANTIATE_TEST_SUITE_P(Waits, MPSignalWakeTest, ::testing::Values(kDurationForever, 60000));

}  // namespace
