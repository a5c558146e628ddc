// Multiprocessing Services critical regions: one task at a time, entered again by its owner,
// and timed entries that give up.
#include <CoreServices/CoreServices.h>
#include <gtest/gtest.h>

#include <chrono>

namespace {

// Maximum 1 and count 0: a one-shot signal that starts unsignalled.
MPSemaphoreID newSignal() {
    MPSemaphoreID semaphore;
    MPCreateSemaphore(1, 0, &semaphore);
    return semaphore;
}

// A task that, each time it is asked, tries the region once (entering and leaving it again when
// it gets in) or exits it without having entered, and answers with the result. It ends when
// the test is done with it.
struct OtherTask {
    enum Attempt { enter, exitUnowned, finish };
    MPCriticalRegionID region;
    // Member initializers run before the constructor body, so both semaphores exist before the
    // task starts.
    MPSemaphoreID asked = newSignal();
    MPSemaphoreID answered = newSignal();
    Attempt attempt = enter;
    Duration timeout = kDurationImmediate;
    OSStatus result = -1;
    std::chrono::steady_clock::duration took{};

    // The task is created last so every field is set before `serve` can read it; its ID is not
    // kept.
    explicit OtherTask(MPCriticalRegionID region) : region(region) {
        MPTaskID task;
        MPCreateTask(serve, this, 0, nullptr, nullptr, nullptr, 0, &task);
    }
    // Waits for the task's final answer, so `serve` has stopped touching the object before it is
    // destroyed.
    ~OtherTask() {
        attempt = finish;
        ask();
    }

    OSStatus tryEnter(Duration within) {
        attempt = enter;
        timeout = within;
        return ask();
    }
    OSStatus tryExit() {
        attempt = exitUnowned;
        return ask();
    }
    // Asks without waiting for the answer; the answer comes with answer().
    void askToEnter(Duration within) {
        attempt = enter;
        timeout = within;
        MPSignalSemaphore(asked);
    }
    OSStatus answer() {
        // A positive Duration counts milliseconds, so this waits up to 20 seconds.
        EXPECT_EQ(MPWaitOnSemaphore(answered, 20000), noErr) << "the other task never answered";
        return result;
    }

private:
    OSStatus ask() {
        MPSignalSemaphore(asked);
        return answer();
    }

