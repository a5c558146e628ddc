#include "core/devices/Mouse.h"

#include "APIMouseProperties.h"
#include "core/devices/HumanInterfaceDevice.h"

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
// refreshes Mouse::x and Mouse::y meanwhile, they may hold an older sample.
int Mouse::POSITIONVAL::operator=(int value) {
    store(value);
    int toX = 0, toY = 0;
    APIMouseProperties::getPosition(toX, toY);
    (this == &Mouse::x ? toX : toY) = value;
    APIMouseProperties::setPosition(toX, toY);
    return value;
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

Point Mouse::setPosition(const Point& p) {
    const int toX = static_cast<int>(p.x), toY = static_cast<int>(p.y);
    x.store(toX);
    y.store(toY);
    APIMouseProperties::setPosition(toX, toY);
    return Point(toX, toY, 0.0);
}

void Mouse::show() { show_local_pointer_ = true; }

void Mouse::hide() { show_local_pointer_ = false; }

}  // namespace Stimora
