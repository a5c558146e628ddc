#pragma once
#include <string>

#include "stimora.h"

// The message of the Exception that `action` throws as a pointer (the form of the colour
// refusals and of the drawing target that stands in before a canvas), or "(nothing thrown)".
template <class Action>
std::string messageThrownAsPointer(Action action) {
    try {
        action();
    } catch (Stimora::Exception* error) {
        const std::string message = error->message;
        delete error;
        return message;
    }
    return "(nothing thrown)";
}
