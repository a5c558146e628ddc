#pragma once
// The window-system side of APICanvasProperties, shared by the files of the Windows canvas.
#include <windows.h>

#include <string>

#include "APICanvasProperties.h"

namespace Stimora {

struct APICanvasProperties::Native {
    HDC hdc = nullptr;      // the window's device context once the window exists
    HWND hwnd = nullptr;
    HGLRC hglrc = nullptr;
    DEVMODEA targetMode;    // handed to ChangeDisplaySettingsA
    DEVMODEA currentMode;   // built from the current screen metrics
    std::string displayDevice;  // the display the window stands on, whose gamma ramp it sets
};

}  // namespace Stimora
