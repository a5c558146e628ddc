/*
 * Seeds the random generator, then runs the platform, device and file start-up steps in a fixed
 * order on the first call only; any later call runs nothing and only sets is_initialized again.
 */
#include "core/ApplicationInterfaces/Initialize.h"

#include "core/ApplicationInterfaces/File.h"
#include "core/ApplicationInterfaces/PlatformStartup.h"
#include "core/devices/HumanInterfaceDevice.h"
#include "core/math/Random.h"

namespace Stimora {

bool is_initialized = false;

void initialize() {
    if (!is_initialized) {
        randomize();
        PlatformStartup::initializeApplicationState();
        PlatformStartup::initializeClock();
        HumanInterfaceDevice::initialize();
        PlatformStartup::startInputListener();
        File::initialize();
    }
    is_initialized = true;
}

}  // namespace Stimora
