#pragma once
// Test programs that open canvases start the framework as a program's entry would, before the
// first test: the application record (on Windows the instance and show command that WinMain
// would store), then Stimora::initialize() with a temporary home folder.
void startFrameworkForTests();

#include <string>
#include <vector>

// How this platform refuses a full-screen mode the display does not offer: "kind: message".
std::string unavailableModeError();

// Makes the display refuse gamma ramps, or take them again, where it would take them: on the Mac
// build through the stand-in's switch. Wine's display refuses every ramp whatever is asked here.
void withholdGammaRamps(bool withheld);
// Whether the main display takes a gamma ramp now, asked of the system itself: its own ramp is
// loaded again.
bool displayTakesGammaRamps();
// The red channel of the main display's ramp as the system reports it, 256 entries in [0, 1];
// empty where it reports none.
std::vector<double> displayRedRamp();
