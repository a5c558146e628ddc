// Multiprocessing Services tasks over POSIX threads. A task's weight shares the processor among
// tasks that all want it; on the Mac a task that sleeps between short passes, as the input
// listener does, still runs as soon as it wakes, whatever its weight, since the scheduler
// favours a thread that has used little. Linux's nice values would also make such a thread
// wake late beside busy ones (a listener at +10 missed presses of 20 ms on a loaded machine), so
// weights are taken, for a task that is known, and every task runs at the process's own nice.
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <CoreServices/CoreServices.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>

namespace {

// A Mac task may ask for a stack of a few kilobytes; the X and font libraries beneath this
// stand-in need far more than that.
const size_t smallestTaskStack = 1 << 20;

// Built on first use, since programs ask for their task while their statics are being built,
// and never destroyed, since tasks (the input listener among them) outlive the program's
// statics at exit.
struct Tasks {
    std::mutex lock;
    std::set<MPTaskID> running;
};

Tasks& tasks() {
    static Tasks* const known = new Tasks;
    return *known;
}

pid_t currentThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

void registerTask(MPTaskID task) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    tasks().running.insert(task);
}

// An ended task is known no more, though its thread number may come back as a new thread's.
void forgetTask(MPTaskID task) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    tasks().running.erase(task);
}

// What a new task's thread needs from its creator, and the identifier it hands back once it is
// known, so that the creator can weight the task as soon as MPCreateTask returns.
struct TaskStart {
    TaskProc entry;
    void* parameter;
    std::mutex lock;
    std::condition_variable known;
    MPTaskID task = nullptr;
};

void* runTask(void* argument) {
    TaskStart& start = *static_cast<TaskStart*>(argument);
    const TaskProc entry = start.entry;
    void* const parameter = start.parameter;
    const MPTaskID self = MPCurrentTaskID();
    // A task's timed waits end close to their time-out, as on the Mac, rather than as much as
    // 50 µs later, as Linux lets a thread's timers run by default: a 100 µs wait would last
    // some 170 µs.
    prctl(PR_SET_TIMERSLACK, 1000UL);
    {
        // The creator frees `start` as soon as it sees the identifier: notify before unlocking.
        std::lock_guard<std::mutex> hold(start.lock);
        start.task = self;
        start.known.notify_one();
    }
    entry(parameter);
    forgetTask(self);
    return nullptr;
}

}  // namespace

extern "C" {

MPTaskID MPCurrentTaskID(void) {
    pid_t thread = currentThread();
    MPTaskID task = reinterpret_cast<MPTaskID>(static_cast<intptr_t>(thread));
    registerTask(task);
    return task;
}

OSStatus MPCreateTask(TaskProc entryPoint, void* parameter, ByteCount stackSize, MPQueueID, void*, void*,
                      MPTaskOptions, MPTaskID* task) {
    TaskStart start;
    start.entry = entryPoint;
    start.parameter = parameter;

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::max<size_t>(stackSize, smallestTaskStack));
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    int failed = pthread_create(&thread, &attributes, runTask, &start);
    pthread_attr_destroy(&attributes);
    if (failed) return kMPInsufficientResourcesErr;

    std::unique_lock<std::mutex> hold(start.lock);
    start.known.wait(hold, [&start] { return start.task != nullptr; });
    *task = start.task;
    return noErr;
}

OSStatus MPSetTaskWeight(MPTaskID task, MPTaskWeight) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    return tasks().running.count(task) ? OSStatus(noErr) : OSStatus(kMPInvalidIDErr);
}

}  // extern "C"
