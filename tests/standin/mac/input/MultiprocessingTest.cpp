// Multiprocessing Services tasks: they run their entry on a thread of their own, are known by
// their identifier while they run, and take weights without changing their nice values.
#include <CoreServices/CoreServices.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <thread>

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
