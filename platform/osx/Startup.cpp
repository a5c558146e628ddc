#include "core/ApplicationInterfaces/AppState.h"
#include "core/ApplicationInterfaces/PlatformStartup.h"
#include "core/devices/HumanInterfaceDevice.h"

namespace Stimora {

void PlatformStartup::initializeApplicationState() { AppState::initialize(); }

// The absolute-time counter needs no rate.
void PlatformStartup::initializeClock() {}

void PlatformStartup::startInputListener() { HumanInterfaceDevice::startListener(); }

}  // namespace Stimora
