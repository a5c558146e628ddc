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
// build through the stand-in's switch. False where the display cannot be made to refuse them
// (under Wine, whose display on Xvfb refuses every ramp, and on a screen that takes them, every
// one).
bool withholdGammaRamps(bool withheld);
// Whether the main display takes a gamma ramp now, asked of the system itself: its own ramp is
// loaded again.
bool displayTakesGammaRamps();
// The red channel of the main display's ramp as the system reports it, 256 entries in [0, 1];
// empty where it reports none.
std::vector<double> displayRedRamp();
// How far an entry of the display's ramp may lie from the one loaded: Wine fits every ramp it is
// given to a power curve before the X server gets it, which moves an entry by up to 0.003.
extern const double rampTolerance;
