#include "core/ApplicationInterfaces/CaughtException.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// Windows programs show a class as "class Stimora::Canvas".
std::string platformTypeName(const std::type_info& type) { return "class " + readableTypeName(type); }

}  // namespace Stimora
