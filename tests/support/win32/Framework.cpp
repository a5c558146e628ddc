/*
 * Gives the test framework's platform hooks on Windows: startup info filled with this module and
 * an empty command line before Stimora starts, the text of a failed mode switch, and the screen's
 * gamma ramp through GDI.
 */
#include <windows.h>

#include "APIApplicationProperties.h"
#include "stimora.h"
#include "support/Framework.h"

void startFrameworkForTests() {
    static char commandLine[] = "";
    Stimora::APIApplicationProperties::startupinfo.initialize(GetModuleHandleA(nullptr), nullptr, commandLine,
                                                               SW_SHOWNORMAL);
    Stimora::initialize();
}

std::string unavailableModeError() { return "API ERROR: API Error (Failed to switch display mode)"; }

// Ramps cannot be withheld here, so this succeeds only when they are to be kept.
bool withholdGammaRamps(bool withheld) { return !withheld; }

const double rampTolerance = 0.005;

bool displayTakesGammaRamps() {
    HDC screen = GetDC(nullptr);
    WORD ramp[3 * 256];
    // An identity ramp, 257 * i, maps 0..255 onto 0..65535 (255 → 65535); it is what gets written
    // if the read fails.
    for (int i = 0; i < 3 * 256; ++i) ramp[i] = static_cast<WORD>(257 * (i % 256));
    GetDeviceGammaRamp(screen, ramp);
    const bool taken = SetDeviceGammaRamp(screen, ramp) != FALSE;
    ReleaseDC(nullptr, screen);
    return taken;
}

std::vector<double> displayRedRamp() {
    HDC screen = GetDC(nullptr);
    WORD ramp[3 * 256];
    const bool read = GetDeviceGammaRamp(screen, ramp) != FALSE;
    ReleaseDC(nullptr, screen);
    std::vector<double> red;
    // A failed read gives an empty ramp; values are scaled to 0..1, so 65535 becomes 1.0.
    for (int i = 0; read && i < 256; ++i) red.push_back(ramp[i] / 65535.0);
    return red;
}
