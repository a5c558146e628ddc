/*
 * Gives each thread its own Xlib connection, opened on first use and closed when the thread ends,
 * with Xlib's thread support switched on once per process.
 */
#include "X11Connection.h"

#include <mutex>

namespace {

struct Connection {
    Display* display = nullptr;
    ~Connection() {
        if (display) XCloseDisplay(display);
    }
};

}  // namespace

Display* x11ForThisThread() {
    static std::once_flag threadsReady;
    std::call_once(threadsReady, [] { XInitThreads(); });
    thread_local Connection connection;
    // A failed open leaves null, so the next call tries again.
    if (!connection.display) connection.display = XOpenDisplay(nullptr);
    return connection.display;
}
