/*
 * Records, for each display, which canvases hold a gamma ramp or mode and what the display showed
 * before any did. Each change is made under the change lock, and only while the end has not begun.
 * recordAndChange writes the record before the change and rolls it back when the display refuses,
 * so a refused change leaves no trace. At the end, the displays' own ramps and modes are handed to
 * the end-of-program path.
 */
#include "DisplayStates.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "DisplayChangeLock.h"
#include "DisplayModeSetting.h"
#include "DisplayRamps.h"
#include "DisplaysAtEnd.h"
#include "core/devices/DisplayOverrides.h"

namespace Stimora {
namespace DisplayStates {

namespace {

using DisplayRamps::Ramp;

// Display modes switch the primary display alone.
const int primaryDisplay = 0;

// Ramps are keyed by device name, modes by display index; holders are canvas addresses.
DisplayOverrides<std::string, Ramp> ramps;
DisplayOverrides<int, DEVMODEA> modes;
// The canvas whose mode the records give the primary display, for the canvases to read at every
// flip without the lock.
std::atomic<const void*> modeHolder{nullptr};

// Records the canvas's state on the display, then makes the change; a change the display
// refuses leaves the record as it was.
template <typename Display, typename State, typename Change>
bool recordAndChange(DisplayOverrides<Display, State>& overrides, const Display& display, const void* canvas,
                     const State& state, const State& own, Change change) {
    // A whole copy, so a refusal restores holders and own states exactly.
    const auto before = overrides;
    overrides.put(display, canvas, state, own);
    if (change()) return true;
    overrides = before;
    return false;
}

void giveEveryDisplayItsOwn() {
    ramps.forEachOwn([](const std::string& device, const Ramp& own) { DisplayRamps::write(device, own.entries); });
    modes.forEachOwn([](int, const DEVMODEA& own) { DisplayModeSetting::showOwn(own); });
}

}  // namespace

bool loadRamp(const std::string& device, const void* canvas, const WORD* entries) {
    DisplayChangeLock changing;
    // Checked under the lock, so no change starts after the end has taken the records.
    if (DisplaysAtEnd::begun()) return false;
    // The own ramp is read only while no canvas holds the device; otherwise the display shows a
    // canvas's ramp, and the record already keeps the own one.
    const Ramp own = ramps.overridden(device) ? Ramp() : DisplayRamps::read(device);
    Ramp ramp;
    std::memcpy(ramp.entries, entries, sizeof ramp.entries);
    return recordAndChange(ramps, device, canvas, ramp, own, [&] { return DisplayRamps::write(device, entries); });
}

void releaseRamp(const std::string& device, const void* canvas) {
    DisplayChangeLock changing;
    if (DisplaysAtEnd::begun()) return;
    const auto change = ramps.take(device, canvas);
    if (change.needed) DisplayRamps::write(device, change.state.entries);
}

bool switchMode(const void* canvas, DEVMODEA& mode) {
    DisplayChangeLock changing;
    if (DisplaysAtEnd::begun()) return false;
    const DEVMODEA own = modes.overridden(primaryDisplay) ? DEVMODEA() : DisplayModeSetting::current();
    const bool switched = recordAndChange(modes, primaryDisplay, canvas, mode, own, [&] {
        return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
    });
    // Set from the records whether or not the switch succeeded, so showsModeOf matches them.
    modeHolder = modes.holder(primaryDisplay);
    return switched;
}

void releaseMode(const void* canvas) {
    DisplayChangeLock changing;
    if (DisplaysAtEnd::begun()) return;
    auto change = modes.take(primaryDisplay, canvas);
    modeHolder = modes.holder(primaryDisplay);
    if (!change.needed) return;
    // No canvas holds the display any more, so its own mode returns; otherwise the remaining
    // holder's mode is set again.
    if (change.toOwn) {
        DisplayModeSetting::showOwn(change.state);
    } else {
        ChangeDisplaySettingsA(&change.state, CDS_FULLSCREEN);
    }
}

bool showsModeOf(const void* canvas) { return modeHolder == canvas; }

void restoreAtEnd() {
    DisplaysAtEnd::giveBackOnce(giveEveryDisplayItsOwn);
    // The end may come through TerminateProcess, which skips the C runtime's flush of buffered
    // output.
    std::fflush(stdout);
    std::fflush(stderr);
}

}  // namespace DisplayStates
}  // namespace Stimora
