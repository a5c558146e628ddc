/*
 * Reads a display mode's refresh rate from its dictionary as a double; e.g. 75 stays 75, while a
 * reported 0 becomes 60.
 */
#include <ApplicationServices/ApplicationServices.h>

#include "DisplayModeRate.h"

namespace Stimora {

double refreshRateOf(CFDictionaryRef mode) {
    CFNumberRef rate = static_cast<CFNumberRef>(CFDictionaryGetValue(mode, kCGDisplayRefreshRate));
    if (!rate) return 0;
    double hertz = 0;
    CFNumberGetValue(rate, kCFNumberDoubleType, &hertz);
    return hertz == 0 ? 60.0 : hertz;
}

}  // namespace Stimora
