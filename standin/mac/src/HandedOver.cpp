#include "HandedOver.h"

#include <X11/Xatom.h>

#include <climits>
#include <sstream>
#include <type_traits>

#include "ServerGrab.h"

namespace {

// The records as lines of text in a property of the root window, read and written with the
// server grabbed, so that two programs that give a display back at once do not lose each other's.
// The grab is let go after the property is written.
class Records {
public:
    explicit Records(Display* x)
        : x_(x), atom_(XInternAtom(x, "STIMORA_STANDIN_HANDED_OVER", False)), grab_(x) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x_, DefaultRootWindow(x_), atom_, 0, LONG_MAX / 4, False, XA_STRING, &type, &format,
                               &count, &after, &data) == Success && data) {
            std::istringstream text(std::string(reinterpret_cast<char*>(data), count));
            for (std::string line; std::getline(text, line);) {
                // Each line alone: records of one display may be many.
                DisplayRecord one;
                one.apply(line);
                for (const HeldMode& held : one.modes) all.modes.push_back(held);
                for (const HeldRamp& held : one.ramps) all.ramps.push_back(held);
            }
        }
        if (data) XFree(data);
    }
    ~Records() {
        if (changed) {
            std::string text;
            for (const std::string& line : all.lines()) text += line + '\n';
            XChangeProperty(x_, DefaultRootWindow(x_), atom_, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        }
    }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    DisplayRecord all;
    bool changed = false;

private:
    Display* x_;
    Atom atom_;
    ServerGrab grab_;
};

bool sameState(const HeldMode& handed, const HeldMode& held) {
    return handed.own.id == held.own.id && handed.set == placementOf(held.own);
}

bool sameState(const HeldRamp& handed, const HeldRamp& held) {
    return handed.display == held.display && handed.set == held.own;
}

// Follows the records down: a record handed over may lie over one handed over before it.
template <typename Held>
Held followDown(std::vector<Held>& handed, Held held, bool& changed) {
    for (bool found = true; found;) {
        found = false;
        for (auto each = handed.begin(); each != handed.end(); ++each) {
            if (!sameState(*each, held)) continue;
            held.own = each->own;
            if constexpr (std::is_same_v<Held, HeldMode>) held.screen = each->screen;
            handed.erase(each);
            found = changed = true;
            break;
        }
    }
    return held;
}

}  // namespace

namespace HandedOver {

void mode(Display* x, const HeldMode& held) {
    Records records(x);
    records.all.modes.push_back(held);
    records.changed = true;
}

void ramp(Display* x, const HeldRamp& held) {
    Records records(x);
    records.all.ramps.push_back(held);
    records.changed = true;
}

HeldMode beneath(Display* x, HeldMode held) {
    Records records(x);
    return followDown(records.all.modes, held, records.changed);
}

HeldRamp beneath(Display* x, HeldRamp held) {
    Records records(x);
    return followDown(records.all.ramps, held, records.changed);
}

}  // namespace HandedOver
