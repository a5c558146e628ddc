#include "APIHIDProperties.h"

#include <Carbon/Carbon.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Keyboard.h"
#include "core/devices/Mouse.h"

namespace Stimora {

void* APIHIDProperties::inputListnerTask = nullptr;

namespace {

enum Request { keepPolling, endTask, holdForExit };
std::atomic<int> request(keepPolling);

MPSemaphoreID makeSemaphore(MPSemaphoreCount maximum) {
    MPSemaphoreID semaphore = nullptr;
    MPCreateSemaphore(maximum, 0, &semaphore);
    return semaphore;
}

// Nothing signals it: a timed wait on it is how the task sleeps between passes.
MPSemaphoreID pace() {
    static const MPSemaphoreID semaphore = makeSemaphore(0);
    return semaphore;
}

// The task signals it after its first pass, and again when it has done what it was asked.
MPSemaphoreID taskAnswered() {
    static const MPSemaphoreID semaphore = makeSemaphore(1);
    return semaphore;
}

const Duration passInterval = 100 * kDurationMicrosecond;

// The task runs until the process ends, but it must not be inside the window system's library
// while that library is finalised at exit: it is held still, between two passes, first. This
// runs before the finalisers that the library registered during the task's first pass.
void holdListenerForExit() {
    if (!APIHIDProperties::inputListnerTask) return;
    request = holdForExit;
    MPWaitOnSemaphore(taskAnswered(), kDurationForever);
}

}  // namespace

void APIHIDProperties::initialize() {}

// Returns once the task has made its first pass, so that the first question after start-up
// already sees the keys and the pointer as they are. A task that cannot be made would never
// answer: that is refused, and no input would ever be read.
void APIHIDProperties::startListener() {
    request = keepPolling;
    MPTaskID task = nullptr;
    if (MPCreateTask(lisnerProcedure, nullptr, 4096, nullptr, nullptr, nullptr, 0, &task) != noErr) {
        throw Exception(typeid(APIHIDProperties), "API ERROR", "Failed to start the input listener task.");
    }
    MPSetTaskWeight(task, 1);
    inputListnerTask = task;
    MPWaitOnSemaphore(taskAnswered(), kDurationForever);
    static const bool heldAtExit = std::atexit(holdListenerForExit) == 0;
    (void)heldAtExit;
}

void APIHIDProperties::stopListener() {
    request = endTask;
    MPWaitOnSemaphore(taskAnswered(), kDurationForever);
    inputListnerTask = nullptr;
}

int32_t APIHIDProperties::lisnerProcedure(void*) {
    bool firstPass = true;
    while (request == keepPolling) {
        Keyboard::update();
        Mouse::update();
        if (firstPass) MPSignalSemaphore(taskAnswered());
        firstPass = false;
        MPWaitOnSemaphore(pace(), passInterval);
    }
    const bool exiting = request == holdForExit;
    MPSignalSemaphore(taskAnswered());
    if (exiting) MPWaitOnSemaphore(pace(), kDurationForever);
    return noErr;
}

}  // namespace Stimora
