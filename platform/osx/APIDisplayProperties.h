#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Stimora {

class Display;
class Rectangle;

// The Mac handle of one display: its Quartz display id.
class APIDisplayProperties {
public:
    uint32_t display;  // CGDirectDisplayID

    explicit APIDisplayProperties(uint32_t display);

    void getInfo(int& width, int& height, int& colorDepth, double& refreshRate, std::string& name,
                 Rectangle& area);

    static std::vector<Display> enumDisplays();
};

}  // namespace Stimora
