#include <windows.h>

#include "Clock.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

int64_t Clock::frequency_ = 0;

namespace {

int64_t sampleCounter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

}  // namespace

void Clock::initialize() {
    LARGE_INTEGER perSecond;
    perSecond.QuadPart = 0;
    bool present = QueryPerformanceFrequency(&perSecond) != 0;
    initializeFrom(present, perSecond.QuadPart);
}

// A counter below 1000 Hz would leave no whole tick per millisecond, and every time in
// milliseconds infinite: it is no high-resolution counter. A refused rate is not taken.
void Clock::initializeFrom(bool counterPresent, int64_t ticksPerSecond) {
    if (!counterPresent || ticksPerSecond < 1000) {
        throw Exception(typeid(Clock), "HARDWARE NOT SUPPORTED",
                        "This computer does not support high-resolution performance counter.");
    }
    frequency_ = ticksPerSecond / 1000;
}

int64_t Clock::current_msec() {
    return static_cast<int64_t>(static_cast<double>(sampleCounter()) / static_cast<double>(frequency_));
}

Clock::Clock() : count_(sampleCounter()) {}

Clock::Clock(int64_t count) : count_(count) {}

void Clock::update() { count_ = sampleCounter(); }

}  // namespace Stimora
