#pragma once
// Stand-in: Multiprocessing Services tasks, semaphores and critical regions over POSIX threads.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef SInt32 OSStatus;
typedef unsigned long ByteCount;
typedef unsigned long ItemCount;
typedef UInt32 OptionBits;

// A time-out: positive values count milliseconds, negative values microseconds.
typedef SInt32 Duration;
enum {
    kDurationImmediate = 0,
    kDurationForever = 0x7FFFFFFF,
    kDurationMillisecond = 1,
    kDurationMicrosecond = -1
};

enum {
    kMPTimeoutErr = -29296,
    kMPInsufficientResourcesErr = -29298,
    kMPInvalidIDErr = -29299
};

// Tasks.
typedef struct OpaqueMPTaskID* MPTaskID;
typedef struct OpaqueMPQueueID* MPQueueID;
typedef UInt32 MPTaskWeight;
typedef OptionBits MPTaskOptions;
typedef OSStatus (*TaskProc)(void* parameter);

// Starts a task that runs entryPoint(parameter) and ends when it returns. The stand-in knows
// no queues: notifyQueue is to be NULL, and the termination parameters go unused.
OSStatus MPCreateTask(TaskProc entryPoint, void* parameter, ByteCount stackSize, MPQueueID notifyQueue,
                      void* terminationParameter1, void* terminationParameter2, MPTaskOptions options,
                      MPTaskID* task);
MPTaskID MPCurrentTaskID(void);
OSStatus MPSetTaskWeight(MPTaskID task, MPTaskWeight weight);

// Counting semaphores: a wait takes one unit, a signal gives one back up to the maximum.
typedef struct OpaqueMPSemaphoreID* MPSemaphoreID;
typedef ItemCount MPSemaphoreCount;
OSStatus MPCreateSemaphore(MPSemaphoreCount maximumValue, MPSemaphoreCount initialValue,
                           MPSemaphoreID* semaphore);
OSStatus MPSignalSemaphore(MPSemaphoreID semaphore);
OSStatus MPWaitOnSemaphore(MPSemaphoreID semaphore, Duration timeout);

// Critical regions: held by one task at a time, which may enter again and must exit as often.
typedef struct OpaqueMPCriticalRegionID* MPCriticalRegionID;
OSStatus MPCreateCriticalRegion(MPCriticalRegionID* criticalRegion);
OSStatus MPEnterCriticalRegion(MPCriticalRegionID criticalRegion, Duration timeout);
OSStatus MPExitCriticalRegion(MPCriticalRegionID criticalRegion);

#ifdef __cplusplus
}
#endif
