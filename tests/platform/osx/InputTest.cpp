// Keys and clicks sent to the X screen from outside with xdotool (XTEST), as a person at the
// keyboard would, and read back through the front end from the tables that the listener task
// started at start-up keeps.
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <thread>

#include "APIHIDProperties.h"
#include "APIKeyboardProperties.h"
#include "stimora.h"
#include "support/Eventually.h"
#include "support/osx/HeldInput.h"

using namespace Stimora;

namespace {

// Whatever a test holds down is let go afterwards, even when it fails, so that no key stays
// down for the next test; edges left over are forgotten before each test.
class MacInput : public ::testing::Test, protected HeldInput {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests need an X server in DISPLAY";
        Keyboard::clear();
        Mouse::clear();
    }
    void TearDown() override {
        releaseAll();
        eventually([] { return !Mouse::left.pressed(); });
        Keyboard::clear();
        Mouse::clear();
    }
};

}  // namespace

TEST_F(MacInput, StartUpStartsTheListenerOnce) {
    EXPECT_TRUE(HumanInterfaceDevice::runningHIDListner);
    void* const task = APIHIDProperties::inputListnerTask;
    EXPECT_NE(task, nullptr);
    HumanInterfaceDevice::startListener();
    EXPECT_EQ(APIHIDProperties::inputListnerTask, task);
}

TEST_F(MacInput, KeysAreBoundToTheirMacKeyCodesInTheSwappedWords) {
    struct Case {
        const char* name;
        Keyboard::Key key;
        APIKeyboardProperties::BINDING binding;
    } cases[] = {
        {"esc 0x35", Keyboard::esc, {1, 1u << 13}},
        {"up 0x7E", Keyboard::up, {3, 1u << 6}},
        {"a 0x00", Keyboard::a, {0, 1u << 24}},
        {"equal, unbound", Keyboard::equal, {0, 0}},
    };
    for (const Case& c : cases) {
        const APIKeyboardProperties::BINDING bound = APIKeyboardProperties::keybinder[c.key.number];
        EXPECT_EQ(bound.word, c.binding.word) << c.name;
        EXPECT_EQ(bound.mask, c.binding.mask) << c.name;
    }
}

TEST_F(MacInput, AHeldKeyIsPressedAtEveryReadAndPushedOnce) {
    keyDown("Escape");
    ASSERT_TRUE(eventually([] { return Keyboard::esc.pressed(); }));
    EXPECT_TRUE(Keyboard::esc.pushed());
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Keyboard::esc.pressed());
        EXPECT_FALSE(Keyboard::esc.pushed());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    keyUp("Escape");
    ASSERT_TRUE(eventually([] { return !Keyboard::esc.pressed(); }));
    EXPECT_TRUE(Keyboard::esc.released());
    EXPECT_FALSE(Keyboard::esc.released());
    EXPECT_FALSE(Keyboard::esc.pushed());
}

TEST_F(MacInput, APressAndReleaseBetweenTwoReadsIsReportedOnceEach) {
    keyDown("space");
    ASSERT_TRUE(eventually([] { return Keyboard::spc.pressed(); }));
    keyUp("space");
    ASSERT_TRUE(eventually([] { return !Keyboard::spc.pressed(); }));
    EXPECT_TRUE(Keyboard::spc.pushed());
    EXPECT_FALSE(Keyboard::spc.pushed());
    EXPECT_TRUE(Keyboard::spc.released());
    EXPECT_FALSE(Keyboard::spc.released());
}

TEST_F(MacInput, KeysReadTheirMacKeyCodes) {
    // The X keyboard reads as a US Mac keyboard; the punctuation keys are bound as on a
    // Japanese one, so the US legends name other keys here.
    struct Case {
        const char* symbol;
        Keyboard::Key key;
    } cases[] = {
        {"a", Keyboard::a},           {"z", Keyboard::z},            {"0", Keyboard::zero},
        {"5", Keyboard::five},        {"Return", Keyboard::rtn},     {"Up", Keyboard::up},
        {"Left", Keyboard::left},     {"KP_5", Keyboard::pad5},      {"KP_Add", Keyboard::padplus},
        {"KP_Enter", Keyboard::padenter}, {"KP_Equal", Keyboard::padequal}, {"comma", Keyboard::comma},
        {"minus", Keyboard::hyphen},  {"equal", Keyboard::caret},    {"bracketleft", Keyboard::at},
        {"bracketright", Keyboard::leftbracket}, {"backslash", Keyboard::rightbracket},
        {"Shift_L", Keyboard::shift}, {"Control_L", Keyboard::ctrl}, {"Alt_L", Keyboard::alt},
    };
    for (const Case& c : cases) {
        xdotool(std::string("keydown ") + c.symbol);
        EXPECT_TRUE(eventually([&] { return c.key.pressed(); })) << c.symbol;
        xdotool(std::string("keyup ") + c.symbol);
        EXPECT_TRUE(eventually([&] { return !c.key.pressed(); })) << c.symbol;
    }
}

TEST_F(MacInput, SemicolonAndColonAreSeparateKeysAndEqualIsNone) {
    keyDown("semicolon");
    ASSERT_TRUE(eventually([] { return Keyboard::semicolon.pressed(); }));
    EXPECT_FALSE(Keyboard::colon.pressed());
    keyUp("semicolon");
    keyDown("apostrophe");
    ASSERT_TRUE(eventually([] { return Keyboard::colon.pressed(); }));
    EXPECT_FALSE(Keyboard::semicolon.pressed());
    EXPECT_TRUE(Keyboard::semicolon.pushed());  // its own push, untouched by colon's
    EXPECT_FALSE(Keyboard::equal.pressed());
    EXPECT_FALSE(Keyboard::equal.pushed());
}

