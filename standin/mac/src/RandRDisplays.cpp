#include "RandRDisplays.h"

#include <algorithm>

#include "X11Connection.h"

ScreenResources::ScreenResources(Display* x)
    : resources_(XRRGetScreenResourcesCurrent(x, DefaultRootWindow(x))) {}

ScreenResources::~ScreenResources() {
    if (resources_) XRRFreeScreenResources(resources_);
}

Display* randrConnection() {
    Display* x = x11ForThisThread();
    if (!x) return nullptr;
    int eventBase, errorBase, major = 0, minor = 0;
    if (!XRRQueryExtension(x, &eventBase, &errorBase) || !XRRQueryVersion(x, &major, &minor)) return nullptr;
    if (major < 1 || (major == 1 && minor < 2)) return nullptr;
    return x;
}

namespace {

bool isQuarterTurn(Rotation rotation) { return rotation & (RR_Rotate_90 | RR_Rotate_270); }

size_t mainDisplayIndex(const std::vector<ActiveDisplay>& displays, RROutput primary) {
    for (size_t i = 0; i < displays.size(); ++i) {
        if (displays[i].id == primary) return i;
    }
    for (size_t i = 0; i < displays.size(); ++i) {
        if (displays[i].x == 0 && displays[i].y == 0) return i;
    }
    return 0;
}

}  // namespace

std::vector<ActiveDisplay> activeDisplays(Display* x) {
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
        XRRFreeCrtcInfo(crtc);
    }
    if (!displays.empty()) {
        auto main = displays.begin() + mainDisplayIndex(displays, primary);
        std::rotate(displays.begin(), main, main + 1);
    }
    return displays;
}

bool findActiveDisplay(Display* x, CGDirectDisplayID id, ActiveDisplay& found) {
    for (const ActiveDisplay& display : activeDisplays(x)) {
        if (display.id == id) {
            found = display;
            return true;
        }
    }
    return false;
}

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

double refreshRateOf(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    if (mode.dotClock == 0 || mode.hTotal == 0 || lines == 0) return 0.0;
    return static_cast<double>(mode.dotClock) / (mode.hTotal * lines);
}

std::vector<ModeTiming> modesOf(Display* x, const ActiveDisplay& display, size_t& currentIndex) {
    std::vector<ModeTiming> modes;
    currentIndex = 0;
    ScreenResources resources(x);
    if (!resources.get()) return modes;
    XRROutputInfo* output = XRRGetOutputInfo(x, resources.get(), display.id);
    if (!output) return modes;
    std::vector<RRMode> ids(output->modes, output->modes + output->nmode);
    XRRFreeOutputInfo(output);
    // The CRTC's mode is normally one of the output's; listed last if a server says otherwise.
    if (std::find(ids.begin(), ids.end(), display.mode) == ids.end()) ids.push_back(display.mode);

    int bitsPerPixel = bitsPerPixelOf(x);
    for (RRMode id : ids) {
        for (int k = 0; k < resources.get()->nmode; ++k) {
            const XRRModeInfo& info = resources.get()->modes[k];
            if (info.id != id) continue;
            int width = static_cast<int>(info.width), height = static_cast<int>(info.height);
            if (isQuarterTurn(display.rotation)) std::swap(width, height);
            if (id == display.mode) currentIndex = modes.size();
            modes.push_back({info.id, width, height, bitsPerPixel, refreshRateOf(info)});
        }
    }
    return modes;
}
