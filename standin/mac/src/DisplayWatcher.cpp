#include "DisplayWatcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "DisplayRecord.h"
#include "EvenSamples.h"
#include "X11ErrorTrap.h"

extern char** environ;

namespace {

// The watcher finds its end of the connection to the program here, named by this variable.
const char watcherVariable[] = "STIMORA_STANDIN_DISPLAY_WATCHER";
const int watcherDescriptor = 3;

// The program's end of the connection to its watcher; -1 while there is none.
int connection = -1;

// --- The watcher's side.

void report(const std::string& text) { std::fprintf(stderr, "stand-in: %s\n", text.c_str()); }

std::string nameOf(const HeldMode& held) {
    return "display " + std::to_string(held.own.id) + " of the X server " + held.server;
}

std::string describe(const ModeTiming& mode) {
    std::ostringstream text;
    text << mode.width << " x " << mode.height;
    if (mode.refreshRate > 0) text << " at " << mode.refreshRate << " Hz";
    return text.str();
}

bool showsOwnMode(Display* x, const ActiveDisplay& own) {
    ActiveDisplay shown;
    return findActiveDisplay(x, own.id, shown) && shown.mode == own.mode && shown.x == own.x && shown.y == own.y &&
           shown.rotation == own.rotation;
}

void giveModeBack(Display* x, const HeldMode& held) {
    const ActiveDisplay& own = held.own;
    if (showsOwnMode(x, own)) return;
    size_t current;
    const std::vector<ModeTiming> modes = modesOf(x, own, current);
    auto mode = std::find_if(modes.begin(), modes.end(), [&](const ModeTiming& each) { return each.id == own.mode; });
    if (mode == modes.end()) {
        report(nameOf(held) + " could not be given back its own mode: the server no longer has it");
    } else if (!showMode(x, own, *mode)) {
        report(nameOf(held) + " could not be given back its own mode, " + describe(*mode) + ": the server refused it");
    }
}

// The screen as it was before the program's first switch, where every display fits in it.
void giveScreenBack(Display* x, const ScreenSize& own) {
    const ScreenSize now = screenSizeOf(x);
    if (now.width == own.width && now.height == own.height) return;
    for (const ActiveDisplay& display : activeDisplays(x)) {
        if (display.x + display.width > own.width || display.y + display.height > own.height) return;
    }
    X11ErrorTrap trap(x);
    setScreenSize(x, own);
    if (trap.firstError() != 0) {
        report("the X server " + std::string(DisplayString(x)) + " could not be given back its own size, " +
               std::to_string(own.width) + " x " + std::to_string(own.height));
    }
}

// The ramp onto the CRTC that shows the display now, fitted to its size.
void giveRampBack(Display* x, const HeldRamp& held) {
    const std::string name = "display " + std::to_string(held.display) + " of the X server " + held.server;
    ActiveDisplay shown;
    const int size = findActiveDisplay(x, held.display, shown) ? XRRGetCrtcGammaSize(x, shown.crtc) : 0;
    const uint32_t ownSize = static_cast<uint32_t>(held.own.red.size());
    if (size <= 0 || ownSize == 0) {
        report(name + " could not be given back its own gamma ramp: it shows on no CRTC with a ramp");
        return;
    }
    XRRCrtcGamma* ramp = XRRAllocGamma(size);
    const std::vector<unsigned short>* own[3] = {&held.own.red, &held.own.green, &held.own.blue};
    unsigned short* channels[3] = {ramp->red, ramp->green, ramp->blue};
    for (int channel = 0; channel < 3; ++channel) {
        for (int i = 0; i < size; ++i) {
            const double position = size > 1 ? static_cast<double>(i) / (size - 1) : 0.0;
            channels[channel][i] =
                static_cast<unsigned short>(interpolated(own[channel]->data(), ownSize, position) + 0.5);
        }
    }
    X11ErrorTrap trap(x);
    XRRSetCrtcGamma(x, shown.crtc, ramp);
    if (trap.firstError() != 0) report(name + " could not be given back its own gamma ramp: the server refused it");
    XRRFreeGamma(ramp);
}

int keepGoingAfterErrors(Display*, XErrorEvent*) { return 0; }

// A server that ends while its displays are given back has taken them with it.
int endQuietly(Display*) { _exit(0); }

// The watcher's own connection to each X server that the program changed displays of, opened
// when it first hears of one: a display number may be taken by another server once the
// program's has ended, and only a connection made while the program ran reaches the server that
// the program changed.
using Connections = std::map<std::string, Display*>;

void connectTo(const DisplayRecord& record, Connections& connections) {
    auto connect = [&](const std::string& server) {
        if (!connections.count(server)) connections[server] = XOpenDisplay(server.c_str());
    };
    for (const HeldMode& held : record.modes) connect(held.server);
    for (const HeldRamp& held : record.ramps) connect(held.server);
}

// Whether the server at the other end is still there: a server that has ended closed the
// connection.
bool stillThere(Display* x) {
    struct pollfd connection = {ConnectionNumber(x), POLLIN, 0};
    if (poll(&connection, 1, 0) <= 0) return true;
    char byte;
    return (connection.revents & (POLLHUP | POLLERR)) == 0 && recv(connection.fd, &byte, 1, MSG_PEEK) > 0;
}

void giveBack(const DisplayRecord& record, const Connections& connections) {
    XSetErrorHandler(keepGoingAfterErrors);  // an error outside a trap must not end the watcher
    XSetIOErrorHandler(endQuietly);
    for (const auto& connection : connections) {
        const std::string& server = connection.first;
        Display* x = connection.second;
        if (!x || !stillThere(x)) continue;  // ended, displays and all
        const ScreenSize* ownScreen = nullptr;
        for (const HeldMode& held : record.modes) {
            if (held.server != server) continue;
            giveModeBack(x, held);
            if (!ownScreen) ownScreen = &held.screen;  // the earliest record has the screen before any switch
        }
        if (ownScreen) giveScreenBack(x, *ownScreen);
        for (const HeldRamp& held : record.ramps) {
            if (held.server == server) giveRampBack(x, held);
        }
        XCloseDisplay(x);
    }
}

// Reads the program's record until the program is gone, then gives back what it holds. A last
// line without its end, from a program that died writing it, is not read.
[[noreturn]] void watch(int descriptor) {
    DisplayRecord record;
    Connections connections;
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        pending.append(buffer, static_cast<size_t>(count));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            record.apply(pending.substr(0, end));
        }
        connectTo(record, connections);
    }
    giveBack(record, connections);
    std::fflush(stderr);
    _exit(0);
}

