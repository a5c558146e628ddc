#pragma once
// The X server grabbed by one connection for as long as the object lives, so that what is read
// and then changed under it is what other clients see changed at once. X counts no grabs (the
// first ungrab ends them all), so grabs made inside one another on a connection let the server go
// with the outermost: a display given back is looked at and changed under one grab, the mode
// switch inside it grabbing the server too.
#include <X11/Xlib.h>

class ServerGrab {
public:
    explicit ServerGrab(Display* x);
    ~ServerGrab();
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* x_;
};
