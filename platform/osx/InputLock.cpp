#include "InputLock.h"

#include <Carbon/Carbon.h>

namespace Stimora {

namespace {

// Made on first use by either thread, and never destroyed: the listener outlives the statics.
MPCriticalRegionID inputRegion() {
    static const MPCriticalRegionID region = [] {
        MPCriticalRegionID made = nullptr;
        MPCreateCriticalRegion(&made);
        return made;
    }();
    return region;
}

}  // namespace

InputLock::InputLock() { MPEnterCriticalRegion(inputRegion(), kDurationForever); }

InputLock::~InputLock() { MPExitCriticalRegion(inputRegion()); }

}  // namespace Stimora
