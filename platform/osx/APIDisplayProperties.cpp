/*
 * Lists the active displays through Quartz as Display objects, each made from a new
 * APIDisplayProperties that holds one display id, and reads one display's bounds, pixel size, bits
 * per pixel and refresh rate. The name output is left as it was passed in.
 */
#include <ApplicationServices/ApplicationServices.h>

#include "APIDisplayProperties.h"
#include "DisplayModeRate.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Display.h"

namespace Stimora {

namespace {
const uint32_t mostDisplays = 32;
}  // namespace

APIDisplayProperties::APIDisplayProperties(uint32_t display) : display(display) {}

std::vector<Display> APIDisplayProperties::enumDisplays() {
    std::vector<Display> displays;
    CGDirectDisplayID ids[mostDisplays];
    uint32_t count = 0;
    // The list is capped at mostDisplays, so any display past the 32nd is not reported; a failed
    // query throws instead of returning an empty list.
    if (CGGetActiveDisplayList(mostDisplays, ids, &count) != kCGErrorSuccess) {
        throw Exception("DisplayAPI: display list is not available.");
    }
    for (uint32_t i = 0; i < count; ++i) displays.push_back(Display(new APIDisplayProperties(ids[i])));
    return displays;
}

// The whole display is its area; the Mac names no display.
void APIDisplayProperties::getInfo(int& width, int& height, int& colorDepth, double& refreshRate, std::string&,
                                   Rectangle& area) {
    // The bounds are in global display coordinates: the area takes the display's size, then is
    // moved to its origin.
    CGRect bounds = CGDisplayBounds(display);
    area.set(bounds.size.width, bounds.size.height);
    area.shift(bounds.origin.x, bounds.origin.y, 0);
    width = static_cast<int>(CGDisplayPixelsWide(display));
    height = static_cast<int>(CGDisplayPixelsHigh(display));
    colorDepth = static_cast<int>(CGDisplayBitsPerPixel(display));
    refreshRate = refreshRateOf(CGDisplayCurrentMode(display));
}

}  // namespace Stimora
