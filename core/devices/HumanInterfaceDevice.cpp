/*
 * Checks every key and button question before it reaches the platform's keyboard and mouse tables,
 * and starts or stops the platform's input listener once per change through one shared flag.
 * Keyboard and Mouse send their questions here, so both get the same refusal on a bad state or
 * number.
 */
#include "core/devices/HumanInterfaceDevice.h"

#include "APIHIDProperties.h"
#include "APIKeyboardProperties.h"
#include "APIMouseProperties.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// Shared by startListener and stopListener: a second start or stop in a row reaches the platform
// no more.
bool HumanInterfaceDevice::runningHIDListner = false;

namespace {

// Only 0, 2 and 3 pass; 1, the platform's previous snapshot, is refused like any other number.
bool askable(int state) { return state == Keyboard::pressed || state == Keyboard::pushed || state == Keyboard::released; }

// The tables have entries for these numbers only; anything else would read or clear beside them.
bool bound(int number, int count) { return number >= 0 && number < count; }

}  // namespace

void HumanInterfaceDevice::initialize() {
    APIHIDProperties::initialize();
    APIKeyboardProperties::initialize();
    APIMouseProperties::initialize();
    Mouse::hide();
}

void HumanInterfaceDevice::startListener() {
    if (!runningHIDListner) APIHIDProperties::startListener();
    runningHIDListner = true;
}

void HumanInterfaceDevice::stopListener() {
    if (runningHIDListner) APIHIDProperties::stopListener();
    runningHIDListner = false;
}

bool HumanInterfaceDevice::get(Keyboard::Key key, Keyboard::KeyState state) {
    if (!askable(state) || !bound(key.number, Keyboard::keyCount)) {
        throw new Exception("Keyboard.get: unknown key state.");
    }
    return APIKeyboardProperties::get(key, state);
}

bool HumanInterfaceDevice::get(Mouse::Button button, Mouse::ButtonState state) {
    // Mouse::any is -1, outside bound, so it is let through on its own.
    const bool any = button.number == Mouse::any.number;
    if (!askable(state) || !(any || bound(button.number, Mouse::buttonCount))) {
        throw new Exception("Mouse.get: unknown key state.");
    }
    if (!any) return APIMouseProperties::get(button, state) != 0;
    // Every button is asked, so that one question consumes all the edges it reports.
    bool found = false;
    for (const Mouse::Button& each : {Mouse::left, Mouse::right, Mouse::middle}) {
        // The call comes before `|| found`: the other way round, a true `found` would skip the
        // remaining buttons and leave their edges to the next question.
        found = (APIMouseProperties::get(each, state) != 0) || found;
    }
    return found;
}

// Only keyboard edges go; the mouse's records stay until Mouse::clear.
void HumanInterfaceDevice::clear() { APIKeyboardProperties::clearEdges(); }

}  // namespace Stimora
