#pragma once
// Test programs that open canvases start the framework as a program's entry would, before the
// first test: the application record (on Windows the instance and show command that WinMain
// would store), then Stimora::initialize() with a temporary home folder.
void startFrameworkForTests();

#include <string>

// How this platform refuses a full-screen mode the display does not offer: "kind: message".
std::string unavailableModeError();
