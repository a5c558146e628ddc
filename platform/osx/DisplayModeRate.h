#pragma once
#include <CoreFoundation/CoreFoundation.h>

namespace Stimora {

// The "RefreshRate" of a display mode in Hz: 0 when the mode has none, 60 when it reports 0
// (as a panel without a known rate does).
double refreshRateOf(CFDictionaryRef mode);

}  // namespace Stimora
