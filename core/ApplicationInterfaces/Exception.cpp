/*
 * Defines Exception's constructors, each recording a thrower type, and kind and message where
 * given, along with the default-made static dummy_ instance. It also defines to_s, which joins the
 * three into one line through the platform layer's type name.
 */
#include "core/ApplicationInterfaces/Exception.h"

#include <utility>

namespace Stimora {

// Default-made: thrower is Exception, and kind and message are empty.
Exception Exception::dummy_;

Exception::Exception() : thrower(&typeid(Exception)) {}

Exception::Exception(const std::type_info& type) : thrower(&type) {}

Exception::Exception(std::string message) : thrower(&typeid(Exception)), message(std::move(message)) {}

Exception::Exception(const std::type_info& type, std::string kind)
    : thrower(&type), kind(std::move(kind)) {}

Exception::Exception(const std::type_info& type, std::string kind, std::string message)
    : thrower(&type), kind(std::move(kind)), message(std::move(message)) {}

Exception::Exception(const char* message) : thrower(&typeid(Exception)), message(message) {}

Exception::Exception(const std::type_info& type, const char* kind) : thrower(&type), kind(kind) {}

Exception::Exception(const std::type_info& type, const char* kind, const char* message)
    : thrower(&type), kind(kind), message(message) {}

// thrower is never null, since every constructor takes it from a reference or from typeid; for
// example, kind "io" and message "closed" give the type name followed by " [io] closed".
std::string Exception::to_s() const {
    return platformTypeName(*thrower) + " [" + kind + "] " + message;
}

}  // namespace Stimora
