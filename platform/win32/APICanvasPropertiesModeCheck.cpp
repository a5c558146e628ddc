// A full-screen canvas draws for the mode it switched the primary display to. When another
// program or the system switches the display under it, its next flip ends with an error rather
// than drawing pictures that the display cuts, shrinks or shows at another rate.
#include <atomic>

#include "APICanvasPropertiesNative.h"
#include "DisplayModeSetting.h"
#include "DisplayStates.h"

namespace Stimora {

namespace {

// The display changes that the system has announced to the canvas windows (WM_DISPLAYCHANGE),
// which tell of a change of depth or rate as well as of size.
std::atomic<unsigned> announcedChanges{0};

// The primary display's mode as the system reports it; all 0 where it cannot be read.
ShownMode currentModeSetting() {
    const DEVMODEA mode = DisplayModeSetting::current();
    if (mode.dmFields == 0) return ShownMode();
    return ShownMode{static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
                     static_cast<int>(mode.dmBitsPerPel), static_cast<double>(mode.dmDisplayFrequency)};
}

HMONITOR primaryMonitor() { return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY); }

// The size the primary display shows; 0 x 0 where the system knows no monitor there.
bool readMonitorSize(HMONITOR& monitor, ShownMode& mode) {
    MONITORINFO info;
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) {
        monitor = primaryMonitor();
        if (!GetMonitorInfoA(monitor, &info)) return false;
    }
    mode.width = info.rcMonitor.right - info.rcMonitor.left;
    mode.height = info.rcMonitor.bottom - info.rcMonitor.top;
    return true;
}

}  // namespace

void APICanvasProperties::noteDisplayChange() { ++announcedChanges; }

// The size is the canvas's own; the depth and rate are what the system reports for the mode once
// it shows, which may differ from those asked for (a rate the display rounds, say).
void APICanvasProperties::rememberShownMode() {
    const ShownMode setting = currentModeSetting();
    native->shownMode = ShownMode{width, height, setting.bitsPerPixel, setting.refreshRate};
    native->primaryMonitor = primaryMonitor();
    native->changesSeen = announcedChanges;
}

// The monitor's size is read at every flip: a change of size is the one that cuts or shrinks the
// picture, the one that the system may not announce to a program that empties its message queue
// seldom, and the one that Wine's programs see of a change made outside them. The depth and rate
// are read back only after a change was announced; they are trusted only where the system's
// record of the mode agrees with the monitor's size, since under Wine that record keeps the mode
// that this program set.
void APICanvasProperties::checkDisplayMode() {
    if (!opened || !modeSwitched || !DisplayStates::showsModeOf(this)) return;
    const ShownMode& shown = native->shownMode;
    ShownMode now;
    if (!readMonitorSize(native->primaryMonitor, now)) throw displayModeChanged(typeid(APICanvasProperties), shown, now);
    const unsigned announced = announcedChanges;
    const bool sameSize = now.width == shown.width && now.height == shown.height;
    if (sameSize && announced == native->changesSeen) return;
    native->changesSeen = announced;
    const ShownMode setting = currentModeSetting();
    const bool settingShows = setting.width == now.width && setting.height == now.height;
    if (settingShows) {
        now.bitsPerPixel = setting.bitsPerPixel;
        now.refreshRate = setting.refreshRate;
    }
    if (sameSize && (!settingShows || now == shown)) return;
    throw displayModeChanged(typeid(APICanvasProperties), shown, now);
}

}  // namespace Stimora
