/*
 * Reads the X screen's configuration through RandR 1.2 and turns each active CRTC into an
 * ActiveDisplay and each output's modes into ModeTiming lists. Every question goes through
 * configurationOf, which keeps one Configuration per thread for that thread's connection: it
 * drains RandR notifications and, when any arrived or forgetConfiguration was called, rereads the
 * displays with readActiveDisplays and drops the cached mode lists. modesOf fills that cache
 * lazily with readModes, one entry per output, shown mode and rotation. ScreenResources owns the
 * screen resources that both readers walk, and frees them when it goes out of scope.
 */
#include "RandRDisplays.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "X11Connection.h"

// resources_ stays null when the server gives no resources; every reader checks get() before use.
ScreenResources::ScreenResources(Display* x)
    : resources_(XRRGetScreenResourcesCurrent(x, DefaultRootWindow(x))) {}

ScreenResources::~ScreenResources() {
    if (resources_) XRRFreeScreenResources(resources_);
}

// CRTC and output requests need RandR 1.2: version 1.1 gives null, while 1.2, 1.5 or any major
// version above 1 gives the connection.
Display* randrConnection() {
    Display* x = x11ForThisThread();
    if (!x) return nullptr;
    int eventBase, errorBase, major = 0, minor = 0;
    if (!XRRQueryExtension(x, &eventBase, &errorBase) || !XRRQueryVersion(x, &major, &minor)) return nullptr;
    if (major < 1 || (major == 1 && minor < 2)) return nullptr;
    return x;
}

// Falls back to the depth itself when no pixmap format lists it; if several do, the last one
// listed wins.
int bitsPerPixelOf(Display* x) {
    int depth = DefaultDepth(x, DefaultScreen(x));
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(x, &count);
    int bitsPerPixel = depth;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) bitsPerPixel = formats[i].bits_per_pixel;
    }
    if (formats) XFree(formats);
    return bitsPerPixel;
}

// Pixel clock over pixels per frame, e.g. 148500000 / (2200 × 1125) = 60 Hz; double scan doubles
// the lines and so halves the rate, interlace halves them and doubles it, and any zero term gives
// 0 rather than dividing by it.
double refreshRateOf(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    if (mode.dotClock == 0 || mode.hTotal == 0 || lines == 0) return 0.0;
    return static_cast<double>(mode.dotClock) / (mode.hTotal * lines);
}

