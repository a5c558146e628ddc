#pragma once
// The choice of CGDisplayBestModeForParametersAndRefreshRate, apart from the X server so that
// it can be tried on any list of modes.
#include <cstddef>
#include <vector>

struct ModeTiming {
    unsigned long id;    // the RandR mode
    int width;
    int height;
    int bitsPerPixel;
    double refreshRate;  // Hz; 0 when the server does not know the timing
};

bool operator==(const ModeTiming& a, const ModeTiming& b);

struct ModeRequest {
    int bitsPerPixel;
    int width;
    int height;
    double refreshRate;  // 0 for any rate
};

struct ModeChoice {
    size_t index;  // into the list of modes
    bool exact;
};

// Rates closer than this count as the same: a 60 Hz request takes a 59.94 Hz or a 60.004 Hz mode.
const double refreshRateTolerance = 0.5;

ModeChoice bestModeFor(const std::vector<ModeTiming>& modes, size_t currentIndex, const ModeRequest& request);
