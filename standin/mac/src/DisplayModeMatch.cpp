/*
 * Compares mode timings field by field and picks, among the modes of the requested size and depth,
 * the one whose refresh rate lies nearest the request.
 */
#include "DisplayModeMatch.h"

#include <cmath>

bool operator==(const ModeTiming& a, const ModeTiming& b) {
    return a.id == b.id && a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel &&
           a.refreshRate == b.refreshRate;
}

namespace {

// An unknown rate on either side agrees with every rate.
double rateDistance(double modeRate, double requestedRate) {
    if (modeRate == 0.0 || requestedRate == 0.0) return 0.0;
    return std::fabs(modeRate - requestedRate);
}

}  // namespace

// For example, with modes at 59.94 and 75 Hz and a request for 60, the distances are 0.06 and 15,
// so it picks 59.94, and it is exact because 0.06 < 0.5. On ties the earlier mode stays. With no
// mode of that size and depth, the current index is kept and exact is false.
ModeChoice bestModeFor(const std::vector<ModeTiming>& modes, size_t currentIndex, const ModeRequest& request) {
    ModeChoice best = {currentIndex, false};
    double bestDistance = INFINITY;
    for (size_t i = 0; i < modes.size(); ++i) {
        const ModeTiming& mode = modes[i];
        if (mode.width != request.width || mode.height != request.height ||
            mode.bitsPerPixel != request.bitsPerPixel) {
            continue;
        }
        double distance = rateDistance(mode.refreshRate, request.refreshRate);
        if (distance < bestDistance) {
            bestDistance = distance;
            best.index = i;
        }
    }
    best.exact = bestDistance < refreshRateTolerance;
    return best;
}