namespace {

// Only the 90° and 270° bits are tested, so reflection bits set alongside a rotation do not count
// as a quarter turn.
bool isQuarterTurn(Rotation rotation) { return rotation & (RR_Rotate_90 | RR_Rotate_270); }

// The display showing the primary output first, else the one at the screen's origin, else the
// first in CRTC order.
size_t mainDisplayIndex(const std::vector<ActiveDisplay>& displays, RROutput primary) {
    for (size_t i = 0; i < displays.size(); ++i) {
        if (displays[i].id == primary) return i;
    }
    for (size_t i = 0; i < displays.size(); ++i) {
        if (displays[i].x == 0 && displays[i].y == 0) return i;
    }
    return 0;
}

// Only CRTCs that show a mode on at least one output count as displays; disabled CRTCs are
// skipped.
std::vector<ActiveDisplay> readActiveDisplays(Display* x) {
    std::vector<ActiveDisplay> displays;
    ScreenResources resources(x);
    if (!resources.get()) return displays;
    RROutput primary = XRRGetOutputPrimary(x, DefaultRootWindow(x));
    for (int i = 0; i < resources.get()->ncrtc; ++i) {
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(x, resources.get(), resources.get()->crtcs[i]);
        if (!crtc) continue;
        if (crtc->mode != None && crtc->noutput > 0) {
            ActiveDisplay display;
            display.outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
            bool showsPrimary = std::find(display.outputs.begin(), display.outputs.end(), primary) !=
                                display.outputs.end();
            display.id = static_cast<CGDirectDisplayID>(showsPrimary ? primary : display.outputs.front());
            display.crtc = resources.get()->crtcs[i];
            display.mode = crtc->mode;
            display.rotation = crtc->rotation;
            display.x = crtc->x;
            display.y = crtc->y;
            display.width = static_cast<int>(crtc->width);
            display.height = static_cast<int>(crtc->height);
            displays.push_back(display);
        }
        // Freed whether or not the CRTC became a display.
        XRRFreeCrtcInfo(crtc);
    }
    if (!displays.empty()) {
        auto main = displays.begin() + mainDisplayIndex(displays, primary);
        // Moves the main display to the front and keeps the others in order: with main C, [A, B,
        // C] becomes [C, A, B].
        std::rotate(displays.begin(), main, main + 1);
    }
    return displays;
}

// currentIndex stays 0 when the shown mode is found nowhere in the screen's modes.
std::vector<ModeTiming> readModes(Display* x, RROutput outputId, RRMode shown, Rotation rotation,
                                  size_t& currentIndex) {
    std::vector<ModeTiming> modes;
    currentIndex = 0;
    ScreenResources resources(x);
    if (!resources.get()) return modes;
    XRROutputInfo* output = XRRGetOutputInfo(x, resources.get(), outputId);
    if (!output) return modes;
    // The ids are copied out because the output info is freed before they are looked up.
    std::vector<RRMode> ids(output->modes, output->modes + output->nmode);
    XRRFreeOutputInfo(output);
    // The CRTC's mode is normally one of the output's; listed last if a server says otherwise.
    if (std::find(ids.begin(), ids.end(), shown) == ids.end()) ids.push_back(shown);

    int bitsPerPixel = bitsPerPixelOf(x);
    for (RRMode id : ids) {
        // An id missing from the screen's mode list adds no entry, so the result can be shorter
        // than the id list.
        for (int k = 0; k < resources.get()->nmode; ++k) {
            const XRRModeInfo& info = resources.get()->modes[k];
            if (info.id != id) continue;
            int width = static_cast<int>(info.width), height = static_cast<int>(info.height);
            // A 1920 × 1080 mode on a display turned 90° is listed as 1080 × 1920, matching the
            // display's own width and height.
            if (isQuarterTurn(rotation)) std::swap(width, height);
            // Taken before push_back, so it is the index the shown mode's entry receives.
            if (id == shown) currentIndex = modes.size();
            modes.push_back({info.id, width, height, bitsPerPixel, refreshRateOf(info)});
        }
    }
    return modes;
}

// What RandR last told this thread's connection of the screen's configuration: the active
// displays, and the modes of each display's output as far as they were asked for. RandR notifies
// the connection of every change of the screen, a CRTC or an output, the stand-in's own and other
// programs' alike, and the next question after a notification reads the configuration anew; until
// then no question waits for the server, which a canvas asks of its display at every frame.
struct Configuration {
    // The connection this record describes; a question on another connection starts a fresh
    // record.
    Display* x = nullptr;
    // RandR's first event number on that connection, needed to pick its notifications out of the
    // queue.
    int eventBase = 0;
    // False forces the next question to reread displays and clear modes.
    bool known = false;
    std::vector<ActiveDisplay> displays;
    struct Modes {
        std::vector<ModeTiming> modes;
        size_t currentIndex;
    };
    // Keyed by mode and rotation too, so a display whose mode or rotation changed gets its list
    // read anew.
    std::map<std::tuple<CGDirectDisplayID, RRMode, Rotation>, Modes> modes;
};

// Per thread, like the connections, so threads never share or lock this record.
thread_local Configuration configuration;

// Meeting a new connection discards the old record and asks that connection's server for screen,
// CRTC and output notifications on the root window.
Configuration& configurationOf(Display* x) {
    if (configuration.x != x) {
        configuration = Configuration();
        configuration.x = x;
        int errorBase;
        XRRQueryExtension(x, &configuration.eventBase, &errorBase);
        XRRSelectInput(x, DefaultRootWindow(x),
                       RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    }
    // One read of what the server sent; the queue is searched only when it holds anything.
    if (XEventsQueued(x, QueuedAfterReading) > 0) {
        XEvent event;
        while (XCheckTypedEvent(x, configuration.eventBase + RRScreenChangeNotify, &event)) {
            XRRUpdateConfiguration(&event);  // Xlib's own record of the screen's size
            configuration.known = false;
        }
        while (XCheckTypedEvent(x, configuration.eventBase + RRNotify, &event)) configuration.known = false;
    }
    if (!configuration.known) {
        configuration.displays = readActiveDisplays(x);
        // Cleared with the displays, so any mode list handed out before is no longer valid.
        configuration.modes.clear();
        configuration.known = true;
    }
    return configuration;
}

}  // namespace

const std::vector<ActiveDisplay>& activeDisplays(Display* x) { return configurationOf(x).displays; }

// A no-op for a connection other than the recorded one, whose first question starts fresh anyway.
void forgetConfiguration(Display* x) {
    if (configuration.x == x) configuration.known = false;
}

// The pointer points into the cached vector and lasts only until the configuration is next reread.
const ActiveDisplay* activeDisplay(Display* x, CGDirectDisplayID id) {
    for (const ActiveDisplay& display : activeDisplays(x)) {
        if (display.id == id) return &display;
    }
    return nullptr;
}

// The copy stays valid after rereads, unlike activeDisplay's pointer.
bool findActiveDisplay(Display* x, CGDirectDisplayID id, ActiveDisplay& found) {
    const ActiveDisplay* display = activeDisplay(x, id);
    if (display) found = *display;
    return display != nullptr;
}

const std::vector<ModeTiming>& modesOf(Display* x, const ActiveDisplay& display, size_t& currentIndex) {
    // The display may be one of the configuration's own, which a notification read here replaces.
    const RROutput output = display.id;
    const RRMode shown = display.mode;
    const Rotation rotation = display.rotation;
    Configuration& known = configurationOf(x);
    auto found = known.modes.find(std::make_tuple(output, shown, rotation));
    if (found == known.modes.end()) {
        Configuration::Modes read;
        read.modes = readModes(x, output, shown, rotation, read.currentIndex);
        // On a miss the list is read once and stored; later calls with the same key return the
        // stored list.
        found = known.modes.emplace(std::make_tuple(output, shown, rotation), read).first;
    }
    currentIndex = found->second.currentIndex;
    return found->second.modes;
}
