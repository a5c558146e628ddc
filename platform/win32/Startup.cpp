#include "APIApplicationProperties.h"
#include "Clock.h"
#include "core/ApplicationInterfaces/PlatformStartup.h"

namespace Stimora {

void PlatformStartup::initializeApplicationState() { APIApplicationProperties::startupinfo.initialize(); }

void PlatformStartup::initializeClock() { Clock::initialize(); }

// Every key or button question pumps the message queue itself.
void PlatformStartup::startInputListener() {}

}  // namespace Stimora
