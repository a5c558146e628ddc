#include "core/devices/Mouse.h"

#include <cmath>
#include <typeinfo>

#include "APIMouseProperties.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/HumanInterfaceDevice.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {

const Mouse::Button Mouse::left(0), Mouse::right(1), Mouse::middle(2);
const Mouse::Button Mouse::any(-1);

Mouse::POSITIONVAL Mouse::x;
Mouse::POSITIONVAL Mouse::y;

bool Mouse::show_local_pointer_ = false;

bool Mouse::Button::pressed() const { return get(Mouse::pressed); }
bool Mouse::Button::pushed() const { return get(Mouse::pushed); }
bool Mouse::Button::released() const { return get(Mouse::released); }
bool Mouse::Button::get(ButtonState state) const { return HumanInterfaceDevice::get(*this, state); }

Mouse::POSITIONVAL::operator int() const {
    Mouse::update();
    return value();
}

// The pointer moves along one axis from where the platform last put or saw it: where a listener
// refreshes Mouse::x and Mouse::y meanwhile, they may hold an older sample. The value kept is
// where the pointer went, which off the screen is not where it was asked to go.
int Mouse::POSITIONVAL::operator=(int value) {
    int toX = 0, toY = 0;
    APIMouseProperties::getPosition(toX, toY);
    (this == &Mouse::x ? toX : toY) = value;
    moveTo(toX, toY);
    return this->value();
}

bool Mouse::get(Button button, ButtonState state) { return HumanInterfaceDevice::get(button, state); }

void Mouse::update() {
    APIMouseProperties::update();
    int sampledX = 0, sampledY = 0;
    APIMouseProperties::getPosition(sampledX, sampledY);
    x.store(sampledX);
    y.store(sampledY);
}

void Mouse::initialize() {
    APIMouseProperties::initialize();
    show_local_pointer_ = false;
}

void Mouse::clear() { APIMouseProperties::clear(); }

Point Mouse::getPosition() {
    update();
    return Point(x.value(), y.value(), 0.0);
}

// A coordinate beyond int is as far off the screen as int's end, and the pointer stops at the
// screen's edge either way; one that is not a number names no place to go.
Point Mouse::setPosition(const Point& p) {
    if (std::isnan(p.x) || std::isnan(p.y)) {
        throw Exception(typeid(Mouse), "ARGUMENT ERROR", "The pointer position must be a number.");
    }
    moveTo(saturatedInt(p.x), saturatedInt(p.y));
    return Point(x.value(), y.value(), 0.0);
}

// The platform keeps the pointer on the screen; x and y take where it went.
void Mouse::moveTo(int toX, int toY) {
    APIMouseProperties::setPosition(toX, toY);
    int atX = 0, atY = 0;
    APIMouseProperties::getPosition(atX, atY);
    x.store(atX);
    y.store(atY);
}

void Mouse::show() { show_local_pointer_ = true; }

void Mouse::hide() { show_local_pointer_ = false; }

}  // namespace Stimora
