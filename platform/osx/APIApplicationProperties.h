#pragma once
#include <string>

namespace Stimora {

// The Mac application record: the thread states that the framework's five priority levels
// stand for. Building it raises the main task's scheduling weight.
class APIApplicationProperties {
public:
    int priorityTable[5];

    static APIApplicationProperties startupinfo;

    APIApplicationProperties();
    ~APIApplicationProperties() {}

    void setThreadPriority(int level);
};

// text as a length-prefixed string of at most 254 characters; out holds 255 bytes.
void stringToPascalString255(std::string text, unsigned char* out);

}  // namespace Stimora
