#include "APICanvasPropertiesNative.h"

namespace Stimora {

// The monitor that holds most of the window, in the mode it shows now: a window canvas takes its
// rate from the primary display, which need not be the one it is on.
double APICanvasProperties::displayRefreshRate() const {
    MONITORINFOEXA monitor;
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(native->hwnd, MONITOR_DEFAULTTONEAREST), &monitor)) return 0;
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(monitor.szDevice, ENUM_CURRENT_SETTINGS, &mode)) return 0;
    return static_cast<double>(mode.dmDisplayFrequency);
}

}  // namespace Stimora
