#pragma once
#include <atomic>

#include "core/graphic/Point.h"

namespace Stimora {

// The mouse as a program sees it: buttons asked like keys, the pointer position, and the
// software pointer that the canvas draws at every flip while it is shown.
class Mouse {
public:
    // The same states as Keyboard::KeyState.
    enum ButtonState : int { pressed = 0, pushed = 2, released = 3 };

    // The buttons the platform tables keep: left, right and middle.
    static const int buttonCount = 3;

    class Button {
    public:
        int number;

        constexpr explicit Button(int number) : number(number) {}

        bool pressed() const;
        bool pushed() const;
        bool released() const;
        bool get(ButtonState state) const;
    };

    // One pointer coordinate in screen pixels. Reading it samples the pointer first; assigning
    // it moves the system pointer, kept on the screen, and yields where it went. On the Mac the
    // input listener samples it too, so the stored value is shared between threads.
    class POSITIONVAL {
    public:
        constexpr POSITIONVAL() : value_(0) {}

        operator int() const;
        int operator=(int value);
        // The coordinate as last sampled or assigned, without sampling again.
        int value() const { return value_.load(std::memory_order_relaxed); }

    private:
        friend class Mouse;
        void store(int value) { value_.store(value, std::memory_order_relaxed); }
        std::atomic<int> value_;
    };

    static const Button left, right, middle;
    // Any of left, right and middle.
    static const Button any;

    static POSITIONVAL x;
    static POSITIONVAL y;

    static bool get(Button button, ButtonState state);
    // Samples the platform's buttons and pointer, then the position into x and y.
    static void update();
    static void initialize();
    // Forgets the button records.
    static void clear();
    static Point getPosition();
    // Moves the system pointer to the integer parts of p's x and y, kept on the screen, and
    // yields where it went; a coordinate that is not a number is refused ("ARGUMENT ERROR").
    static Point setPosition(const Point& p);

    static void show();
    static void hide();
    // The software pointer: a white cross with a black border at (x, y) as last sampled.
    static void drawPointer();

private:
    static void moveTo(int toX, int toY);

    static bool show_local_pointer_;
};

}  // namespace Stimora
