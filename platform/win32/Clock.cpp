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

void Clock::initializeFrom(bool counterPresent, int64_t ticksPerSecond) {
    frequency_ = ticksPerSecond;
    if (!counterPresent) {
        throw Exception(typeid(Clock), "HARDWARE NOT SUPPORTED",
                        "This computer does not support high-resolution performance counter.");
    }
    frequency_ = ticksPerSecond / 1000;
}

int Clock::current_msec() {
    return static_cast<int>(static_cast<double>(sampleCounter()) / static_cast<double>(frequency_));
}

Clock::Clock() : count_(sampleCounter()) {}

Clock::Clock(int64_t count) : count_(count) {}

void Clock::update() { count_ = sampleCounter(); }

}  // namespace Stimora
