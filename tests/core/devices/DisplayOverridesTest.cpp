#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/devices/DisplayOverrides.h"

using Stimora::DisplayOverrides;

namespace {

// A display that shows what it is given, starting from its own state "own".
struct Screen {
    DisplayOverrides<int, std::string> overrides;
    std::string shows = "own";

    void put(int canvas, const std::string& state) {
        overrides.put(0, reinterpret_cast<const void*>(static_cast<intptr_t>(canvas)), state,
                      overrides.overridden(0) ? "(not asked)" : shows);
        shows = state;
    }
    void take(int canvas) {
        auto change = overrides.take(0, reinterpret_cast<const void*>(static_cast<intptr_t>(canvas)));
        if (change.needed) shows = change.state;
        EXPECT_EQ(change.toOwn, change.needed && !overrides.overridden(0));
    }
};

struct Step {
    char what;  // 'p' put, 't' take
    int canvas;
    const char* state;  // put: the canvas's state; take: what the display must show after
};

}  // namespace

// Whatever order canvases put their states and let go in, the display shows the newest state
// still held, and its own once none is.
TEST(DisplayOverrides, TheDisplayShowsTheNewestStateHeldAndItsOwnAfterTheLast) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"one canvas", {{'p', 1, "a"}, {'t', 1, "own"}}},
        {"a second put keeps the display's own", {{'p', 1, "a"}, {'p', 1, "b"}, {'t', 1, "own"}}},
        {"newer closes first", {{'p', 1, "a"}, {'p', 2, "b"}, {'t', 2, "a"}, {'t', 1, "own"}}},
        {"older closes first", {{'p', 1, "a"}, {'p', 2, "b"}, {'t', 1, "b"}, {'t', 2, "own"}}},
        {"the older put last", {{'p', 1, "a"}, {'p', 2, "b"}, {'p', 1, "c"}, {'t', 1, "b"}, {'t', 2, "own"}}},
        {"a middle one goes", {{'p', 1, "a"}, {'p', 2, "b"}, {'p', 3, "c"}, {'t', 2, "c"}, {'t', 3, "a"},
                               {'t', 1, "own"}}},
        {"a canvas that holds nothing", {{'p', 1, "a"}, {'t', 2, "a"}, {'t', 1, "own"}, {'t', 1, "own"}}},
        {"held again after the last", {{'p', 1, "a"}, {'t', 1, "own"}, {'p', 2, "b"}, {'t', 2, "own"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        int index = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            if (step.what == 'p') {
                screen.put(step.canvas, step.state);
            } else {
                screen.take(step.canvas);
                EXPECT_EQ(screen.shows, step.state);
            }
        }
        EXPECT_FALSE(screen.overrides.overridden(0));
    }
}

// An abrupt end gives every held display its own state, and only those.
TEST(DisplayOverrides, EveryHeldDisplayIsListedWithItsOwnState) {
    DisplayOverrides<std::string, int> overrides;
    int first = 0, second = 0;
    overrides.put("one", &first, 10, 1);
    overrides.put("two", &first, 20, 2);
    overrides.put("two", &second, 30, 99);  // held already: its own is kept from before
    overrides.put("three", &second, 40, 3);
    overrides.take("three", &second);
    std::vector<std::string> seen;
    overrides.forEachOwn([&](const std::string& display, int own) { seen.push_back(display + "=" + std::to_string(own)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"one=1", "two=2"}));
    EXPECT_TRUE(overrides.overridden("two"));
    EXPECT_FALSE(overrides.overridden("three"));
}
