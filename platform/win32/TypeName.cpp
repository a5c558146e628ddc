#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// Windows programs show a class as "class Stimora::Canvas"; the compiler's encoded name is
// turned back into that form.
std::string platformTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return std::string("class ") + (status == 0 ? readable.get() : type.name());
}

}  // namespace Stimora
