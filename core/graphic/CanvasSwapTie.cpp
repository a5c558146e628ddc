// Whether the buffer swap waits for the display's refresh, as timed when the canvas opens. A
// driver may accept a swap interval of one and ignore it (settings that force vertical sync off,
// a remote or virtual display): what the platform answers is only a claim until swaps are timed.
#include "APICanvasProperties.h"
#include "core/devices/RefreshRate.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/OpenGL.h"
#include "core/graphic/SwapTie.h"

namespace Stimora {

namespace {

// Drawing into the back buffer cannot finish before the swap has given the buffer back, so that
// a driver that queues swaps still shows when each one took place; one pixel takes no time of
// its own to draw, whatever the machine's load.
void waitForTheBackBuffer() {
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glPopAttrib();
    glFinish();
}

}  // namespace

// Each swap is timed up to the moment its back buffer is free again; the buffer is then cleared
// whole, off the clock, so that the picture stays black. The swaps are judged against the refresh
// of the display the canvas stands on, which for a window may be another than the one its frames
// are timed by.
void Canvas::measureSwapTie() {
    if (!api->vsyncAvailable) return;
    const double displayRate = RefreshRate::resolve(api->displayRefreshRate(), [this] { return refreshRate; });
    SwapTie judgement(1000.0 / displayRate);
    Clock previous;
    Clock now;
    for (bool first = true; !judgement.decided(); first = false) {
        const double delay = judgement.delayBeforeNextSwap();
        do now.update();
        while ((now - previous).at_msec() < delay);
        lastSwapRequest = now;
        api->flip();
        waitForTheBackBuffer();
        now.update();
        if (!first) judgement.add((now - previous).at_msec());
        previous = now;
        clear(Color::black, BACK);
        glFinish();
    }
    lastFlipEnd = now;
    api->vsyncAvailable = judgement.tied();
}

}  // namespace Stimora
