#include "APIMouseProperties.h"

#include <Carbon/Carbon.h>

#include <cstring>

#include "InputLock.h"

namespace Stimora {

unsigned char APIMouseProperties::buttonstate[12];
::Point APIMouseProperties::position_;

namespace {

unsigned char& record(Mouse::ButtonState state, const Mouse::Button& button) {
    return APIMouseProperties::buttonstate[state * 3 + button.number];
}

const Mouse::ButtonState previous = Mouse::ButtonState(1);

}  // namespace

void APIMouseProperties::initialize() {
    InputLock hold;
    std::memset(buttonstate, 0, sizeof buttonstate);
}

void APIMouseProperties::clear() {
    InputLock hold;
    std::memset(&buttonstate[Mouse::pushed * 3], 0, 6);
}

void APIMouseProperties::update() {
    MouseTurn turn;
    const bool down = ::Button();
    ::Point where;
    GetMouse(&where);
    InputLock hold;
    const Mouse::Button& left = Mouse::left;
    record(previous, left) = record(Mouse::pressed, left);
    record(Mouse::pressed, left) = down ? 1 : 0;
    if (record(Mouse::pressed, left) != record(previous, left)) {
        record(Mouse::pushed, left) |= record(Mouse::pressed, left);
        record(Mouse::released, left) |= !record(Mouse::pressed, left);
    }
    position_ = where;
}

void APIMouseProperties::getPosition(int& x, int& y) {
    InputLock hold;
    x = position_.h;
    y = position_.v;
}

void APIMouseProperties::setPosition(int x, int y) {
    MouseTurn turn;
    CGPoint to;
    to.x = x;
    to.y = y;
    CGWarpMouseCursorPosition(to);
    InputLock hold;
    position_.h = static_cast<short>(x);
    position_.v = static_cast<short>(y);
}

unsigned char APIMouseProperties::get(Mouse::Button button, Mouse::ButtonState state) {
    InputLock hold;
    unsigned char& byte = record(state, button);
    const unsigned char value = byte;
    if (state != Mouse::pressed) byte = 0;
    return value;
}

}  // namespace Stimora
