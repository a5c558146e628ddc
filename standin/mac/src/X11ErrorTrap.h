#pragma once
// Xlib's default error handler ends the process. Requests that the server may refuse (a mode,
// a gamma ramp, a swap interval) run inside a trap, which records the first error on its
// connection instead; errors on other connections go to the handler that was there before.
#include <X11/Xlib.h>

#include <mutex>

class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* x);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the server to handle every request made so far; the first error code, or 0.
    int firstError();

private:
    std::unique_lock<std::mutex> lock_;
    Display* x_;
    XErrorHandler previous_;
};
