#include "APIKeyboardProperties.h"

#include <Carbon/Carbon.h>

#include "InputLock.h"

namespace Stimora {

uint32_t APIKeyboardProperties::key[16];
APIKeyboardProperties::BINDING APIKeyboardProperties::keybinder[Keyboard::keyCount];

namespace {

const int unbound = -1;

// Mac virtual key codes by key number. The punctuation and the keypad follow the Japanese (JIS)
// keyboard, where caret, underscore, at and colon have keys of their own.
const int macKeyCodes[Keyboard::keyCount] = {
    0x12, 0x13, 0x14, 0x15, 0x17, 0x16, 0x1A, 0x1C, 0x19, 0x1D,  //  0 one .. zero
    0x00, 0x0B, 0x08, 0x02, 0x0E, 0x03, 0x05, 0x04, 0x22, 0x26,  // 10 a .. j
    0x28, 0x25, 0x2E, 0x2D, 0x1F, 0x23, 0x0C, 0x0F, 0x01, 0x11,  // 20 k .. t
    0x20, 0x09, 0x0D, 0x07, 0x10, 0x06,                          // 30 u .. z
    0x2B, 0x2F, 0x2C,                                            // 36 comma, period, slash
    0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5B, 0x5C,  // 39 pad0 .. pad9
    0x24, 0x31, 0x35,                                            // 49 rtn, spc, esc
    0x7E, 0x7D, 0x7B, 0x7C,                                      // 52 up, down, left, right
    0x38, 0x3B, 0x3A,                                            // 56 shift, ctrl, alt (option)
    0x1B, unbound, 0x5D, 0x18, 0x5E,                             // 59 hyphen, equal, backslash, caret, underscore
    0x29, 0x27,                                                  // 64 semicolon, colon
    0x1E, 0x2A, 0x21,                                            // 66 leftbracket, rightbracket, at
    0x5F, 0x41, 0x4C,                                            // 69 padcomma, padperiod, padenter
    0x45, 0x4E, 0x43, 0x4B,                                      // 72 padplus, padminus, padasterisk, padslash
    0x51, 0x47,                                                  // 76 padequal, padclear
};

}  // namespace

void APIKeyboardProperties::initialize() { bindKeyCode(); }

void APIKeyboardProperties::bindKeyCode() {
    for (int number = 0; number < Keyboard::keyCount; ++number) {
        keybinder[number] = macKeyCodes[number] == unbound ? BINDING{0, 0} : bindingOf(macKeyCodes[number]);
    }
}

APIKeyboardProperties::BINDING APIKeyboardProperties::bindingOf(int macKeyCode) {
    const int inWord = macKeyCode % 32;
    return BINDING{macKeyCode / 32, uint32_t(1) << (8 * (3 - inWord / 8) + inWord % 8)};
}

void APIKeyboardProperties::update() {
    KeyMap map;
    GetKeys(map);
    InputLock hold;
    for (int i = 0; i < 4; ++i) {
        key[4 + i] = key[i];
        key[i] = EndianU32_BtoN(map[i].bigEndianValue);
        key[8 + i] |= key[i] & ~key[4 + i];
        key[12 + i] |= key[4 + i] & ~key[i];
    }
}

bool APIKeyboardProperties::get(Keyboard::Key which, Keyboard::KeyState state) {
    const BINDING binding = keybinder[which.number];
    InputLock hold;
    uint32_t& word = key[state * 4 + binding.word];
    const bool set = (word & binding.mask) != 0;
    if (set && state != Keyboard::pressed) word &= ~binding.mask;
    return set;
}

void APIKeyboardProperties::clearEdges() {
    InputLock hold;
    for (int i = 8; i < 16; ++i) key[i] = 0;
}

}  // namespace Stimora
