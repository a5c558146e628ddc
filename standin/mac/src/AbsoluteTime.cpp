// The absolute-time counter counts nanoseconds of the monotonic clock, as an Intel Mac's does.
#include <mach/mach_time.h>
#include <time.h>

#include <CoreServices/CoreServices.h>

#include <cstring>

extern "C" uint64_t mach_absolute_time(void) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
}

extern "C" Nanoseconds AbsoluteToNanoseconds(AbsoluteTime absoluteTime) { return absoluteTime; }
