#pragma once
// Waiting under a Multiprocessing Services time-out: a positive Duration counts milliseconds and
// a negative one microseconds; kDurationImmediate only looks, kDurationForever never gives up.
#include <CoreServices/CoreServices.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// With `hold` locked, waits on `changed` until ready() holds: noErr, or kMPTimeoutErr when the
// time-out passes first. A timed wait never ends before its time-out has fully passed.
template <class Ready>
OSStatus waitWithTimeout(std::unique_lock<std::mutex>& hold, std::condition_variable& changed,
                         Duration timeout, Ready ready) {
    if (timeout == kDurationForever) {
        changed.wait(hold, ready);
        return noErr;
    }
    std::chrono::microseconds span = timeout < 0
        ? std::chrono::microseconds(-static_cast<std::int64_t>(timeout))
        : std::chrono::milliseconds(timeout);
    auto deadline = std::chrono::steady_clock::now() + span;
    if (!changed.wait_until(hold, deadline, ready)) return kMPTimeoutErr;
    return noErr;
}
