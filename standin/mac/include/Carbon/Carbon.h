#pragma once
// Stand-in for the Carbon calls of the Stimora Mac layer.
#include <ApplicationServices/ApplicationServices.h>
#include <CoreServices/CoreServices.h>
#include <HIToolbox/Events.h>
#include <HIToolbox/MacWindows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char Str255[256];
typedef const unsigned char* ConstStr255Param;

// Thread Manager states.
typedef UInt32 ThreadID;
typedef UInt16 ThreadState;
enum { kNoThreadID = 0, kCurrentThreadID = 1 };
enum { kReadyThreadState = 0, kStoppedThreadState = 1, kRunningThreadState = 2 };
OSErr SetThreadState(ThreadID threadToSet, ThreadState newState, ThreadID suggestedThread);
OSErr GetThreadState(ThreadID threadToGet, ThreadState* threadState);

// Alerts. The stand-in writes the alert to standard error, one line that starts with
// "StandardAlert: ", and returns at once as if the default button had been pressed.
typedef SInt16 AlertType;
enum { kAlertStopAlert = 0, kAlertNoteAlert = 1, kAlertCautionAlert = 2, kAlertPlainAlert = 3 };
typedef struct AlertStdAlertParamRec AlertStdAlertParamRec;
OSErr StandardAlert(AlertType type, ConstStr255Param error, ConstStr255Param explanation,
                    const AlertStdAlertParamRec* param, SInt16* outItemHit);

#ifdef __cplusplus
}
#endif
