#pragma once
#include <string>
#include <vector>

namespace Stimora {

class Display;
class Rectangle;

// The Windows handle of one monitor. The handles are kept untyped so that the portable
// Display reads this class without the Windows headers.
class APIDisplayProperties {
public:
    void* monitor;        // HMONITOR
    void* deviceContext;  // HDC for the monitor's display device, made by getInfo
    unsigned long flags;  // MONITORINFOF_PRIMARY for the primary monitor

    APIDisplayProperties();
    explicit APIDisplayProperties(void* monitor);
    ~APIDisplayProperties();

    APIDisplayProperties(const APIDisplayProperties&) = delete;
    APIDisplayProperties& operator=(const APIDisplayProperties&) = delete;

    void getInfo(int& width, int& height, int& colorDepth, double& refreshRate, std::string& name,
                 Rectangle& area);

    static std::vector<Display> enumDisplays();

    // The list the enumeration callback fills.
    static std::vector<Display> displays_;
};

}  // namespace Stimora
