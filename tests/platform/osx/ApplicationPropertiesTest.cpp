/*
 * Checks the Mac application properties against Carbon. Each priority level passed to
 * setThreadPriority is read back as the current thread's Carbon state, and AppState::initialize is
 * shown to point at the shared startupinfo. A second test shows that stringToPascalString255
 * writes the length in the first byte and cuts the text at 254 characters.
 */
#include <Carbon/Carbon.h>

#include <gtest/gtest.h>

#include "APIApplicationProperties.h"
#include "stimora.h"

using Stimora::APIApplicationProperties;

namespace {
ThreadState currentState() {
    // 99 matches neither expected state, so a GetThreadState call that leaves it unwritten fails
    // the comparison instead of passing by chance.
    ThreadState state = 99;
    GetThreadState(kCurrentThreadID, &state);
    return state;
}
}  // namespace

TEST(MacApplication, PriorityLevelsAreThreadStates) {
    struct Case {
        int level;
        ThreadState state;
    } cases[] = {{3, kReadyThreadState}, {0, kRunningThreadState}, {4, kReadyThreadState},
                 {2, kRunningThreadState}, {1, kRunningThreadState}};
    for (const Case& c : cases) {
        APIApplicationProperties::startupinfo.setThreadPriority(c.level);
        EXPECT_EQ(currentState(), c.state) << c.level;
    }
    // The last case left level 1 and a running thread, so still reading running after 5 and -1
    // shows that neither level moved the thread to ready.
    APIApplicationProperties::startupinfo.setThreadPriority(5);
    APIApplicationProperties::startupinfo.setThreadPriority(-1);
    EXPECT_EQ(currentState(), kRunningThreadState);

    Stimora::AppState::initialize();
    EXPECT_EQ(Stimora::AppState::api_, &APIApplicationProperties::startupinfo);
}

TEST(MacApplication, PascalStringsKeepAtMost254Characters) {
    struct Case {
        std::string text;
        size_t kept;
    } cases[] = {{"", 0}, {"abc", 3}, {std::string(254, 'y'), 254}, {std::string(300, 'x'), 254}};
    for (const Case& c : cases) {
        // One length byte plus at most 254 characters; a 300-character text must stop at 254 and
        // not overrun the buffer.
        unsigned char out[255];
        Stimora::stringToPascalString255(c.text, out);
        EXPECT_EQ(out[0], c.kept);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), out[0]), c.text.substr(0, c.kept));
    }
}
