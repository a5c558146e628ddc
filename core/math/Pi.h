#pragma once

namespace Stimora {

// The one value of pi used throughout the framework, so that every angle conversion, oval and
// grating agrees to the last bit.
inline constexpr double PI = 3.14159265358979;

}  // namespace Stimora
