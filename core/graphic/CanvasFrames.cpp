// Frame timing: flip ties each picture to the display's refresh and counts what was missed.
#include <algorithm>
#include <cmath>

#include "APICanvasProperties.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Mouse.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Figure.h"
#include "core/graphic/OpenGL.h"

namespace Stimora {

void Canvas::flip(int frames) {
    Clock now;
    Clock elapsed;
    if (frames < 1) throw Exception(typeid(*this), "ARGUMENT ERROR", "frame duration must be more than zero.");
    useContext();
    // A display switched to another mode under the canvas would show the picture cut or shrunk.
    api->checkDisplayMode();

    // A figure appended while the list is drawn is drawn in the same flip.
    for (size_t i = 0; i < billboardList.size(); ++i) billboardList[i]->draw(*this);
    if (showingFps) displayFPS();
    Mouse::drawPointer();
    // The figures and the pointer may have drawn on another canvas, the default one.
    useContext();
    glFinish();

    // Spin on the clock until the picture on screen has stayed as long as it was asked to.
    const int promisedFrames = std::max(pendingFrames, 1);
    const double threshold = promisedFrames == 1 ? 0.1 * frameDuration : promisedFrames * frameDuration;
    do {
        now.update();
        elapsed = now - lastSwapRequest;
    } while (elapsed.at_msec() < threshold);

    lastSwapRequest.update();
    api->flip();
    pendingFrames = frames;
    now.update();
    lastInterval = (now - lastFlipEnd).at_msec();
    lastFlipEnd = now;

    if (!counting) return;
    runningFrames += frames;
    if (!countingArmed) {
        // The first counted interval began before counting did.
        countingArmed = true;
        return;
    }
    // The interval that ends now is how long the previous picture stayed: it is judged against
    // the refreshes that picture was promised, not against the new picture's. One shorter than
    // its promise is reported, but it cancels no refresh that another flip missed.
    int missed = missedRefreshes(lastInterval, promisedFrames, frameDuration);
    missedFrames += std::max(missed, 0);
    lastMissed = missed;
    countedFrames = runningFrames;
    if (missed != 0) flipsWithMisses += 1;
    elapsedRefreshes = missedFrames + runningFrames;
}

// The refreshes that passed beyond the frames asked for, with one millisecond of tolerance.
int Canvas::missedRefreshes(double interval, int frames, double frameDuration) {
    return static_cast<int>(std::floor((interval - 1 - (frames - 1) * frameDuration) / frameDuration));
}

void Canvas::flip() { flip(1); }

void Canvas::flipAfter(int frames) {
    useContext();
    pendingFrames += frames - 1;
    flip(1);
}

void Canvas::flip(double) {
    throw Exception(typeid(*this), "Specification Error", "Canvas::flip can not accept float point number.");
}

void Canvas::flipAfter(double) {
    throw Exception(typeid(*this), "Specification Error", "Canvas::flip can not accept float point number.");
}

Canvas& Canvas::clear(const Color& color) { return clear(color, BACK); }

Canvas& Canvas::clear(TargetSurface surface) { return clear(clearColor, surface); }

void Canvas::setClearColor(Color color) { clearColor = color; }

void Canvas::initCounters() {
    lastInterval = 0;
    frameDuration = 0;
    countedFrames = missedFrames = lastMissed = elapsedRefreshes = flipsWithMisses = runningFrames = 0;
    pendingFrames = 0;
    lastFlipEnd.update();
    lastSwapRequest.update();
    counting = countingArmed = showingFps = false;
    progressBarArea.set(102, 12);
    progressBarColor = Color::blue;
    progressBarBackground.set(0.25, 0.25, 0.25, 1.0);
}

void Canvas::resetCounters() { runningFrames = missedFrames = countedFrames = elapsedRefreshes = 0; }

void Canvas::startCounting() {
    counting = true;
    lastFlipEnd.update();
}

void Canvas::stopCounting() { counting = countingArmed = false; }

void Canvas::showFPS() { showingFps = true; }
void Canvas::hideFPS() { showingFps = false; }
int Canvas::getLastMissed() const { return lastMissed; }

}  // namespace Stimora
