#pragma once
// Mode dictionaries as the Mac hands them out: owned by the system and the same object for the
// same mode, so that a saved mode can be handed back to CGDisplaySwitchToMode.
#include <CoreGraphics/CGDirectDisplay.h>

#include "DisplayModeMatch.h"

// Made on first use, kept until the process ends.
CFDictionaryRef modeDictionary(CGDirectDisplayID display, const ModeTiming& mode);
// The display and mode that the dictionary was made for; false for any other object.
bool modeOfDictionary(CFDictionaryRef dictionary, CGDirectDisplayID& display, ModeTiming& mode);
