#pragma once
// Waiting for a state that another thread or process brings about: poll until it holds or a
// deadline passes, so that a slow, loaded machine only makes a test slower.
#include <chrono>
#include <thread>

template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
