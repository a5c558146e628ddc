#include "X11ErrorTrap.h"

namespace {

// The handler is process-wide, so one trap at a time.
std::mutex trapLock;
Display* trappedDisplay = nullptr;
int trappedError = 0;
XErrorHandler handlerBeforeTrap = nullptr;

int recordError(Display* x, XErrorEvent* error) {
    if (x != trappedDisplay) return handlerBeforeTrap ? handlerBeforeTrap(x, error) : 0;
    if (trappedError == 0) trappedError = error->error_code;
    return 0;
}

}  // namespace

X11ErrorTrap::X11ErrorTrap(Display* x) : lock_(trapLock), x_(x) {
    XSync(x_, False);  // errors of earlier requests are not this trap's
    trappedDisplay = x_;
    trappedError = 0;
    previous_ = XSetErrorHandler(recordError);
    handlerBeforeTrap = previous_;
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(x_, False);
    XSetErrorHandler(previous_);
    trappedDisplay = nullptr;
}

int X11ErrorTrap::firstError() {
    XSync(x_, False);
    return trappedError;
}
