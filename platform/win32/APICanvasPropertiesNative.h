#pragma once
// The window-system side of APICanvasProperties, shared by the files of the Windows canvas.
#include <windows.h>

#include <string>

#include "APICanvasProperties.h"
#include "core/devices/DisplayModeChange.h"

namespace Stimora {

struct APICanvasProperties::Native {
    HDC hdc = nullptr;      // the window's device context once the window exists
    HWND hwnd = nullptr;
    HGLRC hglrc = nullptr;
    DEVMODEA targetMode;    // handed to ChangeDisplaySettingsA
    DEVMODEA currentMode;   // built from the current screen metrics
    std::string displayDevice;  // the display the window stands on, whose gamma ramp it sets
    // What a full-screen canvas switched the primary display to, and where it reads it back.
    ShownMode shownMode;
    HMONITOR primaryMonitor = nullptr;
    unsigned changesSeen = 0;   // the display changes announced when the mode was last read back
};

}  // namespace Stimora
