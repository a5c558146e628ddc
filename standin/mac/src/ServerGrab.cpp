#include "ServerGrab.h"

#include <map>

namespace {

// Each thread has its own connections (RandRDisplays.h), and the watcher one per server.
thread_local std::map<Display*, int> depths;

}  // namespace

ServerGrab::ServerGrab(Display* x) : x_(x) {
    if (depths[x_]++ == 0) XGrabServer(x_);
}

ServerGrab::~ServerGrab() {
    if (--depths[x_] == 0) {
        XUngrabServer(x_);
        XFlush(x_);  // the other clients wait no longer than the grab's work
        depths.erase(x_);
    }
}
