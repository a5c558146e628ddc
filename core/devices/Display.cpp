/*
 * Fills a Display from what its platform handle reports and passes that handle on at each copy or
 * assignment, so only the newest holder keeps it and deletes it. list, primary and secondary
 * choose among displays from a fresh enumeration, and throw when none is listed.
 */
#include "core/devices/Display.h"

#include "APIDisplayProperties.h"
#include "core/ApplicationInterfaces/Exception.h"

namespace Stimora {

Canvas* Display::the_canvas = nullptr;
Display::PROPERTY_PRIMARY Display::primary;

Display::Display(APIDisplayProperties* api)
    : api(api), width(0), height(0), colorDepth(0), refreshRate(0) {
    api->getInfo(width, height, colorDepth, refreshRate, name, area);
}

Display::Display(const Display& other)
    : api(other.api),
      width(other.width),
      height(other.height),
      colorDepth(other.colorDepth),
      refreshRate(other.refreshRate),
      name(other.name),
      area(other.area) {
    // The source is const, yet it gives up its handle through the mutable member: the copy now
    // deletes it, and the source's destructor deletes a null pointer, which does nothing.
    other.api = nullptr;
}

Display& Display::operator=(const Display& other) {
    width = other.width;
    height = other.height;
    colorDepth = other.colorDepth;
    refreshRate = other.refreshRate;
    name = other.name;
    area = other.area;
    // On self-assignment the handle stays as it is; otherwise the held handle is deleted and the
    // other's is taken, leaving the other with null.
    if (other.api != api) {
        delete api;
        api = other.api;
        other.api = nullptr;
    }
    return *this;
}

Display::~Display() { delete api; }

std::vector<Display> Display::list() { return APIDisplayProperties::enumDisplays(); }

// Every use enumerates afresh. A system without any display has no primary one to give.
Display::PROPERTY_PRIMARY::operator Display() const {
    std::vector<Display> displays = list();
    if (displays.empty()) throw Exception(typeid(Display), "API ERROR", "No display is available.");
    return displays[0];
}

Display Display::secondary() {
    // The platform is enumerated twice: index 1 is taken only when both lists hold at least two
    // displays, and otherwise the first display is given.
    bool two = list().size() >= 2;
    std::vector<Display> displays = list();
    if (displays.empty()) throw Exception(typeid(Display), "API ERROR", "No display is available.");
    return displays[two && displays.size() >= 2 ? 1 : 0];
}

}  // namespace Stimora
