#pragma once
// The floor's frames: cleared, drawn, finished and swapped, timed as the framework's program times
// its own: from the end of one swap to the end of the next frame's drawing, and swap to swap.
#include <functional>

#include "bench/floor/FloorScenes.h"

namespace Floor {

void run(Scene& scene, const char* kind, double (*milliseconds)(), const std::function<void()>& swap);

}  // namespace Floor
