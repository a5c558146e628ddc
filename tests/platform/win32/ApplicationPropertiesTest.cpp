/*
 * Checks that the Windows start-up record keeps the entry arguments and resets the process
 * priority class. It also checks how the program's priority levels map to priority classes and
 * read back.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "APIApplicationProperties.h"
#include "stimora.h"

using Stimora::APIApplicationProperties;
using Stimora::AppState;

class WindowsApplication : public ::testing::Test {
protected:
    // Puts the class back to normal after each test, so a failure does not leave the process at
    // high or idle priority.
    void TearDown() override { SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS); }
    static DWORD processClass() { return GetPriorityClass(GetCurrentProcess()); }
};

TEST_F(WindowsApplication, SetUpKeepsTheEntryArguments) {
    APIApplicationProperties& record = APIApplicationProperties::startupinfo;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    char commandLine[] = "arguments";
    record.initialize(instance, nullptr, commandLine, SW_SHOW);
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
    // The call without arguments must keep what the first call stored and bring the HIGH class set
    // just before back to normal.
    record.initialize();
    EXPECT_EQ(record.instance, instance);
    EXPECT_EQ(record.commandLine, commandLine);
    EXPECT_EQ(record.showCommand, SW_SHOW);
    EXPECT_STREQ(record.windowClassName, "StimoraWindow");
    EXPECT_STREQ(record.applicationTitle, "Stimora Application");
    EXPECT_EQ(record.getMainThread(), GetCurrentThreadId());
    EXPECT_EQ(processClass(), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    const int table[5] = {0x80, 0x20, 0x4000, 0x40, 0x40};
    // The table is compared byte for byte, so the order and count of the five entries both matter.
    EXPECT_EQ(std::memcmp(record.priorityTable, table, sizeof table), 0);
}

TEST_F(WindowsApplication, PriorityLevels) {
    AppState::initialize();
    struct Case {
        int level;
        DWORD processClass;
        int readBack;
    } cases[] = {
        {0, HIGH_PRIORITY_CLASS, 0},         {2, BELOW_NORMAL_PRIORITY_CLASS, 2},
        {3, IDLE_PRIORITY_CLASS, 3},         {4, IDLE_PRIORITY_CLASS, 3},
        {1, NORMAL_PRIORITY_CLASS, 1},
    };
    for (const Case& c : cases) {
        AppState::setThreadPriority(c.level);
        EXPECT_EQ(processClass(), c.processClass) << c.level;
        EXPECT_EQ(AppState::getThreadPriority(), c.readBack) << c.level;
    }
    AppState::setThreadPriority(3);
    // Levels 5 and -1 must leave in place the idle class that level 3 set.
    AppState::setThreadPriority(5);
    AppState::setThreadPriority(-1);
    EXPECT_EQ(processClass(), static_cast<DWORD>(IDLE_PRIORITY_CLASS));

    // A class set outside the program, above normal, reads back as level 1.
    SetPriorityClass(GetCurrentProcess(), ABOVE_NORMAL_PRIORITY_CLASS);
    EXPECT_EQ(AppState::getThreadPriority(), 1);
}
