/*
 * Reads the primary display's current mode and puts back its own mode, falling back first on the
 * registry's mode.
 */
#include "DisplayModeSetting.h"

#include <cstring>

namespace Stimora {
namespace DisplayModeSetting {

DEVMODEA current() {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    // Zero dmFields marks a mode that could not be read, which showOwn treats as missing.
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) mode.dmFields = 0;
    return mode;
}

void showOwn(const DEVMODEA& own) {
    DEVMODEA mode = own;
    // The copy is filled with the registry's mode only when the own one is empty.
    if (mode.dmFields != 0 || EnumDisplaySettingsA(nullptr, ENUM_REGISTRY_SETTINGS, &mode)) {
        ChangeDisplaySettingsA(&mode, 0);
    } else {
        ChangeDisplaySettingsA(nullptr, 0);
    }
}

}  // namespace DisplayModeSetting
}  // namespace Stimora
