#pragma once

namespace Stimora {

// The start-up steps that differ between the platforms; each platform layer defines them.
namespace PlatformStartup {

// Resets the platform's application record (Windows) or points AppState at it (Mac).
void initializeApplicationState();

// Takes the rate of the high-resolution counter where the platform's clock needs one.
void initializeClock();

// Starts the task that samples the keyboard and mouse where the platform has one; where input is
// polled at each question, nothing.
void startInputListener();

}  // namespace PlatformStartup
}  // namespace Stimora
