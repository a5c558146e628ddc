#include "APIKeyboardProperties.h"

#include <windows.h>

#include <cstring>

#include "APIHIDProperties.h"

namespace Stimora {

unsigned char APIKeyboardProperties::key[4][256];
int APIKeyboardProperties::keybinder[Keyboard::keyCount];
bool APIKeyboardProperties::snapshotTaken_ = false;

namespace {

// By key number. caret, underscore and at sit where a Japanese keyboard has them (VK_OEM_7,
// VK_OEM_102, VK_OEM_3), as their Mac bindings do; equal and most of the keypad's extra keys
// have no binding.
const int virtualKeyCodes[Keyboard::keyCount] = {
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30,  //  0 one .. zero
    0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A,  // 10 a .. j
    0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54,  // 20 k .. t
    0x55, 0x56, 0x57, 0x58, 0x59, 0x5A,                          // 30 u .. z
    0xBC, 0xBE, 0xBF,                                            // 36 comma, period, slash
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,  // 39 pad0 .. pad9
    VK_RETURN, VK_SPACE, VK_ESCAPE,                              // 49 rtn, spc, esc
    VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT,                           // 52
    VK_SHIFT, VK_CONTROL, VK_MENU,                               // 56 either side
    0xBD, 0, 0xDC, 0xDE, 0xE2,                                   // 59 hyphen, equal, backslash, caret, underscore
    0xBA, 0xBA,                                                  // 64 semicolon, colon: one key
    0xDB, 0xDD, 0xC0,                                            // 66 leftbracket, rightbracket, at
    0, 0, 0,                                                     // 69 padcomma, padperiod, padenter
    VK_ADD, VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE,                 // 72 padplus .. padslash
    0, 0,                                                        // 76 padequal, padclear
};

}  // namespace

void APIKeyboardProperties::initialize() {
    std::memset(key, 0, sizeof key);
    snapshotTaken_ = false;
    bindKeyCode();
}

void APIKeyboardProperties::bindKeyCode() { std::memcpy(keybinder, virtualKeyCodes, sizeof keybinder); }

void APIKeyboardProperties::update() {
    std::memcpy(key[1], key[0], sizeof key[0]);
    GetKeyboardState(key[0]);
    for (int code = 0; code < 256; ++code) {
        key[Keyboard::pushed][code] |= key[0][code] & ~key[1][code];
        key[Keyboard::released][code] |= key[1][code] & ~key[0][code];
    }
    snapshotTaken_ = true;
}

bool APIKeyboardProperties::snapshotTaken() { return snapshotTaken_; }

bool APIKeyboardProperties::get(Keyboard::Key which, Keyboard::KeyState state) {
    APIHIDProperties::pollMessage();
    const int code = keybinder[which.number];
    unsigned char& byte = key[state][code];
    const bool down = (byte & 0x80) != 0;
    if (state != Keyboard::pressed) byte = 0;
    return down;
}

void APIKeyboardProperties::clearEdges() {
    std::memset(key[Keyboard::pushed], 0, sizeof key[0]);
    std::memset(key[Keyboard::released], 0, sizeof key[0]);
}

}  // namespace Stimora
