#pragma once
#include <windows.h>

namespace Stimora {

// The Windows application record: WinMain's arguments, the window class names and the table
// that turns the framework's five priority levels into process priority classes.
class APIApplicationProperties {
public:
    HINSTANCE instance;
    HINSTANCE previousInstance;
    LPSTR commandLine;
    int showCommand;
    int priorityTable[5];
    const char* windowClassName;
    const char* applicationTitle;
    DWORD mainThread;

    static APIApplicationProperties startupinfo;

    APIApplicationProperties();
    APIApplicationProperties(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
    ~APIApplicationProperties() {}

    void initialize(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
    void initialize();
    void setThreadPriority(int level);
    int getThreadPriority();
    DWORD getMainThread() const { return mainThread; }

private:
    void store(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
};

// Shows the calling thread's last system error in a message box.
void showLastError();

}  // namespace Stimora
