#pragma once
#include <string>
#include <typeinfo>

namespace Stimora {

// A type's name as the source spells it ("Stimora::Canvas::Error") where the compiler can
// decode it, else the name it encodes.
std::string readableTypeName(const std::type_info& type);

// Inside a handler of anything, what was caught, for the program's last message: the framework's
// own errors have handlers of their own at the entry, and this names the rest (the enumerations
// Canvas::Error and Interval::TYPES among them) by their type, with a standard exception's text.
std::string describeCaughtException();

}  // namespace Stimora
