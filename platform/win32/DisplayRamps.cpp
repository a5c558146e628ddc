/*
 * Finds the display showing a window, and reads and writes a display's gamma ramp through a device
 * context made from its device name and deleted before returning.
 */
#include "DisplayRamps.h"

#include <cstring>

#include "APICanvasProperties.h"

namespace Stimora {
namespace DisplayRamps {

std::string deviceOf(HWND window) {
    MONITORINFOEXA info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    // MONITOR_DEFAULTTONEAREST yields a monitor even for a window on no display.
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.szDevice;
}

Ramp read(const std::string& device) {
    Ramp ramp;
    // Starts from the linear ramp, so a display that cannot be opened reports linear.
    APICanvasProperties::gammaValueRamp(1.0, 1.0, 1.0, ramp.entries);
    if (HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr)) {
        GetDeviceGammaRamp(display, ramp.entries);
        DeleteDC(display);
    }
    return ramp;
}

bool write(const std::string& device, const WORD* entries) {
    HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr);
    if (!display) return false;
    // The ramp is only read; the cast meets the non-const parameter.
    const bool taken = SetDeviceGammaRamp(display, const_cast<WORD*>(entries)) != FALSE;
    DeleteDC(display);
    return taken;
}

}  // namespace DisplayRamps
}  // namespace Stimora
