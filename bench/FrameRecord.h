#pragma once
// The times one run of the benchmark measured, and what it prints of them.
#include <vector>

namespace Bench {

class FrameRecord {
public:
    explicit FrameRecord(int frames);

    // The time from the end of the previous flip to the end of this frame's drawing, and the
    // interval between the previous two flips, in milliseconds.
    void add(double drawing, double flipInterval);
    // One line on standard output: the kind, the median drawing time and the median flip interval.
    void print(const char* kind) const;

    // With STIMORA_BENCH_PIXELS naming a file, the back buffer's picture goes there: its rows
    // bottom-up, three bytes a pixel, as glReadPixels gives them.
    static void savePicture();

private:
    std::vector<double> drawing_;
    std::vector<double> flipIntervals_;
};

}  // namespace Bench
