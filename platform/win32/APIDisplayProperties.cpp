/*
 * Lists the system's monitors as Display objects and reads each monitor's size, work area, flags,
 * device name, depth and refresh rate. enumDisplays empties the static list and lets the callback
 * append one Display per monitor, then returns a copy of the list. getInfo makes a device context
 * for the monitor's display device, which the destructor deletes.
 */
#include <windows.h>

#include "APIDisplayProperties.h"
#include "core/devices/Display.h"

namespace Stimora {

std::vector<Display> APIDisplayProperties::displays_;

namespace {

// Returning TRUE lets the enumeration go on to the next monitor.
BOOL CALLBACK monitorEnumProc(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    APIDisplayProperties::displays_.push_back(Display(new APIDisplayProperties(monitor)));
    return TRUE;
}

}  // namespace

APIDisplayProperties::APIDisplayProperties() : monitor(nullptr), deviceContext(nullptr), flags(0) {}

APIDisplayProperties::APIDisplayProperties(void* monitor) : monitor(monitor), deviceContext(nullptr), flags(0) {}

APIDisplayProperties::~APIDisplayProperties() {
    if (deviceContext) DeleteDC(static_cast<HDC>(deviceContext));
}

void APIDisplayProperties::getInfo(int& width, int& height, int& colorDepth, double& refreshRate,
                                   std::string& name, Rectangle& area) {
    MONITORINFOEXA info;
    ZeroMemory(&info, sizeof info);
    info.cbSize = sizeof(MONITORINFOEXA);
    GetMonitorInfoA(static_cast<HMONITOR>(monitor), &info);
    width = info.rcMonitor.right - info.rcMonitor.left;
    height = info.rcMonitor.bottom - info.rcMonitor.top;
    // The work area's exclusive right and bottom are stored as the rectangle's edges as they are.
    area.set(static_cast<double>(info.rcWork.left), static_cast<double>(info.rcWork.top),
             static_cast<double>(info.rcWork.right), static_cast<double>(info.rcWork.bottom));
    flags = info.dwFlags;
    name = info.szDevice;
    // A repeated getInfo deletes the earlier context first, so the object holds at most one.
    if (deviceContext) DeleteDC(static_cast<HDC>(deviceContext));
    HDC dc = CreateDCA("DISPLAY", info.szDevice, nullptr, nullptr);
    deviceContext = dc;
    colorDepth = GetDeviceCaps(dc, BITSPIXEL);
    // VREFRESH gives 0 or 1 where the device reports only its hardware default rate.
    refreshRate = GetDeviceCaps(dc, VREFRESH);
}

std::vector<Display> APIDisplayProperties::enumDisplays() {
    // Without clearing, a second enumeration would list every monitor twice.
    displays_.clear();
    EnumDisplayMonitors(nullptr, nullptr, monitorEnumProc, 0);
    return displays_;
}

}  // namespace Stimora
