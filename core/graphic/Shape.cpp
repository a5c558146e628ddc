#include "core/graphic/Shape.h"

namespace Stimora {

Shape::~Shape() {}

}  // namespace Stimora
