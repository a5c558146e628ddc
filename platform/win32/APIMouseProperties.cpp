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

// The pointer is where it was put, until the next sample says otherwise.
void APIMouseProperties::setPosition(int x, int y) {
    SetCursorPos(x, y);
    position_.x = x;
    position_.y = y;
}

unsigned char APIMouseProperties::get(Mouse::Button button, Mouse::ButtonState state) {
    APIHIDProperties::pollMessage();
    unsigned char& record = buttonstate[state * 3 + button.number];
    const unsigned char value = record;
    if (state != Mouse::pressed) record = 0;
    return value;
}

}  // namespace Stimora
