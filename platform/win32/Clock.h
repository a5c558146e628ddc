#pragma once
#include <cstdint>

namespace Stimora {

// One sample of the performance counter, or the difference of two samples.
class Clock {
public:
    static void initialize();
    // The rest of initialize() once the counter has answered: refuses a missing counter, or one
    // of less than a tick per millisecond, else keeps the rate in whole ticks per millisecond.
    static void initializeFrom(bool counterPresent, int64_t ticksPerSecond);
    // Milliseconds since the counter's origin, which an int would hold for only 24.8 days.
    static int64_t current_msec();

    Clock();
    explicit Clock(int64_t count);
    ~Clock() {}

    void update();
    Clock operator-(Clock& other) const { return Clock(count_ - other.count_); }
    Clock operator+(const Clock& other) const { return Clock(count_ + other.count_); }
    Clock& operator+=(const Clock& other) { count_ += other.count_; return *this; }
    Clock& operator-=(const Clock& other) { count_ -= other.count_; return *this; }
    bool operator==(const Clock& other) const { return count_ == other.count_; }
    bool operator!=(const Clock& other) const { return count_ != other.count_; }
    bool operator<(const Clock& other) const { return count_ < other.count_; }
    bool operator>(const Clock& other) const { return count_ > other.count_; }
    bool operator<=(const Clock& other) const { return count_ <= other.count_; }
    bool operator>=(const Clock& other) const { return count_ >= other.count_; }

    double at_msec() const { return static_cast<double>(count_) / static_cast<double>(frequency_); }

private:
    // Ticks per millisecond, truncated.
    static int64_t frequency_;

    int64_t count_;
};

}  // namespace Stimora
