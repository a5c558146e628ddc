#pragma once
#include <sstream>
#include <string>

#include "stimora.h"

// A colour of these byte values, stored without calibration.
inline Stimora::Color deviceColor(int r, int g, int b, int a = 255) {
    return Stimora::Color(r / 255.0, g / 255.0, b / 255.0, a / 255.0, true);
}

// The device values of a colour, as "(r, g, b, a)".
inline std::string describe(const Stimora::Color& c) {
    std::ostringstream text;
    text << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return text.str();
}

// "kind: message" of the Exception that action throws by value, or "(nothing thrown)".
template <class Action>
std::string thrownText(Action action) {
    try {
        action();
    } catch (const Stimora::Exception& error) {
        return error.kind + ": " + error.message;
    }
    return "(nothing thrown)";
}
