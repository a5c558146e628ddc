#pragma once
#include "core/devices/Mouse.h"

struct tagPOINT;  // the Windows POINT

namespace Stimora {

// The Windows mouse: button records set by the button messages the pump takes, and the cursor
// position in screen coordinates.
class APIMouseProperties {
public:
    // By state × 3 + button: rows 0 held, 2 pushed, 3 released (row 1 is unused here); columns
    // left, right, middle. 1 when set.
    static unsigned char buttonstate[12];

    static void initialize();
    static void clear();
    // Reads the cursor position, unless it was read less than APIHIDProperties::freshMilliseconds
    // ago.
    static void update();
    static void getPosition(int& x, int& y);
    // Screen coordinates: canvas pixels only for a full-screen canvas at (0, 0). A point off the
    // screen goes to where Windows keeps the pointer, its nearest point on the screen.
    static void setPosition(int x, int y);
    // Pumps one message, then reads the record; a push or release is cleared by reading it.
    static unsigned char get(Mouse::Button button, Mouse::ButtonState state);

private:
    static ::tagPOINT position_;
};

}  // namespace Stimora
