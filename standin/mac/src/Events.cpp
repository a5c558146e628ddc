// The Event Manager's polling calls over the X server's state, read on the calling thread's own
// connection: GetKeys from XQueryKeymap, Button and GetMouse from XQueryPointer. Fake input
// (XTEST, as xdotool sends it) changes that state just as a real keyboard and mouse do.
#include <HIToolbox/Events.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "KeyCodes.h"
#include "X11Connection.h"

namespace {

const int xKeyCodeCount = 256;

// How one connection turns X key codes into Mac key codes. The server's mapping may change while
// a program runs (a new layout, or xdotool lending a spare key code to a symbol for one press),
// so the table follows the server's notices of a new mapping.
struct KeyTranslation {
    Display* display = nullptr;
    int xkbEventType = -1;  // the type of XKB's events on this connection; -1 without XKB
    std::int8_t macCodeOf[xKeyCodeCount];
};

thread_local KeyTranslation translation;

// Each X key code gets the Mac code of the first of its symbols that names a Mac key, so that a
// keypad key whose first symbol is KP_Home still reads as the Mac's keypad 7.
void translateKeyCodes(KeyTranslation& keys) {
    std::fill(std::begin(keys.macCodeOf), std::end(keys.macCodeOf), noMacKeyCode);
    int first = 0, last = 0, perKeyCode = 0;
    XDisplayKeycodes(keys.display, &first, &last);
    KeySym* symbols = XGetKeyboardMapping(keys.display, static_cast<KeyCode>(first), last - first + 1, &perKeyCode);
    if (!symbols) return;
    for (int x = first; x <= last; ++x) {
        for (int level = 0; level < perKeyCode; ++level) {
            int mac = macKeyCodeOf(symbols[(x - first) * perKeyCode + level]);
            if (mac != noMacKeyCode) {
                keys.macCodeOf[x] = static_cast<std::int8_t>(mac);
                break;
            }
        }
    }
    XFree(symbols);
}

// Asks the server to announce every change of the keyboard mapping on this connection. Without
// XKB the core MappingNotify comes unasked.
void watchKeyboardMapping(KeyTranslation& keys) {
    int opcode, eventBase, error, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (!XkbQueryExtension(keys.display, &opcode, &eventBase, &error, &major, &minor)) return;
    const unsigned int notices = XkbMapNotifyMask | XkbNewKeyboardNotifyMask;
    XkbSelectEvents(keys.display, XkbUseCoreKbd, notices, notices);
    keys.xkbEventType = eventBase;
}

// Takes the notices of a new keyboard mapping off the connection's queue; true when there was one.
bool mappingChanged(KeyTranslation& keys) {
    bool changed = false;
    XEvent event;
    while (keys.xkbEventType >= 0 && XCheckTypedEvent(keys.display, keys.xkbEventType, &event)) {
        changed = true;
    }
    while (XCheckTypedEvent(keys.display, MappingNotify, &event)) {
        XRefreshKeyboardMapping(&event.xmapping);
        if (event.xmapping.request == MappingKeyboard) changed = true;
    }
    return changed;
}

KeyTranslation& translationFor(Display* display) {
    if (translation.display != display) {
        translation.display = display;
        watchKeyboardMapping(translation);  // first, so that no change slips in before the table
        translateKeyCodes(translation);
    }
    return translation;
}

// The pointer's position on the screen and the buttons held; nothing held, at (0, 0), when no
// X server answers.
void queryPointer(int& x, int& y, unsigned int& buttons) {
    x = y = 0;
    buttons = 0;
    Display* display = x11ForThisThread();
    if (!display) return;
    Window root, child;
    int windowX, windowY;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &buttons);
}

}  // namespace

extern "C" {

void GetKeys(KeyMap theKeys) {
    unsigned char* map = reinterpret_cast<unsigned char*>(theKeys);
    std::memset(map, 0, sizeof(KeyMap));
    Display* display = x11ForThisThread();
    if (!display) return;
    KeyTranslation& keys = translationFor(display);
    char held[xKeyCodeCount / 8];
    XQueryKeymap(display, held);
    // The reply comes after any notice of the mapping under which the held keys went down.
    if (mappingChanged(keys)) translateKeyCodes(keys);
    for (int x = 0; x < xKeyCodeCount; ++x) {
        if (!(held[x / 8] & (1 << (x % 8)))) continue;
        int mac = keys.macCodeOf[x];
        if (mac != noMacKeyCode) map[mac / 8] |= static_cast<unsigned char>(1 << (mac % 8));
    }
}

Boolean Button(void) {
    int x, y;
    unsigned int buttons;
    queryPointer(x, y, buttons);
    return (buttons & Button1Mask) != 0;
}

void GetMouse(Point* mouseLoc) {
    int x, y;
    unsigned int buttons;
    queryPointer(x, y, buttons);
    mouseLoc->h = static_cast<short>(x);
    mouseLoc->v = static_cast<short>(y);
}

}  // extern "C"
