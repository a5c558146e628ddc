#pragma once
// The arrow keys, Shift, the space bar and the left mouse button pressed and let go through the
// system, as a person would: on Windows injected with SendInput into the canvas window of this
// process, on the Mac sent to the X screen with xdotool. Each returns once the framework sees
// the key or button in its new state, so that the push or release waits in the input tables for
// the next question, whatever the load of the machine.
#include <string>

#include "stimora.h"
#include "support/Eventually.h"

#ifdef _WIN32
#include "support/win32/CanvasWindow.h"
#else
#include <cstdlib>
#endif

namespace systemInput {

struct NamedKey {
    const Stimora::Keyboard::Key& key;
    int windowsCode;  // the virtual key
    const char* xName;  // the X key symbol
};

inline const NamedKey keys[] = {
    {Stimora::Keyboard::right, 0x27, "Right"}, {Stimora::Keyboard::left, 0x25, "Left"},
    {Stimora::Keyboard::up, 0x26, "Up"},       {Stimora::Keyboard::down, 0x28, "Down"},
    {Stimora::Keyboard::shift, 0x10, "Shift_L"}, {Stimora::Keyboard::spc, 0x20, "space"},
};

inline const NamedKey& named(const Stimora::Keyboard::Key& key) {
    for (const NamedKey& each : keys) {
        if (each.key.number == key.number) return each;
    }
    throw std::string("no system name for key ") + std::to_string(key.number);
}

#ifdef _WIN32
// Injected input goes to the window in front.
inline void focusCanvas() {
    focusCanvasWindow();
    dispatchPendingMessages();
}
inline void send(const Stimora::Keyboard::Key& key, bool down) { sendKey(named(key).windowsCode, !down); }
inline void sendLeftButton(bool down) { sendButton(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }
#else
inline void focusCanvas() {}
inline void send(const Stimora::Keyboard::Key& key, bool down) {
    std::system((std::string(down ? "xdotool keydown " : "xdotool keyup ") + named(key).xName).c_str());
}
inline void sendLeftButton(bool down) { std::system(down ? "xdotool mousedown 1" : "xdotool mouseup 1"); }
#endif

// Each is true when the framework saw the change.
inline bool keyDown(const Stimora::Keyboard::Key& key) {
    send(key, true);
    return eventually([&] { return key.pressed(); });
}
inline bool keyUp(const Stimora::Keyboard::Key& key) {
    send(key, false);
    return eventually([&] { return !key.pressed(); });
}
inline bool press(const Stimora::Keyboard::Key& key) { return keyDown(key) && keyUp(key); }
inline bool leftButton(bool down) {
    sendLeftButton(down);
    return eventually([&] { return Stimora::Mouse::left.pressed() == down; });
}

}  // namespace systemInput
