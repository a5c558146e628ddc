#include "InputLock.h"

#include <Carbon/Carbon.h>

namespace Stimora {

namespace {

MPCriticalRegionID newRegion() {
    MPCriticalRegionID made = nullptr;
    MPCreateCriticalRegion(&made);
    return made;
}

// Each is made on first use by either thread, and never destroyed: the listener outlives the
// statics.
MPCriticalRegionID inputRegion() {
    static const MPCriticalRegionID region = newRegion();
    return region;
}

MPCriticalRegionID mouseTurnRegion() {
    static const MPCriticalRegionID region = newRegion();
    return region;
}

}  // namespace

InputLock::InputLock() { MPEnterCriticalRegion(inputRegion(), kDurationForever); }

InputLock::~InputLock() { MPExitCriticalRegion(inputRegion()); }

MouseTurn::MouseTurn() { MPEnterCriticalRegion(mouseTurnRegion(), kDurationForever); }

MouseTurn::~MouseTurn() { MPExitCriticalRegion(mouseTurnRegion()); }

}  // namespace Stimora
