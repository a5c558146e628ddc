/*
 * Declares the factories for the Exception values that matrix code throws. Each returns its
 * Exception rather than throwing it, so the caller writes the throw, as in throw
 * MatrixErrors::sizeMismatch(typeid(*this)).
 */
#pragma once
#include <typeinfo>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/WindowsOnly.h"

namespace Stimora {
namespace MatrixErrors {

// The errors that matrices and expression nodes share; each carries the thrower's dynamic type.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::noMemory")
Exception noMemory(const std::type_info& thrower);
// Thrown when the storage of a node that is not a view is asked for.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::noInstance")
Exception noInstance(const std::type_info& thrower);
// Thrown by element access on a plain matrix without storage, which max and min reach through
// element (1, 1).
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::noElements")
Exception noElements(const std::type_info& thrower);
// Thrown by assignment between different shapes and by trace on a non-square matrix.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::sizeMismatch")
Exception sizeMismatch(const std::type_info& thrower);
// Thrown by element indices, by reshape past the stored count and by slice storage reaching past
// the viewed object.
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::outsideMatrix")
Exception outsideMatrix(const std::type_info& thrower);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::rowsNotPositive")
Exception rowsNotPositive(const std::type_info& thrower);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::colsNotPositive")
Exception colsNotPositive(const std::type_info& thrower);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::tooManyRampRows")
Exception tooManyRampRows(const std::type_info& thrower);
STIMORA_WINDOWS_ONLY_MATRICES("Stimora::MatrixErrors::tooManyRampCols")
Exception tooManyRampCols(const std::type_info& thrower);

}  // namespace MatrixErrors
}  // namespace Stimora
