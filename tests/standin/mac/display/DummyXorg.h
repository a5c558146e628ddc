#pragma once
// An X server of the test's own whose displays have real modes and rates: Xorg with the dummy
// video driver (Debian's xserver-xorg-video-dummy). Xvfb has one mode at 0 Hz and one output,
// so mode switches, refusals and a second display can be tried only here.
#include <sys/types.h>

#include <functional>
#include <string>

class DummyXorg {
public:
    // Starts the server; running() is false where Xorg, the driver or the right to start
    // them is missing.
    DummyXorg();
    ~DummyXorg();
    DummyXorg(const DummyXorg&) = delete;
    DummyXorg& operator=(const DummyXorg&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }

    // Runs body on a thread of its own with DISPLAY naming this server, so that the stand-in's
    // connection for that thread, and any XObserver made in body, go to it.
    void run(const std::function<void()>& body) const;

private:
    std::string folder_;
    std::string display_;
    pid_t server_ = -1;
};
