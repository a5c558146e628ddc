#include "DisplayStates.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "APICanvasProperties.h"
#include "core/devices/DisplayOverrides.h"
#include "core/graphic/GammaRamp.h"

namespace Stimora {
namespace DisplayStates {

namespace {

struct Ramp {
    WORD entries[3 * GammaRamp::SIZE];
};

// Display modes switch the primary display alone.
const int primaryDisplay = 0;

DisplayOverrides<std::string, Ramp> ramps;
DisplayOverrides<int, DEVMODEA> modes;
// The canvas whose mode the records give the primary display, for the canvases to read at every
// flip without the lock.
std::atomic<const void*> modeHolder{nullptr};

// How long the end of the program waits for a change under way on another thread, or for the
// displays that another thread gives back: a thread stuck inside the system cannot keep the
// program from ending.
const DWORD endWaitLimit = 10000;

// The thread that gives the displays back at the end, once it has begun; 0 until then.
std::atomic<DWORD> restoringThread{0};
std::atomic<bool> restored{false};

// The records and the displays' changes, one thread at a time. A mutex, since the end waits for
// it within a limit; it may be taken again by the thread that holds it, which a fault inside a
// change brings to the end.
HANDLE changeLock() {
    static const HANDLE lock = CreateMutexA(nullptr, FALSE, nullptr);
    return lock;
}

// The program is ending: the displays are no longer the canvases' to change.
bool ending() { return restoringThread != 0; }

class ChangingDisplays {
public:
    explicit ChangingDisplays(DWORD limit = INFINITE) {
        const DWORD waited = WaitForSingleObject(changeLock(), limit);
        held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~ChangingDisplays() {
        if (held) ReleaseMutex(changeLock());
    }
    ChangingDisplays(const ChangingDisplays&) = delete;
    ChangingDisplays& operator=(const ChangingDisplays&) = delete;

private:
    bool held;
};

bool writeRamp(const std::string& device, const WORD* entries) {
    HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr);
    if (!display) return false;
    const bool taken = SetDeviceGammaRamp(display, const_cast<WORD*>(entries)) != FALSE;
    DeleteDC(display);
    return taken;
}

// A display that cannot report its ramp is taken to have had the linear one.
Ramp readRamp(const std::string& device) {
    Ramp ramp;
    APICanvasProperties::gammaValueRamp(1.0, 1.0, 1.0, ramp.entries);
    if (HDC display = CreateDCA(device.c_str(), nullptr, nullptr, nullptr)) {
        GetDeviceGammaRamp(display, ramp.entries);
        DeleteDC(display);
    }
    return ramp;
}

// The mode the display shows; a record without fields when it cannot be read.
DEVMODEA readMode() {
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) mode.dmFields = 0;
    return mode;
}

// The display's own mode is the one it showed before the first canvas switched it, not the one in
// the registry: the two differ once a program has switched the mode without writing it there, and
// under Wine the registry's record is rewritten now and then with whatever mode shows at that
// moment (its desktop process, reading the displays anew after a switch while the switching
// program does too, loses its record of them and writes down the mode it finds). Only an own mode
// that could not be read falls back on the registry's.
// It is set as a mode rather than restored by a null one, which Wine looks up under its lock of
// the displays, taking the lock of its record of them inside it: a thread that refreshes its view
// of the displays at that moment (any that asks for the screen's size may) takes the two in the
// other order, and both wait for ever.
void switchToOwnMode(const DEVMODEA& own) {
    DEVMODEA mode = own;
    if (mode.dmFields != 0 || EnumDisplaySettingsA(nullptr, ENUM_REGISTRY_SETTINGS, &mode)) {
        ChangeDisplaySettingsA(&mode, 0);
    } else {
        ChangeDisplaySettingsA(nullptr, 0);
    }
}

// Records the canvas's state on the display, then makes the change; a change the display
// refuses leaves the record as it was.
template <typename Display, typename State, typename Change>
bool recordAndChange(DisplayOverrides<Display, State>& overrides, const Display& display, const void* canvas,
                     const State& state, const State& own, Change change) {
    const auto before = overrides;
    overrides.put(display, canvas, state, own);
    if (change()) return true;
    overrides = before;
    return false;
}

}  // namespace

std::string deviceOf(HWND window) {
    MONITORINFOEXA info;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.szDevice;
}

bool loadRamp(const std::string& device, const void* canvas, const WORD* entries) {
    ChangingDisplays changing;
    if (ending()) return false;
    const Ramp own = ramps.overridden(device) ? Ramp() : readRamp(device);
    Ramp ramp;
    std::memcpy(ramp.entries, entries, sizeof ramp.entries);
    return recordAndChange(ramps, device, canvas, ramp, own, [&] { return writeRamp(device, entries); });
}

void releaseRamp(const std::string& device, const void* canvas) {
    ChangingDisplays changing;
    if (ending()) return;
    const auto change = ramps.take(device, canvas);
    if (change.needed) writeRamp(device, change.state.entries);
}

bool switchMode(const void* canvas, DEVMODEA& mode) {
    ChangingDisplays changing;
    if (ending()) return false;
    const DEVMODEA own = modes.overridden(primaryDisplay) ? DEVMODEA() : readMode();
    const bool switched = recordAndChange(modes, primaryDisplay, canvas, mode, own, [&] {
        return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
    });
    modeHolder = modes.holder(primaryDisplay);
    return switched;
}

void releaseMode(const void* canvas) {
    ChangingDisplays changing;
    if (ending()) return;
    auto change = modes.take(primaryDisplay, canvas);
    modeHolder = modes.holder(primaryDisplay);
    if (!change.needed) return;
    if (change.toOwn) {
        switchToOwnMode(change.state);
    } else {
        ChangeDisplaySettingsA(&change.state, CDS_FULLSCREEN);
    }
}

bool showsModeOf(const void* canvas) { return modeHolder == canvas; }

// Once the first thread here holds the end, the records change no more, and it reads them
// without the lock: the other threads may go on, and those that handle the displays' system
// messages must, for a mode to switch back.
void restoreAtEnd() {
    const DWORD self = GetCurrentThreadId();
    bool first;
    {
        ChangingDisplays changeUnderWay(endWaitLimit);
        DWORD none = 0;
        first = restoringThread.compare_exchange_strong(none, self);
    }
    if (first) {
        ramps.forEachOwn([](const std::string& device, const Ramp& own) { writeRamp(device, own.entries); });
        modes.forEachOwn([](int, const DEVMODEA& own) { switchToOwnMode(own); });
        restored = true;
    } else if (restoringThread != self) {
        const DWORD start = GetTickCount();
        while (!restored && GetTickCount() - start < endWaitLimit) Sleep(1);
    }
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace DisplayStates
}  // namespace Stimora
