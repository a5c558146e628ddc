#pragma once
// Stand-in: the absolute-time counter, in nanoseconds of CLOCK_MONOTONIC.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

uint64_t mach_absolute_time(void);

#ifdef __cplusplus
}
#endif
