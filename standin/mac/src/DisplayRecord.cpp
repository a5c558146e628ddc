/*
 * Keeps the record's three lists, each keyed by server and by display or window, and turns every
 * change into a space-separated line and back. `put` replaces the entry for the same display or
 * appends one, and `drop` removes it, so applying a record's lines in order to an empty record
 * rebuilds it. The `-back` lines carry only the server and the display or window.
 */
#include "DisplayRecord.h"

#include <algorithm>
#include <sstream>

bool operator==(const CrtcRamp& a, const CrtcRamp& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool operator==(const Placement& a, const Placement& b) {
    return a.mode == b.mode && a.rotation == b.rotation && a.x == b.x && a.y == b.y;
}

Placement placementOf(const ActiveDisplay& display) {
    return Placement{display.mode, display.rotation, display.x, display.y};
}

namespace {

// Only the key fields count, so a newer line for the same display replaces the older entry whole.
bool sameDisplay(const HeldMode& a, const HeldMode& b) { return a.server == b.server && a.own.id == b.own.id; }
bool sameDisplay(const HeldRamp& a, const HeldRamp& b) { return a.server == b.server && a.display == b.display; }
bool sameDisplay(const HeldCapture& a, const HeldCapture& b) { return a.server == b.server && a.window == b.window; }

template <typename Held>
void put(std::vector<Held>& records, const Held& held) {
    // Entries are kept unique by key, which is why the lookups below can stop at the first match.
    auto found = std::find_if(records.begin(), records.end(), [&](const Held& other) { return sameDisplay(other, held); });
    if (found == records.end()) {
        records.push_back(held);
    } else {
        *found = held;
    }
}

template <typename Held>
void drop(std::vector<Held>& records, const Held& gone) {
    records.erase(std::remove_if(records.begin(), records.end(), [&](const Held& held) { return sameDisplay(held, gone); }),
                  records.end());
}

// One length, red's, precedes all three channels, and `readRamp` reads every channel at that
// length. A two-entry ramp writes " 2 r0 r1 g0 g1 b0 b1".
void writeRamp(std::ostringstream& line, const CrtcRamp& ramp) {
    line << ' ' << ramp.red.size();
    for (const std::vector<unsigned short>* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
        for (unsigned short entry : *channel) line << ' ' << entry;
    }
}

bool readRamp(std::istringstream& line, CrtcRamp& ramp) {
    size_t size = 0;
    line >> size;
    // Rejects a count above 65536 before any resize, so a garbled count cannot allocate three huge
    // channels.
    if (line.fail() || size > 65536) return false;
    for (std::vector<unsigned short>* channel : {&ramp.red, &ramp.green, &ramp.blue}) {
        channel->resize(size);
        for (unsigned short& entry : *channel) line >> entry;
    }
    // A failure on any entry fails the whole read, and the caller then puts nothing.
    return !line.fail();
}

}  // namespace

const HeldMode* DisplayRecord::mode(const std::string& server, CGDirectDisplayID display) const {
    for (const HeldMode& held : modes) {
        if (held.server == server && held.own.id == display) return &held;
    }
    return nullptr;
}

const HeldRamp* DisplayRecord::ramp(const std::string& server, CGDirectDisplayID display) const {
    for (const HeldRamp& held : ramps) {
        if (held.server == server && held.display == display) return &held;
    }
    return nullptr;
}

bool DisplayRecord::capturing(const std::string& server) const {
    return std::any_of(captures.begin(), captures.end(), [&](const HeldCapture& held) { return held.server == server; });
}

// The field order here must match the reads in `apply` field for field. The output count comes
// before the outputs so the reader knows how many to take.
std::string DisplayRecord::holding(const HeldMode& held) {
    const ActiveDisplay& own = held.own;
    std::ostringstream line;
    line << "mode " << held.server << ' ' << own.id << ' ' << own.crtc << ' ' << own.mode << ' ' << own.rotation << ' '
         << own.x << ' ' << own.y << ' ' << own.width << ' ' << own.height << ' ' << held.screen.width << ' '
         << held.screen.height << ' ' << held.screen.widthMM << ' ' << held.screen.heightMM << ' '
         << own.outputs.size();
    for (RROutput output : own.outputs) line << ' ' << output;
    line << ' ' << held.set.mode << ' ' << held.set.rotation << ' ' << held.set.x << ' ' << held.set.y;
    return line.str();
}

std::string DisplayRecord::holding(const HeldRamp& held) {
    std::ostringstream line;
    line << "ramp " << held.server << ' ' << held.display;
    writeRamp(line, held.own);
    writeRamp(line, held.set);
    return line.str();
}

std::string DisplayRecord::holding(const HeldCapture& held) {
    return "capture " + held.server + ' ' + std::to_string(held.window);
}

std::string DisplayRecord::givenBackMode(const std::string& server, CGDirectDisplayID display) {
    return "mode-back " + server + ' ' + std::to_string(display);
}

std::string DisplayRecord::givenBackRamp(const std::string& server, CGDirectDisplayID display) {
    return "ramp-back " + server + ' ' + std::to_string(display);
}

std::string DisplayRecord::released(const HeldCapture& held) {
    return "capture-back " + held.server + ' ' + std::to_string(held.window);
}

// Reads kind, server and a number first. A line that fails there, or has an unknown kind, changes
// nothing.
void DisplayRecord::apply(const std::string& text) {
    std::istringstream line(text);
    std::string kind, server;
    unsigned long display = 0;  // a display's output, or a capture's window
    line >> kind >> server >> display;
    if (line.fail()) return;
    if (kind == "mode") {
        // Fills a local entry and puts it only when every field has read, so a line cut short
        // leaves the record as it was.
        HeldMode held{server, ActiveDisplay(), ScreenSize(), Placement()};
        ActiveDisplay& own = held.own;
        own.id = static_cast<CGDirectDisplayID>(display);
        size_t outputs = 0;
        line >> own.crtc >> own.mode >> own.rotation >> own.x >> own.y >> own.width >> own.height >>
            held.screen.width >> held.screen.height >> held.screen.widthMM >> held.screen.heightMM >> outputs;
        // Caps the output count before resizing, as `readRamp` caps ramp sizes.
        if (line.fail() || outputs > 4096) return;
        own.outputs.resize(outputs);
        for (RROutput& output : own.outputs) line >> output;
        line >> held.set.mode >> held.set.rotation >> held.set.x >> held.set.y;
        if (!line.fail()) put(modes, held);
    } else if (kind == "ramp") {
        HeldRamp held{server, static_cast<CGDirectDisplayID>(display), CrtcRamp(), CrtcRamp()};
        if (readRamp(line, held.own) && readRamp(line, held.set)) put(ramps, held);
    } else if (kind == "capture") {
        put(captures, HeldCapture{server, display});
    } else if (kind == "mode-back") {
        // Only the key fields are needed, since `drop` matches on server and display alone.
        HeldMode gone{server, ActiveDisplay(), ScreenSize(), Placement()};
        gone.own.id = static_cast<CGDirectDisplayID>(display);
        drop(modes, gone);
    } else if (kind == "ramp-back") {
        drop(ramps, HeldRamp{server, static_cast<CGDirectDisplayID>(display), CrtcRamp(), CrtcRamp()});
    } else if (kind == "capture-back") {
        drop(captures, HeldCapture{server, display});
    }
}

// Writes one line per entry: modes, then ramps, then captures.
std::vector<std::string> DisplayRecord::lines() const {
    std::vector<std::string> all;
    for (const HeldMode& held : modes) all.push_back(holding(held));
    for (const HeldRamp& held : ramps) all.push_back(holding(held));
    for (const HeldCapture& held : captures) all.push_back(holding(held));
    return all;
}
