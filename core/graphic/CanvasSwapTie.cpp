// Whether the buffer swap waits for the display's refresh, as timed when the canvas opens. A
// driver may accept a swap interval of one and ignore it (settings that force vertical sync off,
// a remote or virtual display): what the platform answers is only a claim until swaps are timed.
#include <algorithm>
#include <vector>

#include "APICanvasProperties.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

namespace {

const int timedSwaps = 10;

}  // namespace

// Each swap is followed by a clear of the back buffer and glFinish: the clear cannot finish
// before the swap has given the buffer back, so a driver that queues swaps still shows when
// each one took place. The black picture stays black.
void Canvas::measureSwapTie() {
    if (!api->vsyncAvailable) return;
    std::vector<double> intervals;
    Clock previous;
    Clock now;
    for (int swap = 0; swap <= timedSwaps; ++swap) {
        lastSwapRequest.update();
        api->flip();
        clear(Color::black, BACK);
        glFinish();
        now.update();
        if (swap > 0) intervals.push_back((now - previous).at_msec());
        previous = now;
    }
    lastFlipEnd = now;
    api->vsyncAvailable = swapsTiedToRefresh(intervals, frameDuration);
}

// Tied swaps come one refresh apart; swaps that do not wait come far quicker, however busy the
// machine. The median passes over a first swap or two that a queue lets through at once, and
// over the few that a loaded machine delays.
bool Canvas::swapsTiedToRefresh(std::vector<double> intervals, double frameDuration) {
    if (intervals.empty()) return false;
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    return intervals[intervals.size() / 2] >= 0.5 * frameDuration;
}

}  // namespace Stimora
