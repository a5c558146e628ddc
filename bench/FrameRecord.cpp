/*
 * Keeps a run's frame times in two parallel vectors, reduces each to its median for one line of
 * output, and can write the back buffer to a file. savePicture reads GL_BACK, so a caller must
 * call it before the swap that hands that buffer over.
 */
#include "bench/FrameRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchGL.h"
#include "bench/BenchScenes.h"

namespace Bench {

namespace {

// Takes the values by copy, so sorting leaves the record's order as it was; an even count gives
// the upper middle, e.g. index 150 of 300.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

FrameRecord::FrameRecord(int frames) {
    drawing_.reserve(frames);
    flipIntervals_.reserve(frames);
}

void FrameRecord::add(double drawing, double flipInterval) {
    drawing_.push_back(drawing);
    flipIntervals_.push_back(flipInterval);
}

void FrameRecord::print(const char* kind) const {
    std::printf("%s %.3f %.3f\n", kind, median(drawing_), median(flipIntervals_));
    std::fflush(stdout);
}

void FrameRecord::savePicture() {
    const char* name = std::getenv("STIMORA_BENCH_PIXELS");
    if (!name || !*name) return;
    std::vector<unsigned char> pixels(canvasWidth * canvasHeight * 3);
    // A 1024-pixel RGB row is 3072 bytes, a multiple of 4, so rows come back packed with no
    // padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, canvasWidth, canvasHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    if (FILE* file = std::fopen(name, "wb")) {
        std::fwrite(pixels.data(), 1, pixels.size(), file);
        std::fclose(file);
    }
}

}  // namespace Bench
