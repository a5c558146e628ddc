/*
 * Checks that a DisplayRecord sent as text lines rebuilds the same state on the other side. The
 * program's record applies holding and give-back events, and the watcher's record applies each of
 * the program's lines in order. The expectations then compare the watcher's modes, ramps and
 * captures with what the program still holds.
 */
#include <gtest/gtest.h>

#include "DisplayRecord.h"

namespace {

// A mode held on a rotated display, where the fields differ from one another and from the
// placement's values, so that a field swapped or dropped on the round trip fails an expectation.
HeldMode heldMode(const std::string& server, CGDirectDisplayID display, RRMode mode) {
    ActiveDisplay own;
    own.id = display;
    own.crtc = 63;
    own.mode = mode;
    own.rotation = RR_Rotate_90;
    own.x = 1024;
    own.y = 0;
    own.width = 768;
    own.height = 1024;
    own.outputs = {display, display + 1};
    return HeldMode{server, own, ScreenSize{1792, 1024, 474, 271}, Placement{mode + 7, RR_Rotate_0, 0, 16}};
}

// The own ramp has three entries and the set ramp four, so the two cannot be confused without a
// check failing.
HeldRamp heldRamp(const std::string& server, CGDirectDisplayID display) {
    return HeldRamp{server, display, CrtcRamp{{0, 30000, 65535}, {1, 2, 3}, {65535, 0, 7}},
                    CrtcRamp{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}};
}

}  // namespace

// What a program tells its watcher is what the watcher keeps: each display's own state and what
// the program put on it, as the latest account of it has it, the program's captures, and nothing
// of a display given back or a capture ended.
TEST(DisplayRecord, TheWatcherKeepsWhatTheProgramHolds) {
    DisplayRecord program;
    program.apply(DisplayRecord::holding(heldMode(":1", 78, 94)));
    program.apply(DisplayRecord::holding(heldMode(":2", 78, 95)));
    program.apply(DisplayRecord::holding(heldRamp(":1", 78)));
    program.apply(DisplayRecord::holding(heldRamp(":1", 79)));
    // Display 79's ramp is given back, so only display 78's ramp remains.
    program.apply(DisplayRecord::givenBackRamp(":1", 79));
    // Both servers held display 78; giving back the one on :2 leaves only the mode on :1.
    program.apply(DisplayRecord::givenBackMode(":2", 78));
    program.apply(DisplayRecord::holding(HeldCapture{":1", 0x1e00004}));
    program.apply(DisplayRecord::holding(HeldCapture{":2", 0x1e00004}));
    // The capture on :2 ends while the same window stays captured on :1.
    program.apply(DisplayRecord::released(HeldCapture{":2", 0x1e00004}));

    DisplayRecord watcher;
    // The watcher sees only the text lines, so anything the lines do not carry is lost here.
    for (const std::string& line : program.lines()) watcher.apply(line);
    ASSERT_EQ(watcher.modes.size(), 1u);
    const HeldMode& mode = watcher.modes[0];
    const HeldMode expected = heldMode(":1", 78, 94);
    EXPECT_EQ(mode.server, ":1");
    EXPECT_EQ(mode.own.id, 78u);
    EXPECT_EQ(mode.own.crtc, expected.own.crtc);
    EXPECT_EQ(mode.own.mode, 94u);
    EXPECT_EQ(mode.own.rotation, RR_Rotate_90);
    EXPECT_EQ(mode.own.x, 1024);
    EXPECT_EQ(mode.own.width, 768);
    EXPECT_EQ(mode.own.height, 1024);
    EXPECT_EQ(mode.own.outputs, expected.own.outputs);
    EXPECT_EQ(mode.screen.width, 1792);
    EXPECT_EQ(mode.screen.heightMM, 271);
    EXPECT_TRUE(mode.set == expected.set);
    ASSERT_EQ(watcher.ramps.size(), 1u);
    EXPECT_EQ(watcher.ramps[0].display, 78u);
    EXPECT_TRUE(watcher.ramps[0].own == heldRamp(":1", 78).own);
    EXPECT_TRUE(watcher.ramps[0].set == heldRamp(":1", 78).set);
    ASSERT_EQ(watcher.captures.size(), 1u);
    EXPECT_EQ(watcher.captures[0].window, 0x1e00004u);
    EXPECT_TRUE(watcher.capturing(":1"));
    EXPECT_FALSE(watcher.capturing(":2"));
}
