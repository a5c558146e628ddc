#pragma once
#include "core/devices/Keyboard.h"

namespace Stimora {

// The Windows keyboard: snapshots of the thread's keyboard state, which the system keeps in step
// with the messages the thread has taken, and the edges found between two snapshots.
class APIKeyboardProperties {
public:
    // Rows by Keyboard::KeyState: 0 the current snapshot, 1 the previous one, 2 the pushes and
    // 3 the releases accumulated since they were last read. Columns are virtual-key codes; bit 7
    // of a byte means down.
    static unsigned char key[4][256];
    // The virtual-key code read for each key number; 0 is never down, so a key bound to it
    // never reports a press.
    static int keybinder[Keyboard::keyCount];

    static void initialize();
    static void bindKeyCode();
    static void update();
    // Whether the current snapshot has been read since the tables were zeroed.
    static bool snapshotTaken();
    // Pumps one message, then reads the key; a push or release is cleared by reading it. Keys
    // bound to one virtual-key code share their edges.
    static bool get(Keyboard::Key key, Keyboard::KeyState state);
    static void clearEdges();

private:
    static bool snapshotTaken_;
};

}  // namespace Stimora
