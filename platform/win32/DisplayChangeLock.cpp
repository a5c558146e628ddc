#include "DisplayChangeLock.h"

namespace Stimora {

namespace {

// A mutex, which can be waited for within a limit and taken again by its holder; a holder that
// ended (its thread killed) leaves it to the next.
HANDLE changeLock() {
    static const HANDLE lock = CreateMutexA(nullptr, FALSE, nullptr);
    return lock;
}

}  // namespace

DisplayChangeLock::DisplayChangeLock(DWORD limit) {
    const DWORD waited = WaitForSingleObject(changeLock(), limit);
    held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

DisplayChangeLock::~DisplayChangeLock() {
    if (held_) ReleaseMutex(changeLock());
}

}  // namespace Stimora
