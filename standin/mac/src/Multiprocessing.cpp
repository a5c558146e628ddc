// Multiprocessing Services tasks over POSIX threads. A task's weight only ever makes a thread
// nicer: the default weight 100 and anything heavier run at the process's own nice value, and a
// lighter task gets a higher nice value, so the main task is favoured over a weight-1 listener
// as on the Mac, without asking for privileges.
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <CoreServices/CoreServices.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

const MPTaskWeight defaultWeight = 100;

// A Mac task may ask for a stack of a few kilobytes; the X and font libraries beneath this
// stand-in need far more than that.
const size_t smallestTaskStack = 1 << 20;

// Built on first use, since programs ask for their task while their statics are being built,
// and never destroyed, since tasks (the input listener among them) outlive the program's
// statics at exit.
struct Tasks {
    std::mutex lock;
    std::map<MPTaskID, pid_t> threadOf;
    // Weights are relative to this, taken from the main thread before any task was weighted,
    // so that weighting a task again does not add up.
    const int processNice = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
};

Tasks& tasks() {
    static Tasks* const known = new Tasks;
    return *known;
}

pid_t currentThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

void registerTask(MPTaskID task, pid_t thread) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    tasks().threadOf[task] = thread;
}

// An ended task's thread number may be handed to a new thread: its identifier must not reach it.
void forgetTask(MPTaskID task) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    tasks().threadOf.erase(task);
}

int niceForWeight(MPTaskWeight weight) {
    if (weight >= defaultWeight) return 0;
    if (weight < 1) weight = 1;
    return static_cast<int>(std::lround(5.0 * std::log10(static_cast<double>(defaultWeight) / weight)));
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
    registerTask(task, thread);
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

OSStatus MPSetTaskWeight(MPTaskID task, MPTaskWeight weight) {
    // Held across the change, so that a task ending meanwhile cannot pass its thread number on.
    std::lock_guard<std::mutex> hold(tasks().lock);
    auto found = tasks().threadOf.find(task);
    if (found == tasks().threadOf.end()) return kMPInvalidIDErr;
    setpriority(PRIO_PROCESS, static_cast<id_t>(found->second), tasks().processNice + niceForWeight(weight));
    return noErr;
}

}  // extern "C"
