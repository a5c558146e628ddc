#include "APIMouseProperties.h"

#include <windows.h>

#include <cstring>

#include "APIHIDProperties.h"
#include "Clock.h"

namespace Stimora {

unsigned char APIMouseProperties::buttonstate[12];
POINT APIMouseProperties::position_;

namespace {

bool positionRead = false;
Clock positionReadAt;

void readPosition(POINT& position) {
    GetCursorPos(&position);
    positionRead = true;
    positionReadAt.update();
}

}  // namespace

void APIMouseProperties::initialize() { clear(); }

void APIMouseProperties::clear() { std::memset(buttonstate, 0, sizeof buttonstate); }

void APIMouseProperties::update() {
    Clock now;
    if (positionRead && (now - positionReadAt).at_msec() < APIHIDProperties::freshMilliseconds) return;
    readPosition(position_);
}

void APIMouseProperties::getPosition(int& x, int& y) {
    x = position_.x;
    y = position_.y;
}

// Windows keeps the pointer on the screen (and within a ClipCursor rectangle), so where it went
// is read back rather than taken as asked.
void APIMouseProperties::setPosition(int x, int y) {
    SetCursorPos(x, y);
    readPosition(position_);
}

unsigned char APIMouseProperties::get(Mouse::Button button, Mouse::ButtonState state) {
    APIHIDProperties::pollMessage();
    unsigned char& record = buttonstate[state * 3 + button.number];
    const unsigned char value = record;
    if (state != Mouse::pressed) record = 0;
    return value;
}

}  // namespace Stimora
