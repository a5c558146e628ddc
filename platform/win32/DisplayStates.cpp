#include "DisplayStates.h"

#include <cstdio>
#include <cstring>

#include "APICanvasProperties.h"
#include "core/devices/DisplayOverrides.h"
#include "core/graphic/GammaRamp.h"

namespace Stimora {
namespace DisplayStates {

namespace {

struct Ramp {
    WORD entries[3 * GammaRamp::SIZE];
};

// Display modes switch the primary display alone.
const int primaryDisplay = 0;

DisplayOverrides<std::string, Ramp> ramps;
DisplayOverrides<int, DEVMODEA> modes;

bool writeRamp(const std::string& device, const WORD* entries) {
    HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr);
    if (!display) return false;
    const bool taken = SetDeviceGammaRamp(display, const_cast<WORD*>(entries)) != FALSE;
    DeleteDC(display);
    return taken;
}

// A display that cannot report its ramp is taken to have had the linear one.
Ramp readRamp(const std::string& device) {
    Ramp ramp;
    APICanvasProperties::gammaValueRamp(1.0, 1.0, 1.0, ramp.entries);
    if (HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr)) {
        GetDeviceGammaRamp(display, ramp.entries);
        DeleteDC(display);
    }
    return ramp;
}

}  // namespace

std::string deviceOf(HWND window) {
    MONITORINFOEXA info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.szDevice;
}

bool loadRamp(const std::string& device, const void* canvas, const WORD* entries) {
    const Ramp own = ramps.overridden(device) ? Ramp() : readRamp(device);
    if (!writeRamp(device, entries)) return false;
    Ramp ramp;
    std::memcpy(ramp.entries, entries, sizeof ramp.entries);
    ramps.put(device, canvas, ramp, own);
    return true;
}

void releaseRamp(const std::string& device, const void* canvas) {
    const auto change = ramps.take(device, canvas);
    if (change.needed) writeRamp(device, change.state.entries);
}

bool switchMode(const void* canvas, DEVMODEA& mode) {
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return false;
    modes.put(primaryDisplay, canvas, mode, DEVMODEA());
    return true;
}

// The display's own mode is the one in the registry, which a null mode restores.
void releaseMode(const void* canvas) {
    auto change = modes.take(primaryDisplay, canvas);
    if (!change.needed) return;
    if (change.toOwn) {
        ChangeDisplaySettingsA(nullptr, 0);
    } else {
        ChangeDisplaySettingsA(&change.state, CDS_FULLSCREEN);
    }
}

void restoreAtEnd() {
    // A fault while putting the displays back comes here again: it then ends at once.
    static bool restoring = false;
    if (!restoring) {
        restoring = true;
        ramps.forEachOwn([](const std::string& device, const Ramp& own) { writeRamp(device, own.entries); });
        if (modes.overridden(primaryDisplay)) ChangeDisplaySettingsA(nullptr, 0);
    }
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace DisplayStates
}  // namespace Stimora
