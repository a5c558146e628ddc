/*
 * Runs the warm-up and measured frames of one floor scene, timing each with the caller's clock and
 * swapping through the caller's callback.
 */
#include "bench/floor/FloorLoop.h"

#include "bench/FrameRecord.h"

namespace Floor {

void run(Scene& scene, const char* kind, double (*milliseconds)(), const std::function<void()>& swap) {
    Bench::FrameRecord record(Bench::measuredFrames);
    double swapEnd = milliseconds();
    double previousSwapEnd = swapEnd;
    for (int frame = 0; frame < Bench::warmUpFrames + Bench::measuredFrames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        scene.draw(frame);
        glFinish();
        const double drawn = milliseconds();
        // Both ends start at one reading, so frame 0's interval is zero; warm-up frames leave it
        // out.
        if (frame >= Bench::warmUpFrames) record.add(drawn - swapEnd, swapEnd - previousSwapEnd);
        // Before swap(), while the back buffer still holds this frame.
        if (frame == Bench::warmUpFrames + Bench::measuredFrames - 1) Bench::FrameRecord::savePicture();
        swap();
        previousSwapEnd = swapEnd;
        swapEnd = milliseconds();
    }
    record.print(kind);
}

}  // namespace Floor
