#pragma once
#include "core/devices/Keyboard.h"
#include "core/devices/Mouse.h"

namespace Stimora {

// The keyboard and the mouse together: their start-up, the platform's input listener, and the
// one place where every key and button question is checked before it reaches the platform's
// tables.
class HumanInterfaceDevice {
public:
    static bool runningHIDListner;

    // Clears and binds the platform's tables and hides the software pointer.
    static void initialize();
    static void startListener();
    static void stopListener();

    // A state other than pressed, pushed and released, or a key or button the platform's tables
    // have no entry for, is refused with a pointer to a new Exception. Mouse::any asks left,
    // right and middle, and reports whether any of them is in the state; each of the three
    // questions consumes the edge it finds.
    static bool get(Keyboard::Key key, Keyboard::KeyState state);
    static bool get(Mouse::Button button, Mouse::ButtonState state);

    // Forgets the keyboard's pushes and releases not yet asked for.
    static void clear();
};

}  // namespace Stimora
