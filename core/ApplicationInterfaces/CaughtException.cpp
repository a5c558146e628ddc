/*
 * Names the exception being handled for the program's last message: the current exception's type
 * is read from the C++ ABI and demangled, and rethrowing the exception sorts standard exceptions,
 * whose text is added, from everything else.
 */
#include "core/ApplicationInterfaces/CaughtException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace Stimora {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates the readable name with malloc, so std::free releases it; a status
    // other than 0 means decoding failed, and the encoded name is returned instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 ? readable.get() : type.name();
}

std::string describeCaughtException() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    const std::string what = "An exception of type " + (type ? readableTypeName(*type) : "unknown") + " ended the program";
    try {
        // Rethrowing lets the catch clauses sort the current exception. A null type gives
        // "unknown".
        throw;
    } catch (const std::exception& error) {
        return what + ": " + error.what();
    } catch (...) {
        return what + ".";
    }
}

}  // namespace Stimora
