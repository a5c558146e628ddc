#include "CrtcModeSetting.h"
#include "DisplayCapture.h"
#include "DisplayModeDictionaries.h"
#include "HeldDisplays.h"

// A display that the process switched, and that has been switched off since, is switched on again
// at its own place: the process's mode is not the display's to lose. A switch to the mode that
// the display showed before the process first switched it gives the display back
// (HeldDisplays.h).
extern "C" CGError CGDisplaySwitchToMode(CGDirectDisplayID id, CFDictionaryRef mode) {
    CGDirectDisplayID modeDisplay;
    ModeTiming timing;
    if (!mode || !modeOfDictionary(mode, modeDisplay, timing) || modeDisplay != id) return kCGErrorIllegalArgument;
    Display* x = randrConnection();
    if (!x) return kCGErrorCannotComplete;
    ActiveDisplay display;
    const bool shown = findActiveDisplay(x, id, display);
    if (!shown && !HeldDisplays::ownPlacement(x, id, display)) return kCGErrorIllegalArgument;
    if (HeldDisplays::givesModeBack(x, id, timing.id)) {
        if (findActiveDisplay(x, id, display)) fitCaptureWindow(id, display.x, display.y, display.width, display.height);
        return kCGErrorSuccess;
    }
    if (shown && display.mode == timing.id) {
        HeldDisplays::modeShown(x, id);
        return kCGErrorSuccess;
    }
    if (shown) HeldDisplays::holdMode(x, display);
    if (!showMode(x, display, timing)) return kCGErrorFailure;
    HeldDisplays::modeShown(x, id);
    if (findActiveDisplay(x, id, display)) fitCaptureWindow(id, display.x, display.y, display.width, display.height);
    return kCGErrorSuccess;
}
