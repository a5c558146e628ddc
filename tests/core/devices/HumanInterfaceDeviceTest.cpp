// The front end's checks and the buttons' edge rules, on the platform's button records written
// directly: no input device is involved, so these run in every build without a screen.
#include <gtest/gtest.h>

#include <climits>

#include "APIMouseProperties.h"
#include "core/graphic/PointerThrow.h"
#include "core/graphic/RecordingDrawable.h"
#include "stimora.h"

using namespace Stimora;

namespace {

// Returns a writable reference into the platform's button table, which holds one row of three
// entries per state, indexed by state times three plus the button's number. Tests set an entry to
// 1 to fake a record without any input device.
unsigned char& buttonRecord(int state, const Mouse::Button& button) {
    return APIMouseProperties::buttonstate[state * 3 + button.number];
}

// Calls initialize before and after each test because the button table is shared, global state.
// Without it, a record left by one test, such as an unread pushed edge, would be reported by the
// next test.
class ButtonRecords : public ::testing::Test {
protected:
    void SetUp() override { HumanInterfaceDevice::initialize(); }
    void TearDown() override { HumanInterfaceDevice::initialize(); }
};

// These are the exact texts that messageThrownAsPointer must return for a refused keyboard
// question and a refused mouse question.
const char keyRefusal[] = "Keyboard.get: unknown key state.";
const char buttonRefusal[] = "Mouse.get: unknown key state.";

}  // namespace

// The values 1, 4, -1 and INT_MAX are none of the three known states. Each must be refused with
// the same text through all three entry points: the key's own get, Keyboard::get and
// HumanInterfaceDevice::get.
TEST(KeyQuestions, StatesOtherThanPressedPushedAndReleasedAreRefusedInEveryForm) {
    for (int state : {1, 4, -1, INT_MAX}) {
        const Keyboard::KeyState asked = Keyboard::KeyState(state);
        EXPECT_EQ(messageThrownAsPointer([&] { Keyboard::esc.get(asked); }), keyRefusal) << state;
        EXPECT_EQ(messageThrownAsPointer([&] { Keyboard::get(Keyboard::esc, asked); }), keyRefusal) << state;
        EXPECT_EQ(messageThrownAsPointer([&] { HumanInterfaceDevice::get(Keyboard::esc, asked); }), keyRefusal)
            << state;
    }
}

// Numbers just outside the named keys, -1 and 78, are refused, as are far-off values. Keys 0 and
// 77, the ends of the named range, must not throw.
TEST(KeyQuestions, KeysOutsideTheNamedOnesAreRefusedLikeAnUnknownState) {
    for (int number : {-1, 78, 255, 1000, INT_MIN}) {
        const Keyboard::Key key(number);
        EXPECT_EQ(messageThrownAsPointer([&] { key.pressed(); }), keyRefusal) << number;
        EXPECT_EQ(messageThrownAsPointer([&] { key.pushed(); }), keyRefusal) << number;
        EXPECT_EQ(messageThrownAsPointer([&] { Keyboard::get(key, Keyboard::released); }), keyRefusal) << number;
    }
    EXPECT_EQ(messageThrownAsPointer([] { Keyboard::Key(77).pressed(); }), "(nothing thrown)");
    EXPECT_EQ(messageThrownAsPointer([] { Keyboard::Key(0).pushed(); }), "(nothing thrown)");
}

// The left button's pushed edge is set first. Every refused question, whether about an unknown
// state or an unknown button number, must leave that edge unread, so the final pushed() still
// reports it.
TEST_F(ButtonRecords, ARefusedQuestionReadsAndClearsNothing) {
    buttonRecord(Mouse::pushed, Mouse::left) = 1;
    for (int state : {1, 4, -1}) {
        EXPECT_EQ(messageThrownAsPointer([&] { Mouse::left.get(Mouse::ButtonState(state)); }), buttonRefusal);
        EXPECT_EQ(messageThrownAsPointer([&] { Mouse::get(Mouse::any, Mouse::ButtonState(state)); }), buttonRefusal);
    }
    for (int number : {3, -2, 11, INT_MIN}) {
        const Mouse::Button button(number);
        EXPECT_EQ(messageThrownAsPointer([&] { button.pushed(); }), buttonRefusal) << number;
        EXPECT_EQ(messageThrownAsPointer([&] { HumanInterfaceDevice::get(button, Mouse::pressed); }), buttonRefusal)
            << number;
    }
    EXPECT_TRUE(Mouse::left.pushed());
}

