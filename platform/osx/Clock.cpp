/*
 * Times with the Mach absolute-time counter: a Clock holds one raw count, and subtracting two
 * Clocks gives the ticks between them.
 */
#include <CoreServices/CoreServices.h>
#include <mach/mach_time.h>

#include <cstring>

#include "Clock.h"

namespace Stimora {

Clock::Clock() : count_(mach_absolute_time()) {}

void Clock::update() { count_ = mach_absolute_time(); }

Clock Clock::operator-(Clock& other) const { return Clock(count_ - other.count_); }

double Clock::at_msec() const {
    AbsoluteTime absolute;
    // The count is copied byte for byte into the system's 64-bit time types; e.g. 1,500,000 ns
    // gives 1.5 ms.
    std::memcpy(&absolute, &count_, sizeof absolute);
    Nanoseconds elapsed = AbsoluteToNanoseconds(absolute);
    uint64_t nanoseconds;
    std::memcpy(&nanoseconds, &elapsed, sizeof nanoseconds);
    return static_cast<double>(nanoseconds) / 1000000.0;
}

}  // namespace Stimora
