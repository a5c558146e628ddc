#include "core/math/MatrixErrors.h"

namespace Stimora {
namespace MatrixErrors {

Exception noMemory(const std::type_info& thrower) {
    return Exception(thrower, "NO MEMORY ERROR", "Memory not allocated");
}

Exception noInstance(const std::type_info& thrower) {
    return Exception(thrower, "MEMORY ERROR", "No instance.");
}

Exception noElements(const std::type_info& thrower) {
    return Exception(thrower, "OPERAND ERROR", "This operated matrix has no instance");
}

Exception sizeMismatch(const std::type_info& thrower) {
    return Exception(thrower, "EXPRESSION ERROR", "Matrix size did not matched");
}

// An index, a slice or a reshaped shape that would reach past the stored elements.
Exception outsideMatrix(const std::type_info& thrower) {
    return Exception(thrower, "OPERAND ERROR", "Index lies outside the matrix");
}

Exception rowsNotPositive(const std::type_info& thrower) {
    return Exception(thrower, "FORMAT ERROR", "Number of rows must be positive integer.");
}

Exception colsNotPositive(const std::type_info& thrower) {
    return Exception(thrower, "FORMAT ERROR", "Number of columns must be positive integer.");
}

// A ramp whose step fits between its bounds more times than an int counts.
Exception tooManyRampRows(const std::type_info& thrower) {
    return Exception(thrower, "FORMAT ERROR", "Ramp step gives more rows than a matrix can hold.");
}

Exception tooManyRampCols(const std::type_info& thrower) {
    return Exception(thrower, "FORMAT ERROR", "Ramp step gives more columns than a matrix can hold.");
}

}  // namespace MatrixErrors
}  // namespace Stimora
