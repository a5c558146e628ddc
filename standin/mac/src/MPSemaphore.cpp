// Multiprocessing Services counting semaphores. A semaphore whose maximum is 0 can never be
// signalled: waiting on it is a plain timed sleep, which is how a polling task paces itself.
#include <CoreServices/CoreServices.h>

#include "MPObjects.h"
#include "MPTimeout.h"

struct OpaqueMPSemaphoreID {
    std::mutex lock;
    std::condition_variable signalled;
    MPSemaphoreCount value;
    MPSemaphoreCount maximum;
};

extern "C" {

OSStatus MPCreateSemaphore(MPSemaphoreCount maximumValue, MPSemaphoreCount initialValue,
                           MPSemaphoreID* semaphore) {
    if (initialValue > maximumValue) return kMPInsufficientResourcesErr;
    *semaphore = keptForTheProcess(new OpaqueMPSemaphoreID);
    (*semaphore)->value = initialValue;
    (*semaphore)->maximum = maximumValue;
    return noErr;
}

OSStatus MPSignalSemaphore(MPSemaphoreID semaphore) {
    if (!semaphore) return kMPInvalidIDErr;
    std::lock_guard<std::mutex> hold(semaphore->lock);
    if (semaphore->value == semaphore->maximum) return kMPInsufficientResourcesErr;
    ++semaphore->value;
    semaphore->signalled.notify_one();
    return noErr;
}

OSStatus MPWaitOnSemaphore(MPSemaphoreID semaphore, Duration timeout) {
    if (!semaphore) return kMPInvalidIDErr;
    std::unique_lock<std::mutex> hold(semaphore->lock);
    OSStatus result = waitWithTimeout(hold, semaphore->signalled, timeout,
                                      [semaphore] { return semaphore->value > 0; });
    if (result == noErr) --semaphore->value;
    return result;
}

}  // extern "C"
