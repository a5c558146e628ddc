#pragma once
#include <string>

namespace Stimora {

class APIApplicationProperties;

// Process-wide access to the platform's application record: priorities and alerts.
class AppState {
public:
    static APIApplicationProperties* api_;

    static void initialize();
    static void alert(std::string text);
    // Windows only: the process priority class as one of the five levels.
    static void setThreadPriority(int level);
    static int getThreadPriority();
};

}  // namespace Stimora
