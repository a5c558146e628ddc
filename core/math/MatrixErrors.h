#pragma once
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {
namespace MatrixErrors {

// The errors that matrices and expression nodes share; each carries the thrower's dynamic type.
Exception noMemory(const std::type_info& thrower);
Exception noInstance(const std::type_info& thrower);
Exception noElements(const std::type_info& thrower);
Exception sizeMismatch(const std::type_info& thrower);
Exception outsideMatrix(const std::type_info& thrower);
Exception rowsNotPositive(const std::type_info& thrower);
Exception colsNotPositive(const std::type_info& thrower);
Exception tooManyRampRows(const std::type_info& thrower);
Exception tooManyRampCols(const std::type_info& thrower);

}  // namespace MatrixErrors
}  // namespace Stimora
