// Keys and clicks injected with SendInput into this process's own full-screen canvas window, read
// back through the front end: one message is taken per question, so each wait below asks again
// until the message has come through.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "APIHIDProperties.h"
#include "APIKeyboardProperties.h"
#include "core/graphic/canvas/CanvasFixture.h"
#include "support/win32/CanvasWindow.h"

using namespace Stimora;

Canvas* CanvasSuite::canvas_ = nullptr;

namespace {

// Asks until the question answers true; false when it never does within the patience.
template <class Question>
bool eventually(Question question, int patienceMs = 5000) {
    for (int waited = 0; waited < patienceMs; ++waited) {
        if (question()) return true;
        Sleep(1);
    }
    return question();
}

// How many of `count` questions answer true, asked one millisecond apart.
template <class Question>
int timesTrue(Question question, int count = 50) {
    int trues = 0;
    for (int i = 0; i < count; ++i) {
        trues += question() ? 1 : 0;
        Sleep(1);
    }
    return trues;
}

class WindowsInput : public CanvasSuite {
protected:
    static void SetUpTestSuite() {
        CanvasSuite::SetUpTestSuite();
        focusCanvasWindow();
        SetCursorPos(512, 384);  // over the canvas, where button messages go to its window
    }
    static void focusCanvas() {
        focusCanvasWindow();
        dispatchPendingMessages();
    }
    void SetUp() override {
        // Whatever the previous test left in the queue and the tables goes first.
        dispatchPendingMessages();
        HumanInterfaceDevice::initialize();
        APIKeyboardProperties::update();
    }
};

}  // namespace

TEST_F(WindowsInput, StartUpStartsNoListener) { EXPECT_FALSE(HumanInterfaceDevice::runningHIDListner); }

TEST_F(WindowsInput, AHeldKeyIsPressedAtEveryQuestionAndPushedOnce) {
    sendKey(VK_ESCAPE, false);
    ASSERT_TRUE(eventually([] { return Keyboard::esc.pushed(); }));
    EXPECT_EQ(timesTrue([] { return Keyboard::esc.pressed(); }), 50);
    EXPECT_EQ(timesTrue([] { return Keyboard::esc.pushed(); }), 0);
    sendKey(VK_ESCAPE, true);
    ASSERT_TRUE(eventually([] { return Keyboard::esc.released(); }));
    EXPECT_FALSE(Keyboard::esc.pressed());
    EXPECT_EQ(timesTrue([] { return Keyboard::esc.released(); }), 0);
}

TEST_F(WindowsInput, APressAndReleaseBetweenTwoQuestionsIsReportedOnceEach) {
    sendKey(VK_SPACE, false);
    sendKey(VK_SPACE, true);
    Sleep(100);
    // The first question takes the key-down, the second the key-up.
    EXPECT_EQ(timesTrue([] { return Keyboard::spc.pushed(); }), 1);
    EXPECT_EQ(timesTrue([] { return Keyboard::spc.released(); }), 1);
    EXPECT_FALSE(Keyboard::spc.pressed());
}

// A second canvas drops one message from the queue as it opens: a key pushed and let go while
// it opened reaches the queue before the window's own messages, and it is that key's push.
TEST_F(WindowsInput, AKeyPushedAndReleasedWhileASecondCanvasOpensIsSeen) {
    sendKey(VK_SPACE, false);
    sendKey(VK_SPACE, true);
    {
        Canvas second(Stimora::Rectangle(50, 60, 249, 159));
        EXPECT_TRUE(eventually([] { return Keyboard::spc.pushed(); }));
        EXPECT_TRUE(eventually([] { return Keyboard::spc.released(); }));
        EXPECT_FALSE(Keyboard::spc.pressed());
    }
    focusCanvas();
}

// Keys typed into a box while it waits: the box's own loop takes their messages, and Return,
// pushed last, closes it. (A key let go inside the box would read as held only until the next
// message, and the box leaves some behind as it goes: a move of the pointer, a repaint.)
class KeysInABox : public WindowsInput {
protected:
    // Shows the box, and once it is on the screen sends the keys in order, each going down or
    // up (true) as the table says.
    static void alertWhileTyping(std::vector<std::pair<WORD, bool>> keys) {
        std::thread typist([keys] {
            eventually([] { return FindWindowA(nullptr, "Stimora Notification") != nullptr; }, 30000);
            for (const auto& key : keys) sendKey(key.first, key.second);
        });
        AppState::alert("a box the keys are typed into");
        typist.join();
    }
};

TEST_F(KeysInABox, APushAndReleaseInsideTheBoxIsSeenAfterIt) {
    alertWhileTyping({{'A', false}, {'A', true}, {VK_RETURN, false}, {VK_RETURN, true}});
    EXPECT_TRUE(Keyboard::a.pushed());
    EXPECT_TRUE(Keyboard::a.released());
    EXPECT_FALSE(Keyboard::a.pressed());
    focusCanvas();
}

