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

#include "DisplayGiveBack.h"

extern char** environ;

namespace {

// The watcher finds its end of the connection to the program here, named by this variable.
const char watcherVariable[] = "STIMORA_STANDIN_DISPLAY_WATCHER";
const int watcherDescriptor = 3;

// The program's end of the connection to its watcher; -1 while there is none.
int connection = -1;

// --- The watcher's side.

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
        DisplayGiveBack::giveModesBack(x, record, server);
        for (const HeldRamp& held : record.ramps) {
            if (held.server == server) DisplayGiveBack::giveRampBack(x, held);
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
