#pragma once
#include <cstdint>

namespace Stimora {

// One sample of the absolute-time counter, or the difference of two samples.
class Clock {
public:
    Clock();
    ~Clock() {}

    void update();
    Clock operator-(Clock& other) const;
    // Milliseconds; the count is read as an unsigned number of nanoseconds.
    double at_msec() const;

private:
    explicit Clock(uint64_t count) : count_(count) {}
    uint64_t count_;
};

}  // namespace Stimora
