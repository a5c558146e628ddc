#pragma once
// What a process has changed on the displays and not given back. Of each display it keeps the
// display's own state from before the process first changed it (the mode it showed, where it
// showed it, with the screen's size then, and its gamma ramp) and what the process put on it
// last, so that a display is given back only where it still shows what the process put there.
// It keeps the process's captures too, while a captured display is the process's own. A process
// keeps its record (HeldDisplays.h) and tells it line by line to its watcher
// (DisplayWatcher.h), which keeps the same record.
#include <string>
#include <vector>

#include "CrtcModeSetting.h"

struct CrtcRamp {
    std::vector<unsigned short> red, green, blue;
};

bool operator==(const CrtcRamp& a, const CrtcRamp& b);

// Which mode a display shows, and where.
struct Placement {
    RRMode mode;
    Rotation rotation;
    int x, y;
};

bool operator==(const Placement& a, const Placement& b);
Placement placementOf(const ActiveDisplay& display);

struct HeldMode {
    std::string server;  // the X display, as DISPLAY names it
    ActiveDisplay own;
    ScreenSize screen;
    Placement set;  // what the process switched the display to last, or found there as it captured it
};

struct HeldRamp {
    std::string server;
    CGDirectDisplayID display;
    CrtcRamp own;
    CrtcRamp set;  // the ramp on the CRTC after the process's last change, as the server has it
};

// A window that stands for a display the process has captured.
struct HeldCapture {
    std::string server;
    Window window;
};

class DisplayRecord {
public:
    std::vector<HeldMode> modes;
    std::vector<HeldRamp> ramps;
    std::vector<HeldCapture> captures;

    const HeldMode* mode(const std::string& server, CGDirectDisplayID display) const;
    const HeldRamp* ramp(const std::string& server, CGDirectDisplayID display) const;
    bool capturing(const std::string& server) const;
    bool empty() const { return modes.empty() && ramps.empty() && captures.empty(); }

    // Each change as a line of text, and the record changed by such a line; a line that cannot be
    // read changes nothing. A display held again is held as the latest line has it.
    static std::string holding(const HeldMode& held);
    static std::string holding(const HeldRamp& held);
    static std::string holding(const HeldCapture& held);
    static std::string givenBackMode(const std::string& server, CGDirectDisplayID display);
    static std::string givenBackRamp(const std::string& server, CGDirectDisplayID display);
    static std::string released(const HeldCapture& held);
    void apply(const std::string& line);

    // The whole record, as lines.
    std::vector<std::string> lines() const;
};
