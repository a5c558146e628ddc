/*
 * Keeps the pointer's state for the input listener task. update samples the button and the
 * position, then records the left button's current and previous bytes and the pushes and releases
 * since they were last read, all under InputLock. get reads one byte and clears every state but
 * pressed. setPosition moves the pointer onto the nearest display, warps it there and stores that
 * point at once.
 */
#include "APIMouseProperties.h"

#include <ApplicationServices/ApplicationServices.h>
#include <Carbon/Carbon.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "InputLock.h"

namespace Stimora {

unsigned char APIMouseProperties::buttonstate[12];
::Point APIMouseProperties::position_;

namespace {

// Three buttons for each state: four states fill the 12 bytes.
unsigned char& record(Mouse::ButtonState state, const Mouse::Button& button) {
    return APIMouseProperties::buttonstate[state * 3 + button.number];
}

// State 1 is used as the group that holds the previous sample.
const Mouse::ButtonState previous = Mouse::ButtonState(1);

const uint32_t mostDisplays = 32;

// The point of the displays nearest to (x, y), where the Mac keeps a pointer sent anywhere else:
// the position recorded is then where the pointer went, and fits GetMouse's 16-bit coordinates,
// which alone bound it when no display is listed.
void ontoADisplay(int& x, int& y) {
    CGDirectDisplayID ids[mostDisplays];
    uint32_t count = 0;
    if (CGGetActiveDisplayList(mostDisplays, ids, &count) != kCGErrorSuccess) count = 0;
    // These clamped values are used as they are when no display is listed or every display has
    // zero size.
    double nearestX = std::clamp(x, SHRT_MIN, SHRT_MAX), nearestY = std::clamp(y, SHRT_MIN, SHRT_MAX);
    double nearest = -1;
    for (uint32_t i = 0; i < count; ++i) {
        const CGRect bounds = CGDisplayBounds(ids[i]);
        if (bounds.size.width < 1 || bounds.size.height < 1) continue;
        const double left = bounds.origin.x, top = bounds.origin.y;
        // A display's last pixel lies at origin + size − 1. For a display at (0, 0) of 1440×900,
        // the point (2000, −5) becomes (1439, 0), at squared distance 561² + 5².
        const double onX = std::clamp<double>(x, left, left + bounds.size.width - 1);
        const double onY = std::clamp<double>(y, top, top + bounds.size.height - 1);
        const double distance = (onX - x) * (onX - x) + (onY - y) * (onY - y);
        // On a tie the display listed first is kept.
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            nearestX = onX;
            nearestY = onY;
        }
    }
    x = static_cast<int>(nearestX);
    y = static_cast<int>(nearestY);
}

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
    // The Carbon calls run before the lock is taken, so the lock covers only the table updates.
    const bool down = ::Button();
    ::Point where;
    GetMouse(&where);
    InputLock hold;
    const Mouse::Button& left = Mouse::left;
    record(previous, left) = record(Mouse::pressed, left);
    record(Mouse::pressed, left) = down ? 1 : 0;
    // Edges are only added, never cleared, here. Going from 0 to 1 sets pushed, going from 1 to 0
    // sets released, and each stays set until get reads it.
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
    ontoADisplay(x, y);
    MouseTurn turn;
    CGPoint to;
    to.x = x;
    to.y = y;
    CGWarpMouseCursorPosition(to);
    InputLock hold;
    // Stored at once, so getPosition returns the new point before the next update.
    position_.h = static_cast<short>(x);
    position_.v = static_cast<short>(y);
}

unsigned char APIMouseProperties::get(Mouse::Button button, Mouse::ButtonState state) {
    InputLock hold;
    unsigned char& byte = record(state, button);
    const unsigned char value = byte;
    // Reading pushed, released or previous uses it up and resets it to 0; pressed is only read.
    if (state != Mouse::pressed) byte = 0;
    return value;
}

}  // namespace Stimora
