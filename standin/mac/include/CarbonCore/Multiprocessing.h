#pragma once
// Stand-in: Multiprocessing Services tasks over POSIX threads.
#include <CoreFoundation/CoreFoundation.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef SInt32 OSStatus;
typedef struct OpaqueMPTaskID* MPTaskID;
typedef UInt32 MPTaskWeight;
MPTaskID MPCurrentTaskID(void);
OSStatus MPSetTaskWeight(MPTaskID task, MPTaskWeight weight);

#ifdef __cplusplus
}
#endif
