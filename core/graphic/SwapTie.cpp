#include "core/graphic/SwapTie.h"

#include <cmath>

namespace Stimora {

namespace {

// The delays before the swaps, in refreshes, in turn. An untied swap that costs the same each
// time meets a whole number of refreshes after at most one of them, and so do two in a row (their
// sums, a quarter, three quarters and a half, are no whole number either); the largest leaves a
// tied display half a refresh to take each swap before the next refresh, so that a queue, once
// full, stays full and its swaps wait.
const double delays[] = {0, 0.25, 0.5};

// How far from a whole number of refreshes an interval may be and still be one: room for when the
// two completions were each seen a little late.
const double tolerance = 0.125;

}  // namespace

SwapTie::SwapTie(double refreshPeriod)
    : period_(refreshPeriod), quick_(0), quickSum_(0), wholeRefreshes_(0), others_(0), refillsLeft_(0),
      decided_(false), tied_(false) {}

double SwapTie::delayBeforeNextSwap() const {
    if (quick_ < quickIntervals || refillsLeft_ > 0) return 0;
    return delays[(wholeRefreshes_ + others_) % 3] * period_;
}

void SwapTie::add(double interval) {
    if (decided_) return;
    if (quick_ < quickIntervals) {
        ++quick_;
        quickSum_ += interval;
        if (quick_ == quickIntervals && quickSum_ < period_) decided_ = true;
        return;
    }
    if (refillsLeft_ > 0) {
        refillsLeft_ = isWholeRefreshes(interval) ? 0 : refillsLeft_ - 1;
        return;
    }
    if (isWholeRefreshes(interval)) {
        ++wholeRefreshes_;
    } else {
        ++others_;
        refillsLeft_ = refillSwaps;
    }
    tied_ = wholeRefreshes_ >= tiedAt;
    decided_ = tied_ || others_ >= untiedAt;
}

bool SwapTie::decided() const { return decided_; }

bool SwapTie::tied() const { return tied_; }

bool SwapTie::isWholeRefreshes(double interval) const {
    const double refreshes = std::round(interval / period_);
    return refreshes >= 1 && std::fabs(interval - refreshes * period_) <= tolerance * period_;
}

}  // namespace Stimora
