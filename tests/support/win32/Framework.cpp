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
