#pragma once
#include <string>
#include <typeinfo>

namespace Stimora {

// The one error object of the framework: who threw it, what kind of error, and the message.
// A plain value: no base class and no virtual operations.
class Exception {
public:
    const std::type_info* thrower;
    std::string kind;
    std::string message;
    std::string spare;

    static Exception dummy_;

    Exception();
    explicit Exception(const std::type_info& type);
    Exception(std::string message);
    Exception(const std::type_info& type, std::string kind);
    Exception(const std::type_info& type, std::string kind, std::string message);
    Exception(const char* message);
    Exception(const std::type_info& type, const char* kind);
    Exception(const std::type_info& type, const char* kind, const char* message);
    Exception(const Exception& other) = default;
    Exception& operator=(const Exception& other) = default;
    ~Exception() = default;

    // The thrower's type name, " [", the kind, "] ", the message.
    std::string to_s() const;
};

// The platform's spelling of a type name in error texts (each platform layer defines it).
std::string platformTypeName(const std::type_info& type);

}  // namespace Stimora
