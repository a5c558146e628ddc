// Multiprocessing Services tasks over POSIX threads. A task's weight only ever makes a thread
// nicer: the default weight 100 and anything heavier run at the process's own nice value, and a
// lighter task gets a higher nice value, so the main task is favoured over a weight-1 listener
// as on the Mac, without asking for privileges.
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <CoreServices/CoreServices.h>

#include <cmath>
#include <map>
#include <mutex>

namespace {

const MPTaskWeight defaultWeight = 100;
const OSStatus kMPInvalidIDErr = -29294;

// Built on first use: programs ask for their task while their statics are being built.
struct Tasks {
    std::mutex lock;
    std::map<MPTaskID, pid_t> threadOf;
};

Tasks& tasks() {
    static Tasks known;
    return known;
}

pid_t currentThread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

void registerTask(MPTaskID task, pid_t thread) {
    std::lock_guard<std::mutex> hold(tasks().lock);
    tasks().threadOf[task] = thread;
}

int niceForWeight(MPTaskWeight weight) {
    if (weight >= defaultWeight) return 0;
    if (weight < 1) weight = 1;
    return static_cast<int>(std::lround(5.0 * std::log10(static_cast<double>(defaultWeight) / weight)));
}

}  // namespace

extern "C" {

MPTaskID MPCurrentTaskID(void) {
    pid_t thread = currentThread();
    MPTaskID task = reinterpret_cast<MPTaskID>(static_cast<intptr_t>(thread));
    registerTask(task, thread);
    return task;
}

OSStatus MPSetTaskWeight(MPTaskID task, MPTaskWeight weight) {
    pid_t thread;
    {
        std::lock_guard<std::mutex> hold(tasks().lock);
        auto found = tasks().threadOf.find(task);
        if (found == tasks().threadOf.end()) return kMPInvalidIDErr;
        thread = found->second;
    }
    int base = getpriority(PRIO_PROCESS, 0);
    setpriority(PRIO_PROCESS, static_cast<id_t>(thread), base + niceForWeight(weight));
    return noErr;
}

}  // extern "C"
