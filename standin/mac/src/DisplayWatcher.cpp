#include "DisplayWatcher.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "DisplayGiveBack.h"
#include "DisplayReport.h"

extern char** environ;

namespace {

// --- What the program and its watcher both know.

// The watcher finds its end of the connection to the program on this descriptor; the variable
// names that socket, so that only a process the program started with it is a watcher.
const char watcherVariable[] = "STIMORA_STANDIN_DISPLAY_WATCHER";
const int watcherDescriptor = 3;

// The watcher's word, once for each X server that the record tells it of, on whether it has a
// connection of its own to it.
const char reachesTheServer = '+';
const char cannotReachTheServer = '-';

// The program's last line to a watcher it gives up on.
const char leaveLine[] = "leave";

std::string socketName(const struct stat& socket) {
    return std::to_string(socket.st_dev) + ":" + std::to_string(socket.st_ino);
}

struct HeldDisplay {
    std::string server;
    CGDirectDisplayID display;
};

// The displays the record holds a mode or a ramp of, each once.
std::vector<HeldDisplay> displaysOf(const DisplayRecord& record) {
    std::vector<HeldDisplay> displays;
    auto add = [&](const std::string& server, CGDirectDisplayID display) {
        auto same = [&](const HeldDisplay& held) { return held.server == server && held.display == display; };
        if (std::none_of(displays.begin(), displays.end(), same)) displays.push_back({server, display});
    };
    for (const HeldMode& held : record.modes) add(held.server, held.own.id);
    for (const HeldRamp& held : record.ramps) add(held.server, held.display);
    return displays;
}

// The displays one line of the record holds: none for a line that gives one back.
std::vector<HeldDisplay> heldBy(const std::string& line) {
    DisplayRecord one;
    one.apply(line);
    return displaysOf(one);
}

// --- The watcher's side.

int keepGoingAfterErrors(Display*, XErrorEvent*) { return 0; }

// A server that ends while its displays are given back has taken them with it.
int endQuietly(Display*) { _exit(0); }

// The watcher's own connection to each X server that the program changed displays of, opened
// when it first hears of one: a display number may be taken by another server once the
// program's has ended, and only a connection made while the program ran reaches the server that
// the program changed.
using Connections = std::map<std::string, Display*>;

// Connects to each X server that the line tells of first, and gives the program its word on it.
// A program that has gone, or given up on this watcher, reads no word: what it left in the
// connection says which.
void connectTo(const std::string& line, Connections& connections, int descriptor) {
    for (const HeldDisplay& held : heldBy(line)) {
        if (connections.count(held.server)) continue;
        Display* x = XOpenDisplay(held.server.c_str());
        connections[held.server] = x;
        const char word = x ? reachesTheServer : cannotReachTheServer;
        ::send(descriptor, &word, 1, MSG_NOSIGNAL);
    }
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
        DisplayGiveBack::giveModesBack(x, record, server, true);
        for (const HeldRamp& held : record.ramps) {
            if (held.server == server) DisplayGiveBack::giveRampBack(x, held);
        }
        XCloseDisplay(x);
    }
}

// Reads the program's record until the program is gone, then gives back what it holds. A last
// line without its end, from a program that died writing it, is not read. A program that gives
// up on its watcher runs on without it, and a give-back then would undo its changes under it.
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
            const std::string line = pending.substr(0, end);
            if (line == leaveLine) _exit(0);
            connectTo(line, connections, descriptor);
            record.apply(line);
        }
    }
    giveBack(record, connections);
    std::fflush(stderr);
    _exit(0);
}

// The mark that only the program gives its watcher: the variable names the very socket on the
// watcher's descriptor. A program that merely has the variable, whatever its value, is no
// watcher.
bool startedAsWatcher() {
    const char* name = std::getenv(watcherVariable);
    struct stat socket;
    return name && fstat(watcherDescriptor, &socket) == 0 && S_ISSOCK(socket.st_mode) && socketName(socket) == name;
}

// Run as the program file starts, before its own static objects: a watcher does nothing else.
// The process that the program started, and waits for, ends at once; the watcher is its child,
// which the system hands on (to init, or the program's nearest subreaper), so that it is no
// child of the program: a program that waits for all its children never waits for it, and its
// end sends the program no SIGCHLD.
__attribute__((constructor(101))) void becomeWatcherWhenAsked() {
    if (!startedAsWatcher()) return;
    unsetenv(watcherVariable);
    if (fork() != 0) _exit(0);
    signal(SIGPIPE, SIG_IGN);  // a reader of standard error that has gone must not end it
    closefrom(watcherDescriptor + 1);
    watch(watcherDescriptor);
}

// --- The program's side.

