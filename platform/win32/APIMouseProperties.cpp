#include "APIMouseProperties.h"

#include <windows.h>

#include <cstring>

#include "APIHIDProperties.h"

namespace Stimora {

unsigned char APIMouseProperties::buttonstate[12];
POINT APIMouseProperties::position_;

void APIMouseProperties::initialize() { clear(); }

void APIMouseProperties::clear() { std::memset(buttonstate, 0, sizeof buttonstate); }

void APIMouseProperties::update() { GetCursorPos(&position_); }

void APIMouseProperties::getPosition(int& x, int& y) {
    x = position_.x;
    y = position_.y;
}

// Windows keeps the pointer on the screen (and within a ClipCursor rectangle), so where it went
// is read back rather than taken as asked.
void APIMouseProperties::setPosition(int x, int y) {
    SetCursorPos(x, y);
    GetCursorPos(&position_);
}

unsigned char APIMouseProperties::get(Mouse::Button button, Mouse::ButtonState state) {
    APIHIDProperties::pollMessage();
    unsigned char& record = buttonstate[state * 3 + button.number];
    const unsigned char value = record;
    if (state != Mouse::pressed) record = 0;
    return value;
}

}  // namespace Stimora
