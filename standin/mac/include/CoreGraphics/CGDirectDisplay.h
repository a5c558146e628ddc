#pragma once
// Stand-in: Quartz display services over X11 and RandR 1.2. A display is an active RandR CRTC
// (one showing a mode on at least one output), named by the id of its output; the main display
// is the primary output's, else the one at the origin, else the first.
#include <stddef.h>
#include <stdint.h>

#include <CoreFoundation/CoreFoundation.h>
#include <CoreGraphics/CGError.h>
#include <CoreGraphics/CGGeometry.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t CGDirectDisplayID;
typedef uint32_t CGOpenGLDisplayMask;
typedef uint32_t CGBeamPosition;
typedef double CGRefreshRate;
typedef float CGGammaValue;
typedef int boolean_t;
typedef struct CGContext* CGContextRef;

// The keys of a display mode dictionary; each value is a CFNumber. "RefreshRate" is 0 where
// the server does not know the mode's timing, as Xvfb and a Mac LCD panel report.
extern const CFStringRef kCGDisplayWidth;         // "Width"
extern const CFStringRef kCGDisplayHeight;        // "Height"
extern const CFStringRef kCGDisplayBitsPerPixel;  // "BitsPerPixel"
extern const CFStringRef kCGDisplayRefreshRate;   // "RefreshRate", in Hz
extern const CFStringRef kCGDisplayMode;          // "Mode": the RandR mode id

// The display list, the main display first. With activeDisplays NULL only the count is given.
CGError CGGetActiveDisplayList(uint32_t maxDisplays, CGDirectDisplayID* activeDisplays, uint32_t* displayCount);
CGDirectDisplayID CGMainDisplayID(void);

// Geometry of a display's current mode; zero for a display that is not active.
CGRect CGDisplayBounds(CGDirectDisplayID display);
size_t CGDisplayPixelsWide(CGDirectDisplayID display);
size_t CGDisplayPixelsHigh(CGDirectDisplayID display);
size_t CGDisplayBitsPerPixel(CGDirectDisplayID display);

// Mode dictionaries belong to the system, as on the Mac: the caller does not release them, and
// the same mode gives the same dictionary for the life of the process.
CFDictionaryRef CGDisplayCurrentMode(CGDirectDisplayID display);
// The mode of that size and depth whose rate is within half a hertz of refresh, the closest if
// several are; a mode of unknown rate (0) matches any rate, and so does a refresh of 0. Without
// such a mode, exactMatch is false and the result is the closest rate of that size and depth,
// else the current mode. NULL (exactMatch false) for a display that is not active.
CFDictionaryRef CGDisplayBestModeForParametersAndRefreshRate(CGDirectDisplayID display, size_t bitsPerPixel,
                                                             size_t width, size_t height,
                                                             CGRefreshRate refresh, boolean_t* exactMatch);
// kCGErrorIllegalArgument for a dictionary that is not one of this display's modes,
// kCGErrorFailure when the server refuses the mode. The screen grows when the mode needs it
// and returns to its earlier size when a later switch no longer does.
CGError CGDisplaySwitchToMode(CGDirectDisplayID display, CFDictionaryRef mode);

// Capture covers the display with a black override-redirect window, above every other window,
// until the display is released. Capturing a captured display changes nothing.
CGError CGDisplayCapture(CGDirectDisplayID display);
CGError CGDisplayRelease(CGDirectDisplayID display);
CGError CGReleaseAllDisplays(void);
// One count for all displays, as on the Mac: while more hides than shows have been made, the
// cursor is hidden over every capture window (and only there).
CGError CGDisplayHideCursor(CGDirectDisplayID display);
CGError CGDisplayShowCursor(CGDirectDisplayID display);
// Quartz drawing on a captured display is not offered: NULL.
CGContextRef CGDisplayGetDrawingContext(CGDirectDisplayID display);

// One bit per active display, in the order of the display list; 0 for any other display.
CGOpenGLDisplayMask CGDisplayIDToOpenGLDisplayMask(CGDirectDisplayID display);

// X reports no beam position: the wait returns at once, as for a Mac LCD panel. Lines given
// the wrong way round (upper above lower) are kCGErrorRangeCheck.
CGError CGDisplayWaitForBeamPositionOutsideLines(CGDirectDisplayID display, CGBeamPosition upperScanLine,
                                                 CGBeamPosition lowerScanLine);

// Each channel's ramp becomes min + (max - min) * x^gamma for x from 0 to 1, min and max taken
// into [0, 1]; a gamma that is not above 0 is kCGErrorIllegalArgument. Set through the CRTC's
// gamma ramp, which the X server keeps after the program ends.
CGError CGSetDisplayTransferByFormula(CGDirectDisplayID display, CGGammaValue redMin, CGGammaValue redMax,
                                      CGGammaValue redGamma, CGGammaValue greenMin, CGGammaValue greenMax,
                                      CGGammaValue greenGamma, CGGammaValue blueMin, CGGammaValue blueMax,
                                      CGGammaValue blueGamma);
// A table of tableSize values in [0, 1] per channel, spread evenly over the input and
// interpolated linearly to the CRTC's ramp size; values outside [0, 1] are taken into it.
CGError CGSetDisplayTransferByTable(CGDirectDisplayID display, uint32_t tableSize, const CGGammaValue* redTable,
                                    const CGGammaValue* greenTable, const CGGammaValue* blueTable);
// The CRTC's ramp as values in [0, 1]: all of its entries when capacity allows, else capacity
// samples spread evenly over it. sampleCount tells how many were stored.
CGError CGGetDisplayTransferByTable(CGDirectDisplayID display, uint32_t capacity, CGGammaValue* redTable,
                                    CGGammaValue* greenTable, CGGammaValue* blueTable, uint32_t* sampleCount);

#ifdef __cplusplus
}
#endif
