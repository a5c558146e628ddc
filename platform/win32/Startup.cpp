#include "APIApplicationProperties.h"
#include "Clock.h"
#include "core/ApplicationInterfaces/PlatformStartup.h"

namespace Stimora {

void PlatformStartup::initializeApplicationState() { APIApplicationProperties::startupinfo.initialize(); }

void PlatformStartup::initializeClock() { Clock::initialize(); }

}  // namespace Stimora
