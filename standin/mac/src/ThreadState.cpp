// Thread Manager states: kept per thread, so that a thread reads back the state it was given.
#include <Carbon/Carbon.h>

namespace {
thread_local ThreadState stateOfThisThread = kRunningThreadState;
const OSErr threadNotFoundErr = -618;
}  // namespace

extern "C" OSErr SetThreadState(ThreadID threadToSet, ThreadState newState, ThreadID) {
    if (threadToSet != kCurrentThreadID) return threadNotFoundErr;
    stateOfThisThread = newState;
    return noErr;
}

extern "C" OSErr GetThreadState(ThreadID threadToGet, ThreadState* threadState) {
    if (threadToGet != kCurrentThreadID) return threadNotFoundErr;
    *threadState = stateOfThisThread;
    return noErr;
}
