#pragma once
// What a process has changed on the displays and not given back, each display's own state kept
// from before the process first changed it: the mode it showed, where it showed it, with the
// screen's size then, and its gamma ramp. A process keeps its record (HeldDisplays.h) and tells
// it line by line to its watcher (DisplayWatcher.h), which keeps the same record.
#include <string>
#include <vector>

#include "CrtcModeSetting.h"

struct CrtcRamp {
    std::vector<unsigned short> red, green, blue;
};

bool operator==(const CrtcRamp& a, const CrtcRamp& b);

struct HeldMode {
    std::string server;  // the X display, as DISPLAY names it
    ActiveDisplay own;
    ScreenSize screen;
};

struct HeldRamp {
    std::string server;
    CGDirectDisplayID display;
    CrtcRamp own;
};

class DisplayRecord {
public:
    std::vector<HeldMode> modes;
    std::vector<HeldRamp> ramps;

    const HeldMode* mode(const std::string& server, CGDirectDisplayID display) const;
    const HeldRamp* ramp(const std::string& server, CGDirectDisplayID display) const;

    // Each change as a line of text, and the record changed by such a line; a line that cannot be
    // read changes nothing.
    static std::string holding(const HeldMode& held);
    static std::string holding(const HeldRamp& held);
    static std::string givenBackMode(const std::string& server, CGDirectDisplayID display);
    static std::string givenBackRamp(const std::string& server, CGDirectDisplayID display);
    void apply(const std::string& line);

    // The whole record, as lines.
    std::vector<std::string> lines() const;
};
