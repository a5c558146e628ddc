/*
 * Keeps the process's one application record, startupinfo, which the default constructor builds at
 * static initialization; the argument overload of initialize stores WinMain's four arguments and
 * then resets the rest. Priority levels 0 to 4 go through priorityTable to process priority
 * classes, and getThreadPriority reads them back from the current class.
 */
#include "APIApplicationProperties.h"


namespace Stimora {

APIApplicationProperties APIApplicationProperties::startupinfo;

namespace {

// Levels 3 and 4 share the idle class, so level 4 reads back as 3.
const int priorityClasses[5] = {
    HIGH_PRIORITY_CLASS,          // 0
    NORMAL_PRIORITY_CLASS,        // 1
    BELOW_NORMAL_PRIORITY_CLASS,  // 2
    IDLE_PRIORITY_CLASS,          // 3
    IDLE_PRIORITY_CLASS,          // 4
};

}  // namespace

APIApplicationProperties::APIApplicationProperties()
    : instance(nullptr), previousInstance(nullptr), commandLine(nullptr), showCommand(0) {
    initialize();
}

APIApplicationProperties::APIApplicationProperties(HINSTANCE instance, HINSTANCE previous,
                                                   LPSTR commandLine, int showCommand) {
    initialize(instance, previous, commandLine, showCommand);
}

void APIApplicationProperties::store(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine,
                                     int showCommand) {
    this->instance = instance;
    this->previousInstance = previous;
    this->commandLine = commandLine;
    this->showCommand = showCommand;
}

void APIApplicationProperties::initialize(HINSTANCE instance, HINSTANCE previous,
                                          LPSTR commandLine, int showCommand) {
    store(instance, previous, commandLine, showCommand);
    initialize();
}

void APIApplicationProperties::initialize() {
    // The thread that runs this initialization is taken as the main thread.
    mainThread = GetCurrentThreadId();
    windowClassName = "StimoraWindow";
    applicationTitle = "Stimora Application";
    for (int level = 0; level < 5; ++level) priorityTable[level] = priorityClasses[level];
    // Each initialization puts the process back at normal priority, level 1.
    SetPriorityClass(GetCurrentProcess(), NORMAL_PRIORITY_CLASS);
}

void APIApplicationProperties::setThreadPriority(int level) {
    // The unsigned cast turns a negative level into a huge one, so only 0 to 4 change anything; -1
    // and 5 are ignored. The table read is startupinfo's, whichever record the call is made on.
    if (static_cast<unsigned>(level) < 5) {
        SetPriorityClass(GetCurrentProcess(), startupinfo.priorityTable[level]);
    }
}

int APIApplicationProperties::getThreadPriority() {
    switch (GetPriorityClass(GetCurrentProcess())) {
        case HIGH_PRIORITY_CLASS: return 0;
        case BELOW_NORMAL_PRIORITY_CLASS: return 2;
        case IDLE_PRIORITY_CLASS: return 3;
        // A class outside the table, above-normal or realtime among them, reads as 1.
        default: return 1;
    }
}

void showLastError() {
    char* buffer = nullptr;
    // The system allocates the text buffer, which LocalFree gives back once the box is closed.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                   reinterpret_cast<char*>(&buffer), 0, nullptr);
    MessageBoxA(nullptr, buffer, "Error", MB_ICONINFORMATION);
    LocalFree(buffer);
}

}  // namespace Stimora
