#pragma once

namespace Stimora {

// True once initialize() has completed its steps.
extern bool is_initialized;

// The framework's start-up, called once by the platform entry before stimora_main().
void initialize();

}  // namespace Stimora
