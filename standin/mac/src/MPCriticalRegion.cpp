// Multiprocessing Services critical regions: one owner at a time, which may enter again and
// leaves the region only when it has exited as often as it entered.
#include <CoreServices/CoreServices.h>

#include <thread>

#include "MPObjects.h"
#include "MPTimeout.h"

struct OpaqueMPCriticalRegionID {
    std::mutex lock;
    std::condition_variable left;
    std::thread::id owner;  // no thread while the region is free
    ItemCount depth = 0;
};

extern "C" {

OSStatus MPCreateCriticalRegion(MPCriticalRegionID* criticalRegion) {
    *criticalRegion = keptForTheProcess(new OpaqueMPCriticalRegionID);
    return noErr;
}

OSStatus MPEnterCriticalRegion(MPCriticalRegionID region, Duration timeout) {
    if (!region) return kMPInvalidIDErr;
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock<std::mutex> hold(region->lock);
    if (region->depth > 0 && region->owner == self) {
        ++region->depth;
        return noErr;
    }
    OSStatus result = waitWithTimeout(hold, region->left, timeout, [region] { return region->depth == 0; });
    if (result == noErr) {
        region->owner = self;
        region->depth = 1;
    }
    return result;
}

OSStatus MPExitCriticalRegion(MPCriticalRegionID region) {
    if (!region) return kMPInvalidIDErr;
    std::lock_guard<std::mutex> hold(region->lock);
    if (region->depth == 0 || region->owner != std::this_thread::get_id()) return kMPInsufficientResourcesErr;
    if (--region->depth == 0) {
        region->owner = std::thread::id();
        region->left.notify_one();
    }
    return noErr;
}

}  // extern "C"
