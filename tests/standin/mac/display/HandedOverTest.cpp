#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include "HandedOver.h"
#include "XObserver.h"

namespace {

CrtcRamp flat(unsigned short value) { return CrtcRamp{{value, value}, {value, value}, {value, value}}; }

HeldRamp heldRamp(CGDirectDisplayID display, unsigned short own, unsigned short set) {
    return HeldRamp{":9", display, flat(own), flat(set)};
}

HeldMode heldMode(CGDirectDisplayID display, RRMode own, RRMode set) {
    ActiveDisplay shown{display, 63, own, RR_Rotate_0, 0, 0, 1024, 768, {display}};
    return HeldMode{":9", shown, ScreenSize{1024, 768, 270, 203}, Placement{set, RR_Rotate_0, 0, 0}};
}

// Each case starts from a server with nothing handed over, and leaves it so.
class HandedOverRecords : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    void clear() {
        XDeleteProperty(observer.x(), DefaultRootWindow(observer.x()),
                        XInternAtom(observer.x(), "STIMORA_STANDIN_HANDED_OVER", False));
        XSync(observer.x(), False);
    }
    XObserver observer;
};

}  // namespace

// Programs that left a display under another's change: the state each found beneath its own
// comes back through every record handed over, once, and only on the display it was left on.
TEST_F(HandedOverRecords, TheStateBeforeAllOfThemComesBackOnce) {
    Display* x = observer.x();
    // The first program loaded 100 over 0, the second 200 over the first's, and the third 300 over
    // the second's; the first two ended while the third ran. A program on another display left
    // its 100 too.
    HandedOver::ramp(x, heldRamp(78, 0, 100));
    HandedOver::ramp(x, heldRamp(78, 100, 200));
    HandedOver::ramp(x, heldRamp(79, 50, 100));
    EXPECT_TRUE(HandedOver::beneath(x, heldRamp(78, 200, 300)).own == flat(0));
    EXPECT_TRUE(HandedOver::beneath(x, heldRamp(78, 200, 300)).own == flat(200)) << "taken off the server";
    EXPECT_TRUE(HandedOver::beneath(x, heldRamp(79, 100, 300)).own == flat(50));
    EXPECT_TRUE(HandedOver::beneath(x, heldRamp(80, 7, 300)).own == flat(7)) << "nothing handed over";

    // Modes likewise, with the screen from before the first switch.
    HeldMode first = heldMode(78, 94, 95);
    first.screen = ScreenSize{1280, 1024, 338, 270};
    HandedOver::mode(x, first);
    const HeldMode beneath = HandedOver::beneath(x, heldMode(78, 95, 96));
    EXPECT_EQ(beneath.own.mode, 94u);
    EXPECT_EQ(beneath.screen.width, 1280);
    EXPECT_EQ(HandedOver::beneath(x, heldMode(78, 95, 96)).own.mode, 95u);
}
