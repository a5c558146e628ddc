#include "DisplayRecord.h"

#include <algorithm>
#include <sstream>

bool operator==(const CrtcRamp& a, const CrtcRamp& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

namespace {

CGDirectDisplayID displayOf(const HeldMode& held) { return held.own.id; }
CGDirectDisplayID displayOf(const HeldRamp& held) { return held.display; }

template <typename Held>
void put(std::vector<Held>& records, const Held& held) {
    auto found = std::find_if(records.begin(), records.end(), [&](const Held& other) {
        return other.server == held.server && displayOf(other) == displayOf(held);
    });
    if (found == records.end()) {
        records.push_back(held);
    } else {
        *found = held;
    }
}

template <typename Held>
void drop(std::vector<Held>& records, const std::string& server, CGDirectDisplayID display) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const Held& held) { return held.server == server && displayOf(held) == display; }),
                  records.end());
}

void writeChannel(std::ostringstream& line, const std::vector<unsigned short>& channel) {
    for (unsigned short entry : channel) line << ' ' << entry;
}

bool readChannel(std::istringstream& line, size_t size, std::vector<unsigned short>& channel) {
    channel.resize(size);
    for (unsigned short& entry : channel) line >> entry;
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

std::string DisplayRecord::holding(const HeldMode& held) {
    const ActiveDisplay& own = held.own;
    std::ostringstream line;
    line << "mode " << held.server << ' ' << own.id << ' ' << own.crtc << ' ' << own.mode << ' ' << own.rotation << ' '
         << own.x << ' ' << own.y << ' ' << own.width << ' ' << own.height << ' ' << held.screen.width << ' '
         << held.screen.height << ' ' << held.screen.widthMM << ' ' << held.screen.heightMM << ' '
         << own.outputs.size();
    for (RROutput output : own.outputs) line << ' ' << output;
    return line.str();
}

std::string DisplayRecord::holding(const HeldRamp& held) {
    std::ostringstream line;
    line << "ramp " << held.server << ' ' << held.display << ' ' << held.own.red.size();
    writeChannel(line, held.own.red);
    writeChannel(line, held.own.green);
    writeChannel(line, held.own.blue);
    return line.str();
}

std::string DisplayRecord::givenBackMode(const std::string& server, CGDirectDisplayID display) {
    return "mode-back " + server + ' ' + std::to_string(display);
}

std::string DisplayRecord::givenBackRamp(const std::string& server, CGDirectDisplayID display) {
    return "ramp-back " + server + ' ' + std::to_string(display);
}

void DisplayRecord::apply(const std::string& text) {
    std::istringstream line(text);
    std::string kind, server;
    CGDirectDisplayID display = 0;
    line >> kind >> server >> display;
    if (line.fail()) return;
    if (kind == "mode") {
        HeldMode held{server, ActiveDisplay(), ScreenSize()};
        ActiveDisplay& own = held.own;
        own.id = display;
        size_t outputs = 0;
        line >> own.crtc >> own.mode >> own.rotation >> own.x >> own.y >> own.width >> own.height >>
            held.screen.width >> held.screen.height >> held.screen.widthMM >> held.screen.heightMM >> outputs;
        own.outputs.resize(outputs);
        for (RROutput& output : own.outputs) line >> output;
        if (!line.fail()) put(modes, held);
    } else if (kind == "ramp") {
        HeldRamp held{server, display, CrtcRamp()};
        size_t size = 0;
        line >> size;
        if (readChannel(line, size, held.own.red) && readChannel(line, size, held.own.green) &&
            readChannel(line, size, held.own.blue)) {
            put(ramps, held);
        }
    } else if (kind == "mode-back") {
        drop(modes, server, display);
    } else if (kind == "ramp-back") {
        drop(ramps, server, display);
    }
}

std::vector<std::string> DisplayRecord::lines() const {
    std::vector<std::string> all;
    for (const HeldMode& held : modes) all.push_back(holding(held));
    for (const HeldRamp& held : ramps) all.push_back(holding(held));
    return all;
}