TEST_F(MacInput, TheLeftButtonIsHeldUntilReleasedAndItsEdgesAreReadOnce) {
    buttonDown("1");
    ASSERT_TRUE(eventually([] { return Mouse::left.pressed(); }));
    EXPECT_TRUE(Mouse::left.pushed());
    EXPECT_FALSE(Mouse::left.pushed());
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Mouse::left.pressed());
    EXPECT_TRUE(Mouse::any.pressed());
    buttonUp("1");
    ASSERT_TRUE(eventually([] { return !Mouse::left.pressed(); }));
    EXPECT_TRUE(Mouse::left.released());
    EXPECT_FALSE(Mouse::left.released());
}

TEST_F(MacInput, OnlyTheLeftButtonIsSampled) {
    buttonDown("3");
    buttonDown("2");
    buttonDown("1");
    ASSERT_TRUE(eventually([] { return Mouse::left.pressed(); }));
    EXPECT_FALSE(Mouse::right.pressed());
    EXPECT_FALSE(Mouse::middle.pressed());
    EXPECT_FALSE(Mouse::right.pushed());
    EXPECT_FALSE(Mouse::middle.pushed());
}

TEST_F(MacInput, TheListenerKeepsThePointerPositionWithoutBeingAsked) {
    xdotool("mousemove 321 234");
    EXPECT_TRUE(eventually([] { return Mouse::x.value() == 321 && Mouse::y.value() == 234; }));
    xdotool("mousemove 5 6");
    EXPECT_TRUE(eventually([] { return Mouse::x.value() == 5 && Mouse::y.value() == 6; }));
}

TEST_F(MacInput, AStoppedListenerSamplesNothingUntilStartedAgain) {
    // Sampling the pointer here keeps a connection of this thread open while the listener's
    // closes: Xvfb resets itself, keys and all, when its last client leaves.
    Mouse::getPosition();
    HumanInterfaceDevice::stopListener();
    EXPECT_FALSE(HumanInterfaceDevice::runningHIDListner);
    keyDown("b");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(Keyboard::b.pressed());
    HumanInterfaceDevice::startListener();
    EXPECT_TRUE(eventually([] { return Keyboard::b.pressed(); }));
    EXPECT_TRUE(Keyboard::b.pushed());
}

namespace {

// From now on no thread can be made in this process: clone and clone3 fail as when the system
// has no room for another.
void refuseNewThreads() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    sock_fprog program = {sizeof filter / sizeof filter[0], filter};
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program);
}

}  // namespace

// In a child process that can make no thread, start-up's request for the listener is refused
// rather than waited on forever, and the listener is not taken for running.
TEST_F(MacInput, AListenerWhoseTaskCannotBeMadeIsRefused) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        refuseNewThreads();
        HumanInterfaceDevice::runningHIDListner = false;  // this process has no listener
        int status = 1;
        try {
            HumanInterfaceDevice::startListener();
        } catch (const Exception& e) {
            status = e.to_s().find("[API ERROR] Failed to start the input listener task.") != std::string::npos &&
                             !HumanInterfaceDevice::runningHIDListner
                         ? 0
                         : 2;
        }
        _exit(status);
    }
    int status = 0;
    const bool ended = eventually([&] { return waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended) << "the start waited for a task that was never made";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: refused otherwise or taken for running";
}

namespace {

// Another thread presses and releases a key or button from outside `times` times while the main
// thread asks for pushes and releases as fast as it can, doing `meanwhile` before each question.
// Each edge waits until the main thread has counted it: two pushes before one question are one
// recorded push, and a loaded machine may keep the main thread from asking for a while.
struct Edges {
    int uncounted = 0;
    int pushes = 0;
    int releases = 0;
};

template <class Input, class Meanwhile>
Edges countEdges(const std::string& down, const std::string& up, const Input& input, int times, Meanwhile meanwhile) {
    std::atomic<bool> done(false);
    std::atomic<int> pushes(0), releases(0), uncounted(0);
    std::thread typist([&] {
        for (int i = 0; i < times; ++i) {
            std::system(("xdotool " + down).c_str());
            if (!eventually([&] { return pushes > i; })) ++uncounted;
            std::system(("xdotool " + up).c_str());
            if (!eventually([&] { return releases > i; })) ++uncounted;
        }
        done = true;
    });
    auto ask = [&] {
        pushes += input.pushed() ? 1 : 0;
        releases += input.released() ? 1 : 0;
    };
    while (!done) {
        meanwhile();
        ask();
    }
    typist.join();
    ask();
    return Edges{uncounted, pushes, releases};
}

}  // namespace

TEST_F(MacInput, EveryPressIsCountedOnceWhileTheMainThreadReads) {
    const int presses = 150;
    const Edges edges = countEdges("keydown x", "keyup x", Keyboard::x, presses, [] {});
    EXPECT_EQ(edges.uncounted, 0);
    EXPECT_EQ(edges.pushes, presses);
    EXPECT_EQ(edges.releases, presses);
}

// Reading the pointer position refreshes the mouse on the main thread beside the listener: a
// sample of the button that one of them took earlier must not land after the other's newer one.
TEST_F(MacInput, EveryClickIsCountedOnceWhileTheMainThreadReadsThePointer) {
    const int clicks = 200;
    const Edges edges =
        countEdges("mousedown 1", "mouseup 1", Mouse::left, clicks, [] { static_cast<void>(static_cast<int>(Mouse::x)); });
    EXPECT_EQ(edges.uncounted, 0);
    EXPECT_EQ(edges.pushes, clicks);
    EXPECT_EQ(edges.releases, clicks);
}