TEST_F(WindowsInput, SemicolonAndColonAreOneKeyAndShareTheirPush) {
    sendKey(VK_OEM_1, false);
    ASSERT_TRUE(eventually([] { return Keyboard::colon.pressed(); }));
    EXPECT_TRUE(Keyboard::semicolon.pressed());
    EXPECT_TRUE(Keyboard::semicolon.pushed());
    EXPECT_FALSE(Keyboard::colon.pushed());
    sendKey(VK_OEM_1, true);
    ASSERT_TRUE(eventually([] { return Keyboard::colon.released(); }));
    EXPECT_FALSE(Keyboard::semicolon.released());
}

TEST_F(WindowsInput, KeysReadTheirVirtualKeyCodes) {
    struct Case {
        const char* name;
        WORD virtualKey;
        Keyboard::Key key;
    } cases[] = {
        {"A", 'A', Keyboard::a},           {"Z", 'Z', Keyboard::z},          {"0", '0', Keyboard::zero},
        {"9", '9', Keyboard::nine},        {"Return", VK_RETURN, Keyboard::rtn},
        {"Up", VK_UP, Keyboard::up},       {"Right", VK_RIGHT, Keyboard::right},
        {"numpad 5", VK_NUMPAD5, Keyboard::pad5}, {"numpad +", VK_ADD, Keyboard::padplus},
        {"numpad /", VK_DIVIDE, Keyboard::padslash}, {",", VK_OEM_COMMA, Keyboard::comma},
        {"-", VK_OEM_MINUS, Keyboard::hyphen}, {"[", VK_OEM_4, Keyboard::leftbracket},
        {"left Shift", VK_LSHIFT, Keyboard::shift}, {"right Shift", VK_RSHIFT, Keyboard::shift},
        {"right Control", VK_RCONTROL, Keyboard::ctrl},
    };
    for (const Case& c : cases) {
        sendKey(c.virtualKey, false);
        EXPECT_TRUE(eventually([&] { return c.key.pressed(); })) << c.name;
        sendKey(c.virtualKey, true);
        EXPECT_TRUE(eventually([&] { return !c.key.pressed(); })) << c.name;
    }
}

TEST_F(WindowsInput, UnboundKeysNeverReportAPress) {
    sendKey(VK_OEM_PLUS, false);
    sendKey('Q', false);
    ASSERT_TRUE(eventually([] { return Keyboard::q.pressed(); }));
    EXPECT_FALSE(Keyboard::equal.pressed());
    EXPECT_FALSE(Keyboard::padenter.pressed());
    sendKey('Q', true);
    sendKey(VK_OEM_PLUS, true);
    ASSERT_TRUE(eventually([] { return Keyboard::q.released(); }));
    EXPECT_FALSE(Keyboard::equal.released());
}

TEST_F(WindowsInput, KeyMessagesAreNotTranslatedIntoCharacters) {
    sendKey('K', false);
    sendKey('K', true);
    ASSERT_TRUE(eventually([] { return Keyboard::k.released(); }));
    MSG message;
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE));
}

TEST_F(WindowsInput, AClickIsHeldUntilItsButtonUpAndItsEdgesAreReadOnce) {
    struct Case {
        const char* name;
        DWORD down, up;
        Mouse::Button button;
    } cases[] = {
        {"left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, Mouse::left},
        {"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, Mouse::right},
        {"middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, Mouse::middle},
    };
    for (const Case& c : cases) {
        sendButton(c.down);
        EXPECT_TRUE(eventually([&] { return c.button.pressed(); })) << c.name;
        EXPECT_TRUE(c.button.pushed()) << c.name;
        EXPECT_EQ(timesTrue([&] { return c.button.pushed(); }), 0) << c.name;
        EXPECT_EQ(timesTrue([&] { return c.button.pressed(); }), 50) << c.name;
        sendButton(c.up);
        EXPECT_TRUE(eventually([&] { return c.button.released(); })) << c.name;
        EXPECT_FALSE(c.button.pressed()) << c.name;
        EXPECT_EQ(timesTrue([&] { return c.button.released(); }), 0) << c.name;
    }
}

TEST_F(WindowsInput, AnyButtonReportsAClickOfEachButton) {
    sendButton(MOUSEEVENTF_RIGHTDOWN);
    sendButton(MOUSEEVENTF_RIGHTUP);
    EXPECT_TRUE(eventually([] { return Mouse::any.pushed(); }));
    EXPECT_TRUE(eventually([] { return Mouse::any.released(); }));
    EXPECT_FALSE(Mouse::right.pushed());
    EXPECT_FALSE(Mouse::any.pressed());
}

TEST_F(WindowsInput, AQuestionOnAnEmptyQueueStillRefreshesThePointer) {
    SetCursorPos(123, 45);
    EXPECT_FALSE(Keyboard::esc.pushed());
    EXPECT_EQ(Mouse::x.value(), 123);
    EXPECT_EQ(Mouse::y.value(), 45);
    SetCursorPos(512, 384);
}