// Run as the program file starts, before its own static objects: a watcher does nothing else.
__attribute__((constructor(101))) void becomeWatcherWhenAsked() {
    if (!std::getenv(watcherVariable)) return;
    signal(SIGPIPE, SIG_IGN);  // a reader of standard error that has gone must not end it
    closefrom(watcherDescriptor + 1);
    watch(watcherDescriptor);
}

// --- The program's side.

// The watcher runs in a session of its own, so that a signal to the program's process group or
// terminal leaves it, with its standard input and output closed and standard error kept for its
// reports, and the program's end of the connection closed in it.
bool spawnWatcher(int watcherEnd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, watcherEnd, watcherDescriptor);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    variables.push_back(std::string(watcherVariable) + "=" + std::to_string(watcherDescriptor));
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(&variable[0]);
    environment.push_back(nullptr);
    char name[] = "stimora-display-watcher";
    char* arguments[] = {name, nullptr};

    pid_t watcher;
    const bool spawned = posix_spawn(&watcher, "/proc/self/exe", &actions, &attributes, arguments,
                                     environment.data()) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

}  // namespace

namespace DisplayWatcher {

bool start() {
    forget();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    // The watcher's end goes to its own descriptor; one that is already there would keep its
    // close-on-exec.
    int watcherEnd = ends[1];
    if (watcherEnd == watcherDescriptor) {
        watcherEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, watcherDescriptor + 1);
        close(ends[1]);
    }
    const bool spawned = watcherEnd >= 0 && spawnWatcher(watcherEnd);
    if (watcherEnd >= 0) close(watcherEnd);
    if (!spawned) {
        close(ends[0]);
        return false;
    }
    connection = ends[0];
    return true;
}

// A socket rather than a pipe: a watcher that has gone makes sending fail, where writing into
// a pipe would end the program with SIGPIPE.
bool send(const std::string& line) {
    if (connection < 0) return false;
    const std::string text = line + '\n';
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t count = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            forget();
            return false;
        }
        sent += static_cast<size_t>(count);
    }
    return true;
}

void forget() {
    if (connection >= 0) close(connection);
    connection = -1;
}

}  // namespace DisplayWatcher
