#pragma once
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

// Masks, text and blends work through destination alpha: a canvas whose context lacks it would
// draw wrong pictures, so it refuses to open.
bool currentContextHasDestinationAlpha();
Exception missingDestinationAlpha(const std::type_info& thrower);

}  // namespace Stimora
