#pragma once
#include "core/devices/Mouse.h"

struct Point;  // QuickDraw's

namespace Stimora {

// The Mac mouse: the primary button and the pointer position as the listener task samples them
// with Button and GetMouse. Every table operation runs under the input lock.
class APIMouseProperties {
public:
    // By state × 3 + button: rows 0 held, 1 previous, 2 pushed, 3 released; columns left,
    // right, middle. 1 when set. Only the left button is sampled.
    static unsigned char buttonstate[12];

    static void initialize();
    // Forgets the pushes and releases not yet read; held and previous stay, so that a button
    // still down is not pushed again.
    static void clear();
    // One refresh of the left button and the position.
    static void update();
    static void getPosition(int& x, int& y);
    // Global coordinates, as GetMouse reports them; a point off the displays goes to the
    // nearest point on one.
    static void setPosition(int x, int y);
    // The record, cleared when a push or release is read.
    static unsigned char get(Mouse::Button button, Mouse::ButtonState state);

private:
    static ::Point position_;
};

}  // namespace Stimora
