// Multiprocessing Services tasks: they run their entry on a thread of their own, are known by
// their identifier while they run, and take weights without changing their nice values.
#include <CoreServices/CoreServices.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "support/Eventually.h"

namespace {

int processNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(getpid())); }
int niceOfThisThread() { return getpriority(PRIO_PROCESS, 0); }

MPSemaphoreID newSignal() {
    MPSemaphoreID semaphore;
    MPCreateSemaphore(1, 0, &semaphore);
    return semaphore;
}

// What a task saw of itself, handed back when `done` is signalled. It starts when `go` is.
struct TaskReport {
    MPSemaphoreID go = newSignal();
    MPSemaphoreID done = newSignal();
    const void* parameter = nullptr;
    MPTaskID id = nullptr;
    std::thread::id thread;
    int nice = 0;
};

OSStatus reportOnItself(void* parameter) {
    TaskReport& report = *static_cast<TaskReport*>(parameter);
    MPWaitOnSemaphore(report.go, kDurationForever);
    report.parameter = parameter;
    report.id = MPCurrentTaskID();
    report.thread = std::this_thread::get_id();
    report.nice = niceOfThisThread();
    MPSignalSemaphore(report.done);
    return noErr;
}

MPTaskID start(TaskProc entry, void* parameter, ByteCount stack = 4096) {
    MPTaskID task = nullptr;
    EXPECT_EQ(MPCreateTask(entry, parameter, stack, nullptr, nullptr, nullptr, 0, &task), noErr);
    EXPECT_NE(task, nullptr);
    return task;
}

TEST(MPCreateTask, RunsTheEntryWithItsParameterOnAThreadWhoseTaskIsTheOneReturned) {
    TaskReport report;
    MPTaskID task = start(reportOnItself, &report);
    MPSignalSemaphore(report.go);
    ASSERT_EQ(MPWaitOnSemaphore(report.done, 10000), noErr);
    EXPECT_EQ(report.parameter, &report);
    EXPECT_EQ(report.id, task);
    EXPECT_NE(report.thread, std::this_thread::get_id());
}

OSStatus useMuchStack(void* parameter) {
    volatile unsigned char scratch[256 * 1024];
    std::memset(const_cast<unsigned char*>(scratch), 1, sizeof scratch);
    MPSignalSemaphore(static_cast<MPSemaphoreID>(parameter));
    return noErr;
}

TEST(MPCreateTask, GivesATaskThatAsksForAFewKilobytesAStackTheLinuxLibrariesCanRunOn) {
    MPSemaphoreID done = newSignal();
    start(useMuchStack, done, 4096);
    EXPECT_EQ(MPWaitOnSemaphore(done, 10000), noErr);
}

// A weight shares the processor on the Mac, but never delays a task that wakes from a sleep:
// here every weight leaves the task at the process's own nice value.
class MPSetTaskWeightTest : public ::testing::TestWithParam<MPTaskWeight> {};

TEST_P(MPSetTaskWeightTest, LeavesTheTaskAtTheProcesssNiceValue) {
    TaskReport report;
    MPTaskID task = start(reportOnItself, &report);
    ASSERT_EQ(MPSetTaskWeight(task, GetParam()), noErr);
    MPSignalSemaphore(report.go);
    ASSERT_EQ(MPWaitOnSemaphore(report.done, 10000), noErr);
    EXPECT_EQ(report.nice, processNice());
}

INSTANTIATE_TEST_SUITE_P(Weights, MPSetTaskWeightTest, ::testing::Values(1, 10, 99, 100, 10000));

OSStatus endAtOnce(void* parameter) {
    MPSignalSemaphore(static_cast<MPSemaphoreID>(parameter));
    return noErr;
}

TEST(MPSetTaskWeight, RefusesATaskThatHasEnded) {
    MPSemaphoreID ended = newSignal();
    MPTaskID task = start(endAtOnce, ended);
    ASSERT_EQ(MPWaitOnSemaphore(ended, 10000), noErr);
    EXPECT_TRUE(eventually([task] { return MPSetTaskWeight(task, 1) == kMPInvalidIDErr; }));
}

TEST(MPSetTaskWeight, RefusesAnIdentifierNoTaskHas) {
    EXPECT_EQ(MPSetTaskWeight(nullptr, 1), kMPInvalidIDErr);
}

}  // namespace

// A task that polls, as the input listener does, sleeping 100 µs between short passes: how long
// each of its sleeps really lasted, over the time given.
struct Poller {
    MPSemaphoreID done = newSignal();
    double seconds = 0;
    std::vector<double> gaps;  // in milliseconds
};

OSStatus poll(void* parameter) {
    Poller& poller = *static_cast<Poller*>(parameter);
    MPSemaphoreID pace;
    MPCreateSemaphore(0, 0, &pace);
    const auto start = std::chrono::steady_clock::now();
    auto before = start;
    while (before - start < std::chrono::duration<double>(poller.seconds)) {
        MPWaitOnSemaphore(pace, -100);
        const auto now = std::chrono::steady_clock::now();
        poller.gaps.push_back(std::chrono::duration<double, std::milli>(now - before).count());
        before = now;
    }
    MPSignalSemaphore(poller.done);
    return noErr;
}

long longerThan(const std::vector<double>& gaps, double milliseconds) {
    return std::count_if(gaps.begin(), gaps.end(), [milliseconds](double gap) { return gap > milliseconds; });
}

// Beside busy processes, the lightest task wakes from its sleeps as soon as one of the main task's
// weight: on the Mac a weight shares the processor among tasks that want it, and delays no task
// that wakes. The two tasks and two busy processes share one processor, so that the busy ones
// meet both tasks alike, and so does whatever else the machine does.
TEST(MPSetTaskWeight, ALightTaskWakesAsSoonAsAHeavyOneBesideBusyProcesses) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int one = 0;
    while (!CPU_ISSET(one, &allowed)) ++one;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(one, &only);
    ASSERT_EQ(sched_setaffinity(0, sizeof only, &only), 0);
    std::vector<pid_t> busy;
    for (unsigned i = 0; i < 2; ++i) {
        const pid_t child = fork();
        if (child == 0) {
            for (;;) {
            }
        }
        ASSERT_GT(child, 0);
        busy.push_back(child);
    }
    Poller light, heavy;
    light.seconds = heavy.seconds = 2;
    const MPTaskID lightTask = start(poll, &light);
    const MPTaskID heavyTask = start(poll, &heavy);
    MPSetTaskWeight(lightTask, 1);
    MPSetTaskWeight(heavyTask, 10000);
    const bool finished = MPWaitOnSemaphore(light.done, 60000) == noErr && MPWaitOnSemaphore(heavy.done, 60000) == noErr;
    for (pid_t child : busy) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
    ASSERT_TRUE(finished);
    // A key press that falls within a long sleep is never seen. At nice +10, 10 to 15 of the
    // light task's sleeps lasted over 10 ms, where 2 to 4 of the main task's did; at one nice
    // value the two sleep alike.
    const long lightLong = longerThan(light.gaps, 10.0), heavyLong = longerThan(heavy.gaps, 10.0);
    std::printf("sleeps of 100 us that lasted over 10 ms: %ld at weight 1, %ld at weight 10000 (of %zu, %zu)\n",
                lightLong, heavyLong, light.gaps.size(), heavy.gaps.size());
    EXPECT_LE(lightLong, heavyLong + 3);
}