// The program's end of the connection to its watcher; -1 while there is none.
int connection = -1;
// The process that starts the watcher, until the program has waited for it; -1 when there is none.
pid_t starter = -1;
// Whether the watcher has said that it reaches each X server it was told of.
std::map<std::string, bool> reached;
// The displays that this program has said nothing gives back, each said once.
std::set<std::pair<std::string, CGDirectDisplayID>> reported;

// How long a watcher has to give its word on an X server: it starts and connects in about 15 ms
// on a busy machine.
const std::chrono::seconds answerTime(10);

// Says, once for each display, that what this program changes on it stays.
void reportUnwatched(const std::string& reason, const std::vector<HeldDisplay>& displays) {
    std::string names;
    for (const HeldDisplay& held : displays) {
        if (!reported.insert({held.server, held.display}).second) continue;
        if (!names.empty()) names += " and ";
        names += DisplayReport::nameOf(held.server, held.display);
    }
    if (!names.empty()) {
        DisplayReport::say(reason + ": what this program changes on " + names +
               " stays if the program ends without giving it back");
    }
}

void closeConnection() {
    if (connection >= 0) close(connection);
    connection = -1;
    reached.clear();
}

// A watcher that the program gives up on, or replaces, is told to leave without giving
// anything back, since the program runs on; the line waits for it in the socket, whose buffer
// holds far more than the record the watcher has not read yet.
void dismiss() {
    if (connection < 0) return;
    const std::string line = std::string(leaveLine) + '\n';
    ::send(connection, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    closeConnection();
}

// The watcher's word on the next X server; 0 where it has gone, or gave none in time.
char answer() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + answerTime;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        struct pollfd word = {connection, POLLIN, 0};
        const int ready = poll(&word, 1, left > 0 ? static_cast<int>(left) : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return 0;
        char answered;
        const ssize_t count = recv(connection, &answered, 1, 0);
        if (count < 0 && errno == EINTR) continue;
        return count == 1 ? answered : 0;
    }
}

// The program's environment, where the watcher's variable names its socket in place of any
// value of the program's own. A program that cleared its environment (environ is null) has an
// empty one.
std::vector<std::string> watcherEnvironment(int watcherEnd) {
    const std::string prefix = std::string(watcherVariable) + "=";
    std::vector<std::string> variables;
    for (char** variable = environ; variable && *variable; ++variable) {
        if (std::strncmp(*variable, prefix.c_str(), prefix.size()) != 0) variables.push_back(*variable);
    }
    struct stat socket;
    if (fstat(watcherEnd, &socket) == 0) variables.push_back(prefix + socketName(socket));
    return variables;
}

// The watcher's starter runs in a session of its own, so that a signal to the program's process
// group or terminal leaves it and the watcher, with its standard input and output closed and
// standard error kept for their reports, and the program's end of the connection closed in it.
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

    std::vector<std::string> variables = watcherEnvironment(watcherEnd);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(&variable[0]);
    environment.push_back(nullptr);
    char name[] = "stimora-display-watcher";
    char* arguments[] = {name, nullptr};

    const bool spawned =
        posix_spawn(&starter, "/proc/self/exe", &actions, &attributes, arguments, environment.data()) == 0;
    if (!spawned) starter = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

// The starter ends as soon as it has started the watcher (becomeWatcherWhenAsked), so it has
// ended once the watcher has given its word; one that hangs as it starts is ended here, so that
// the program is left no child of the stand-in's. A program that ignores SIGCHLD, or reaps every
// child itself, leaves nothing to wait for.
void endStarter(bool answered) {
    if (starter < 0) return;
    if (!answered) kill(starter, SIGKILL);
    while (waitpid(starter, nullptr, 0) < 0 && errno == EINTR) {
    }
    starter = -1;
}

bool connectWatcher() {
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

}  // namespace

namespace DisplayWatcher {

bool start(const DisplayRecord& record) {
    const std::vector<HeldDisplay> displays = displaysOf(record);
    const bool allReported = std::all_of(displays.begin(), displays.end(), [](const HeldDisplay& held) {
        return reported.count({held.server, held.display}) != 0;
    });
    if (allReported) return false;
    dismiss();
    bool told = connectWatcher();
    for (const std::string& line : record.lines()) told = told && send(line);
    endStarter(told);
    if (!told) reportUnwatched("no display watcher could be started", displays);
    return told;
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
            closeConnection();
            return false;
        }
        sent += static_cast<size_t>(count);
    }
    for (const HeldDisplay& held : heldBy(line)) {
        auto known = reached.find(held.server);
        if (known == reached.end()) {
            const char word = answer();
            if (word != reachesTheServer && word != cannotReachTheServer) {
                dismiss();
                return false;
            }
            known = reached.emplace(held.server, word == reachesTheServer).first;
        }
        if (!known->second) {
            reportUnwatched("the display watcher could not connect to the X server " + held.server, {held});
        }
    }
    return true;
}

void forget() {
    closeConnection();
    reported.clear();
}

}  // namespace DisplayWatcher
