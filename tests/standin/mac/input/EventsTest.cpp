// GetKeys, Button and GetMouse against keys and clicks sent to the X server from outside.
// GoogleTest comes before Xlib, whose macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#include <Carbon/Carbon.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/Eventually.h"
#include "XInputTest.h"
#include "X11Connection.h"

namespace {

// The Mac key codes held in a key map, read by the Mac's own layout: code k is bit k mod 8 of
// byte k / 8.
std::vector<int> heldCodes() {
    KeyMap map;
    GetKeys(map);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(map);
    std::vector<int> codes;
    for (int code = 0; code < 128; ++code) {
        if (bytes[code / 8] & (1 << (code % 8))) codes.push_back(code);
    }
    return codes;
}

bool holds(const std::vector<int>& codes) {
    return eventually([&] { return heldCodes() == codes; });
}

struct HeldKey {
    const char* symbol;  // as xdotool names it
    std::vector<int> macCodes;
};

std::ostream& operator<<(std::ostream& out, const HeldKey& key) { return out << key.symbol; }

class GetKeysTest : public XInputTest, public ::testing::WithParamInterface<HeldKey> {};

TEST_P(GetKeysTest, ReportsAHeldKeyAtItsMacCodeAloneAndForgetsItWhenReleased) {
    const HeldKey key = GetParam();
    keyDown(key.symbol);
    EXPECT_TRUE(holds(key.macCodes));
    keyUp(key.symbol);
    EXPECT_TRUE(holds({}));
}

INSTANTIATE_TEST_SUITE_P(Keys, GetKeysTest, ::testing::Values(
    HeldKey{"a", {0x00}}, HeldKey{"z", {0x06}}, HeldKey{"5", {0x17}}, HeldKey{"6", {0x16}},
    HeldKey{"Escape", {0x35}}, HeldKey{"space", {0x31}}, HeldKey{"Return", {0x24}},
    HeldKey{"minus", {0x1B}}, HeldKey{"semicolon", {0x29}}, HeldKey{"apostrophe", {0x27}},
    HeldKey{"bracketleft", {0x21}}, HeldKey{"backslash", {0x2A}}, HeldKey{"BackSpace", {0x33}},
    HeldKey{"Delete", {0x75}}, HeldKey{"F1", {0x7A}},
    HeldKey{"Up", {0x7E}}, HeldKey{"Down", {0x7D}}, HeldKey{"Left", {0x7B}}, HeldKey{"Right", {0x7C}},
    // keypad keys whose first X symbol is a motion key, and the keypad's operators
    HeldKey{"KP_Home", {0x59}}, HeldKey{"KP_Insert", {0x52}}, HeldKey{"KP_Delete", {0x41}},
    HeldKey{"KP_Enter", {0x4C}}, HeldKey{"KP_Add", {0x45}}, HeldKey{"KP_Divide", {0x4B}},
    HeldKey{"KP_Equal", {0x51}},
    // Shift, Control, Option and Command; xdotool holds a right-hand one with its left twin
    HeldKey{"Shift_L", {0x38}}, HeldKey{"Control_L", {0x3B}}, HeldKey{"Alt_L", {0x3A}},
    HeldKey{"Super_L", {0x37}}, HeldKey{"Shift_R", {0x38, 0x3C}}, HeldKey{"Control_R", {0x3B, 0x3E}},
    HeldKey{"Alt_R", {0x3A, 0x3D}}, HeldKey{"Super_R", {0x36, 0x37}}));

class KeyMapTest : public XInputTest {};

TEST_F(KeyMapTest, HoldsEveryKeyOfAChord) {
    keyDown("shift");
    keyDown("ctrl");
    keyDown("a");
    EXPECT_TRUE(holds({0x00, 0x38, 0x3B}));
    keyUp("shift");
    EXPECT_TRUE(holds({0x00, 0x3B}));
}

// Each 32-bit part, swapped from big-endian, has code k under 1 << (8 (3 - (k mod 32) / 8) + k mod 8).
TEST_F(KeyMapTest, PartsSwappedToHostOrderPutACodeInItsWordAndMask) {
    struct { const char* symbol; int word; UInt32 mask; } rows[] = {
        {"Escape", 1, 1u << 13}, {"Up", 3, 1u << 6}, {"a", 0, 1u << 24}, {"Shift_L", 1, 1u << 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.symbol);
        keyDown(row.symbol);
        EXPECT_TRUE(eventually([&] {
            KeyMap map;
            GetKeys(map);
            for (int word = 0; word < 4; ++word) {
                if (EndianU32_BtoN(map[word].bigEndianValue) != (word == row.word ? row.mask : 0u)) return false;
            }
            return true;
        }));
        keyUp(row.symbol);
        EXPECT_TRUE(holds({}));
    }
}

// xdotool lends a spare X key code to a symbol the keyboard lacks, for that press only.
TEST_F(KeyMapTest, FollowsTheServerWhenItsKeyboardMappingChanges) {
    std::vector<int> yen;
    std::thread typist([] { std::system("xdotool key --delay 300 yen"); });
    eventually([&] {
        yen = heldCodes();
        return !yen.empty();
    });
    typist.join();
    EXPECT_EQ(yen, std::vector<int>{0x5D});
    EXPECT_TRUE(holds({}));
}

class PointerTest : public XInputTest {};

TEST_F(PointerTest, ButtonFollowsTheLeftButton) {
    ASSERT_FALSE(Button());
    buttonDown("1");
    EXPECT_TRUE(eventually([] { return Button() != 0; }));
    buttonUp("1");
    EXPECT_TRUE(eventually([] { return Button() == 0; }));
}

TEST_F(PointerTest, ButtonIgnoresTheRightAndMiddleButtons) {
    Display* display = x11ForThisThread();
    for (const char* button : {"3", "2"}) {
        SCOPED_TRACE(button);
        buttonDown(button);
        ASSERT_TRUE(eventually([&] {
            Window root, child;
            int rootX, rootY, x, y;
            unsigned int held = 0;
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &held);
            return (held & (Button2Mask | Button3Mask)) != 0;
        })) << "the server never saw the button go down";
        EXPECT_FALSE(Button());
        buttonUp(button);
    }
}

