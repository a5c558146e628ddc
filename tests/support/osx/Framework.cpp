/*
 * Gives the test framework's platform hooks on macOS: starting Stimora, the text of a refused
 * display mode, and the main display's gamma table through Core Graphics. Whether the display
 * takes ramps is tested by reading the table and writing it back unchanged.
 */
#include <ApplicationServices/ApplicationServices.h>

#include <cstdlib>

#include "stimora.h"
#include "support/Framework.h"

void startFrameworkForTests() { Stimora::initialize(); }

std::string unavailableModeError() { return "API Error: Specified display mode was not available."; }

bool withholdGammaRamps(bool withheld) {
    // Withholding only sets or clears STIMORA_STANDIN_NO_GAMMA, so it is always reported as
    // possible.
    if (withheld)
        setenv("STIMORA_STANDIN_NO_GAMMA", "1", 1);
    else
        unsetenv("STIMORA_STANDIN_NO_GAMMA");
    return true;
}

// Two steps of a 16-bit channel.
const double rampTolerance = 2 / 65535.0;

bool displayTakesGammaRamps() {
    CGDirectDisplayID display = CGMainDisplayID();
    CGGammaValue red[256], green[256], blue[256];
    uint32_t entries = 0;
    return CGGetDisplayTransferByTable(display, 256, red, green, blue, &entries) == kCGErrorSuccess && entries > 0 &&
           CGSetDisplayTransferByTable(display, entries, red, green, blue) == kCGErrorSuccess;
}

std::vector<double> displayRedRamp() {
    CGGammaValue red[256], green[256], blue[256];
    uint32_t entries = 0;
    // Only the first entries values are filled, so the vector is cut to that count.
    CGGetDisplayTransferByTable(CGMainDisplayID(), 256, red, green, blue, &entries);
    return std::vector<double>(red, red + entries);
}
