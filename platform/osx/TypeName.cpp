#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// The Mac shows the compiler's encoded type name.
std::string platformTypeName(const std::type_info& type) { return type.name(); }

}  // namespace Stimora
