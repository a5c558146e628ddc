#include "core/ApplicationInterfaces/AppState.h"
#include "core/ApplicationInterfaces/PlatformStartup.h"

namespace Stimora {

void PlatformStartup::initializeApplicationState() { AppState::initialize(); }

// The absolute-time counter needs no rate.
void PlatformStartup::initializeClock() {}

}  // namespace Stimora