// Pressed is a held level and can be read any number of times. Pushed and released are edges that
// are cleared by the read that reports them. Reading the released edge leaves the pressed record
// standing.
TEST_F(ButtonRecords, HeldIsNotConsumedButPushesAndReleasesAreReadOnce) {
    buttonRecord(Mouse::pressed, Mouse::middle) = 1;
    buttonRecord(Mouse::pushed, Mouse::middle) = 1;
    EXPECT_TRUE(Mouse::middle.pressed());
    EXPECT_TRUE(Mouse::middle.pressed());
    EXPECT_TRUE(Mouse::middle.pushed());
    EXPECT_FALSE(Mouse::middle.pushed());
    EXPECT_FALSE(Mouse::left.pushed());
    buttonRecord(Mouse::released, Mouse::middle) = 1;
    EXPECT_TRUE(Mouse::get(Mouse::middle, Mouse::released));
    EXPECT_FALSE(Mouse::get(Mouse::middle, Mouse::released));
    EXPECT_TRUE(Mouse::middle.pressed());
}

// Each case clears the table again, because the fixture resets only around the whole test. A
// pushed record answers only a question about pushed: the same button asked whether it is held or
// released reports false.
TEST_F(ButtonRecords, AnyReportsWhetherOneOfTheThreeButtonsIsInTheState) {
    struct Case {
        const char* name;
        const Mouse::Button* button;  // whose record is set; none for an empty table
        int setState;
        int askedState;
        bool reported;
    } cases[] = {
        {"nothing held", nullptr, 0, Mouse::pressed, false},
        {"left held", &Mouse::left, Mouse::pressed, Mouse::pressed, true},
        {"middle held", &Mouse::middle, Mouse::pressed, Mouse::pressed, true},
        {"right pushed", &Mouse::right, Mouse::pushed, Mouse::pushed, true},
        {"right pushed, asked released", &Mouse::right, Mouse::pushed, Mouse::released, false},
        {"right pushed, asked held", &Mouse::right, Mouse::pushed, Mouse::pressed, false},
        {"middle released", &Mouse::middle, Mouse::released, Mouse::released, true},
        {"nothing pushed", nullptr, 0, Mouse::pushed, false},
    };
    for (const Case& c : cases) {
        HumanInterfaceDevice::initialize();
        if (c.button) buttonRecord(c.setState, *c.button) = 1;
        EXPECT_EQ(Mouse::any.get(Mouse::ButtonState(c.askedState)), c.reported) << c.name;
    }
}

// A single any.pushed() reports and clears the pushed edges of both left and right. The per-button
// reads then find nothing, while right's held level survives both any.pressed() calls.
TEST_F(ButtonRecords, OneQuestionAboutAnyConsumesEveryEdgeItReports) {
    buttonRecord(Mouse::pushed, Mouse::left) = 1;
    buttonRecord(Mouse::pushed, Mouse::right) = 1;
    buttonRecord(Mouse::pressed, Mouse::right) = 1;
    EXPECT_TRUE(Mouse::any.pushed());
    EXPECT_FALSE(Mouse::any.pushed());
    EXPECT_FALSE(Mouse::left.pushed());
    EXPECT_FALSE(Mouse::right.pushed());
    EXPECT_TRUE(Mouse::any.pressed());
    EXPECT_TRUE(Mouse::any.pressed());
}

// The pointer is shown before initialize runs. Afterwards, drawing to the recording target
// produces no calls, which proves that initialize hid it as well as clearing both records.
TEST_F(ButtonRecords, StartUpForgetsTheRecordsAndHidesThePointer) {
    buttonRecord(Mouse::pushed, Mouse::right) = 1;
    buttonRecord(Mouse::pressed, Mouse::left) = 1;
    Mouse::show();
    HumanInterfaceDevice::initialize();
    EXPECT_FALSE(Mouse::any.pushed());
    EXPECT_FALSE(Mouse::any.pressed());
    RecordingDrawable target;
    PrimeTarget prime(target);
    Mouse::drawPointer();
    EXPECT_TRUE(target.calls.empty());
}

// A hidden pointer draws nothing. A shown one draws four rectangles, two black and then two white,
// so the white cross is painted over its black border. The test hides the pointer again so later
// drawing is not affected.
TEST(SoftwarePointer, IsDrawnOnlyWhileShownAsABlackBorderUnderAWhiteCross) {
    RecordingDrawable target;
    PrimeTarget prime(target);
    Mouse::hide();
    Mouse::drawPointer();
    EXPECT_TRUE(target.calls.empty());

    Mouse::show();
    Mouse::drawPointer();
    Mouse::hide();
    ASSERT_EQ(target.operations(), (std::vector<std::string>{"rect", "rect", "rect", "rect"}));
    const Color expected[] = {Color::black, Color::black, Color::white, Color::white};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(target.calls[i].color == expected[i]) << i;
    }
}
