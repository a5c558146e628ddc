#pragma once
#include <cstdint>

#include "core/devices/Keyboard.h"

namespace Stimora {

// The Mac keyboard: the key maps that the listener task samples with GetKeys, and the edges
// found between two maps. Every table operation runs under the input lock.
class APIKeyboardProperties {
public:
    // Where one Mac key code sits in a group of four words.
    struct BINDING {
        int word;
        uint32_t mask;
    };

    // Groups of four words by Keyboard::KeyState: 0..3 the current map, 4..7 the previous one,
    // 8..11 the pushes and 12..15 the releases accumulated since they were last read. Each word
    // is a 32-bit part of the map in host order: key code k is word k / 32 under
    // 1 << (8 × (3 − (k mod 32) / 8) + k mod 8).
    static uint32_t key[16];
    // By key number; {0, 0} never reports a press.
    static BINDING keybinder[Keyboard::keyCount];

    static void initialize();
    static void bindKeyCode();
    static BINDING bindingOf(int macKeyCode);
    // One refresh; the listener task calls it about every 100 µs.
    static void update();
    // Tests the key's bits in the state's group, clearing a push or release that it reports.
    static bool get(Keyboard::Key key, Keyboard::KeyState state);
    static void clearEdges();
};

}  // namespace Stimora
