#pragma once

namespace Stimora {

// The keyboard as a program sees it: named keys, each asked whether it is held now, or was
// pushed or released since that edge was last asked for. Every question goes to the platform's
// input tables; an edge is consumed by the question that reports it.
class Keyboard {
public:
    // The states a program may ask for. 1 is not one of them: it is the platform's previous
    // snapshot, from which the edges are found.
    enum KeyState : int { pressed = 0, pushed = 2, released = 3 };

    // The number of named keys; a key's number indexes the platform's binding table.
    static const int keyCount = 78;

    class Key {
    public:
        int number;

        constexpr explicit Key(int number) : number(number) {}

        bool pressed() const;
        bool pushed() const;
        bool released() const;
        bool get(KeyState state) const;
    };

    static const Key one, two, three, four, five, six, seven, eight, nine, zero;
    static const Key a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z;
    static const Key comma, period, slash;
    static const Key pad0, pad1, pad2, pad3, pad4, pad5, pad6, pad7, pad8, pad9;
    static const Key rtn, spc, esc;
    static const Key up, down, left, right;
    static const Key shift, ctrl, alt;
    static const Key hyphen, equal, backslash, caret, underscore, semicolon, colon;
    static const Key leftbracket, rightbracket, at;
    static const Key padcomma, padperiod, padenter, padplus, padminus, padasterisk, padslash, padequal, padclear;

    static bool get(Key key, KeyState state);
    // Samples the keys and accumulates the edges; the platform's pump or listener calls it.
    static void update();
    static void initialize();
    // Forgets every push and release not yet asked for.
    static void clear();
};

}  // namespace Stimora
