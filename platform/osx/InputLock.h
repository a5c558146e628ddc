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

// The mouse is refreshed by the listener and by the main thread (when it reads Mouse::x or
// Mouse::y), and each refresh asks the system outside the input lock. Refreshes and pointer moves
// take turns from the sample to the tables, so that a sample never lands after a newer one (an
// older button state after a newer one is a false push or release) nor after a move. Questions
// about the buttons never take a turn, so they never wait for the system.
class MouseTurn {
public:
    MouseTurn();
    ~MouseTurn();
    MouseTurn(const MouseTurn&) = delete;
    MouseTurn& operator=(const MouseTurn&) = delete;
};

}  // namespace Stimora