    // The test thread writes `attempt` and `timeout` before signalling `asked`, and the task
    // writes `result` and `took` before signalling `answered`, so the two semaphores order every
    // access to the shared fields.
    static OSStatus serve(void* parameter) {
        OtherTask& self = *static_cast<OtherTask*>(parameter);
        for (;;) {
            MPWaitOnSemaphore(self.asked, kDurationForever);
            if (self.attempt == finish) break;
            auto started = std::chrono::steady_clock::now();
            if (self.attempt == enter) {
                self.result = MPEnterCriticalRegion(self.region, self.timeout);
                // A successful entry is left at once so the region is free again for the test's
                // own later steps.
                if (self.result == noErr) MPExitCriticalRegion(self.region);
            } else {
                // Exits a region this task never entered.
                self.result = MPExitCriticalRegion(self.region);
            }
            self.took = std::chrono::steady_clock::now() - started;
            MPSignalSemaphore(self.answered);
        }
        MPSignalSemaphore(self.answered);  // the last use of `self`, which is gone once answered
        return noErr;
    }
};

MPCriticalRegionID newRegion() {
    MPCriticalRegionID region;
    EXPECT_EQ(MPCreateCriticalRegion(&region), noErr);
    return region;
}

// Two entries need two exits; a third exit finds the owner no longer holding it and gets
// `kMPInsufficientResourcesErr`.
TEST(MPCriticalRegion, ItsOwnerEntersAgainAndMustExitAsOften) {
    MPCriticalRegionID region = newRegion();
    EXPECT_EQ(MPEnterCriticalRegion(region, kDurationForever), noErr);
    EXPECT_EQ(MPEnterCriticalRegion(region, kDurationImmediate), noErr);
    EXPECT_EQ(MPExitCriticalRegion(region), noErr);
    EXPECT_EQ(MPExitCriticalRegion(region), noErr);
    EXPECT_EQ(MPExitCriticalRegion(region), kMPInsufficientResourcesErr);
}

// The other task is refused while the entry count is 2, still refused at 1, and admitted only at
// 0.
TEST(MPCriticalRegion, KeepsOtherTasksOutUntilItsOwnerHasExitedAsOftenAsItEntered) {
    MPCriticalRegionID region = newRegion();
    OtherTask other(region);
    MPEnterCriticalRegion(region, kDurationForever);
    MPEnterCriticalRegion(region, kDurationForever);
    EXPECT_EQ(other.tryEnter(kDurationImmediate), kMPTimeoutErr);
    MPExitCriticalRegion(region);
    EXPECT_EQ(other.tryEnter(kDurationImmediate), kMPTimeoutErr);
    MPExitCriticalRegion(region);
    EXPECT_EQ(other.tryEnter(kDurationImmediate), noErr);
}

TEST(MPCriticalRegion, ATimedEntryGivesUpNoEarlierThanItsTimeOut) {
    MPCriticalRegionID region = newRegion();
    OtherTask other(region);
    MPEnterCriticalRegion(region, kDurationForever);
    // A negative Duration counts microseconds and a positive one milliseconds: -500 means 500 µs
    // and 15 means 15 ms.
    for (Duration timeout : {Duration(-500), Duration(15)}) {
        SCOPED_TRACE(timeout);
        EXPECT_EQ(other.tryEnter(timeout), kMPTimeoutErr);
        auto expected = timeout < 0 ? std::chrono::microseconds(-timeout) : std::chrono::milliseconds(timeout);
        EXPECT_GE(other.took, expected);
    }
    MPExitCriticalRegion(region);
}

TEST(MPCriticalRegion, AWaitingTaskEntersOnceTheOwnerExits) {
    MPCriticalRegionID region = newRegion();
    OtherTask other(region);
    MPEnterCriticalRegion(region, kDurationForever);
    // The other task waits without limit, so the 20 ms wait on `answered` below must time out
    // while the region is held.
    other.askToEnter(kDurationForever);
    EXPECT_EQ(MPWaitOnSemaphore(other.answered, 20 * kDurationMillisecond), kMPTimeoutErr)
        << "the other task got in while the region was held";
    MPExitCriticalRegion(region);
    EXPECT_EQ(other.answer(), noErr);
}

TEST(MPCriticalRegion, OnlyItsOwnerCanExitIt) {
    MPCriticalRegionID region = newRegion();
    OtherTask other(region);
    MPEnterCriticalRegion(region, kDurationForever);
    // The failed exit must not release the region, so an entry attempt straight afterwards is
    // still refused.
    EXPECT_EQ(other.tryExit(), kMPInsufficientResourcesErr);
    EXPECT_EQ(other.tryEnter(kDurationImmediate), kMPTimeoutErr);
    MPExitCriticalRegion(region);
}

TEST(MPCriticalRegion, RefusesANullRegion) {
    EXPECT_EQ(MPEnterCriticalRegion(nullptr, kDurationImmediate), kMPInvalidIDErr);
    EXPECT_EQ(MPExitCriticalRegion(nullptr), kMPInvalidIDErr);
}

// Two tasks add to one plain counter inside the region: no addition may be lost.
struct SharedCount {
    MPCriticalRegionID region;
    MPSemaphoreID finished;
    long count = 0;
};

// With two tasks the total must come to 200,000.
const long additionsPerTask = 100000;

OSStatus addInsideTheRegion(void* parameter) {
    SharedCount& shared = *static_cast<SharedCount*>(parameter);
    for (long i = 0; i < additionsPerTask; ++i) {
        MPEnterCriticalRegion(shared.region, kDurationForever);
        ++shared.count;
        MPExitCriticalRegion(shared.region);
    }
    MPSignalSemaphore(shared.finished);
    return noErr;
}

TEST(MPCriticalRegion, LosesNoUpdateBetweenTasksThatShareData) {
    SharedCount shared;
    shared.region = newRegion();
    // Maximum 2 so that both tasks' signals are kept.
    MPCreateSemaphore(2, 0, &shared.finished);
    MPTaskID first, second;
    ASSERT_EQ(MPCreateTask(addInsideTheRegion, &shared, 0, nullptr, nullptr, nullptr, 0, &first), noErr);
    ASSERT_EQ(MPCreateTask(addInsideTheRegion, &shared, 0, nullptr, nullptr, nullptr, 0, &second), noErr);
    // Both tasks must finish before the test returns, since they use `shared` on this stack frame.
    ASSERT_EQ(MPWaitOnSemaphore(shared.finished, 60000), noErr);
    ASSERT_EQ(MPWaitOnSemaphore(shared.finished, 60000), noErr);
    // Reads the counter inside the region, like the tasks that wrote it.
    MPEnterCriticalRegion(shared.region, kDurationForever);
    EXPECT_EQ(shared.count, 2 * additionsPerTask);
    MPExitCriticalRegion(shared.region);
}

}  // namespace
