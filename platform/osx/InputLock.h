#pragma once

namespace Stimora {

// The one input lock of the Mac layer. The listener task holds it for each refresh of the key,
// button and position tables, and the main thread for each test-and-clear and position read, so
// that neither overwrites the other's bits: no push or release is lost and no cleared mark comes
// back. Held for table operations only, never across a wait or a call into the system.
class InputLock {
public:
    InputLock();
    ~InputLock();
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
};

}  // namespace Stimora