TEST_F(PointerTest, GetMouseFollowsThePointerInScreenCoordinates) {
    Display* display = x11ForThisThread();
    const int right = DisplayWidth(display, DefaultScreen(display)) - 1;
    const int bottom = DisplayHeight(display, DefaultScreen(display)) - 1;
    struct { int h, v; } places[] = {{100, 50}, {0, 0}, {right, bottom}, {right, 0}, {7, bottom}};
    for (const auto& place : places) {
        SCOPED_TRACE(std::to_string(place.h) + ", " + std::to_string(place.v));
        xdotool("mousemove " + std::to_string(place.h) + " " + std::to_string(place.v));
        Point where = {-1, -1};
        EXPECT_TRUE(eventually([&] {
            GetMouse(&where);
            return where.h == place.h && where.v == place.v;
        })) << "at (" << where.h << ", " << where.v << ")";
    }
}

// A polling task like the input listener: weight 1, a Mac-sized stack, GetKeys every 100 µs on
// its own connection, while the main thread asks for the same keys on another. Every press and
// every release of a key struck many times is seen exactly once.
struct KeyWatch {
    MPCriticalRegionID region;
    MPSemaphoreID finished;
    std::atomic<bool> stop{false};
    int downs = 0;
    int ups = 0;
};

OSStatus watchKeyA(void* parameter) {
    KeyWatch& watch = *static_cast<KeyWatch*>(parameter);
    MPSemaphoreID pace;
    MPCreateSemaphore(0, 0, &pace);
    bool wasDown = false;
    while (!watch.stop) {
        KeyMap map;
        GetKeys(map);
        bool down = (reinterpret_cast<const unsigned char*>(map)[0] & 1) != 0;
        if (down != wasDown) {
            MPEnterCriticalRegion(watch.region, kDurationForever);
            ++(down ? watch.downs : watch.ups);
            MPExitCriticalRegion(watch.region);
            wasDown = down;
        }
        MPWaitOnSemaphore(pace, -100);
    }
    MPSignalSemaphore(watch.finished);
    return noErr;
}

TEST_F(KeyMapTest, APollingTaskSeesEveryPressAndReleaseOnce) {
    KeyWatch watch;
    MPCreateCriticalRegion(&watch.region);
    MPCreateSemaphore(1, 0, &watch.finished);
    MPTaskID task;
    ASSERT_EQ(MPCreateTask(watchKeyA, &watch, 4096, nullptr, nullptr, nullptr, 0, &task), noErr);
    MPSetTaskWeight(task, 1);

    auto counted = [&watch](int downs, int ups) {
        return eventually([&] {
            MPEnterCriticalRegion(watch.region, kDurationForever);
            bool exact = watch.downs == downs && watch.ups == ups;
            MPExitCriticalRegion(watch.region);
            return exact;
        });
    };
    const int strokes = 40;
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        keyDown("a");
        ASSERT_TRUE(counted(stroke, stroke - 1)) << "press " << stroke;
        EXPECT_EQ(heldCodes(), std::vector<int>{0x00});
        keyUp("a");
        ASSERT_TRUE(counted(stroke, stroke)) << "release " << stroke;
    }
    watch.stop = true;
    ASSERT_EQ(MPWaitOnSemaphore(watch.finished, 10000), noErr);
    EXPECT_EQ(watch.downs, strokes);
    EXPECT_EQ(watch.ups, strokes);
}

}  // namespace
