#pragma once

namespace Stimora {

// Windows polls its input: every key or button question first runs one step of the message
// pump, so no listener thread exists and the process stays single-threaded.
class APIHIDProperties {
public:
    // Nothing to set up, start or stop: there is no listener.
    static void initialize();
    static void startListener();
    static void stopListener();

    // Takes at most one message from the thread's queue and handles it, then refreshes the
    // keyboard snapshot and the pointer position. Closing the window or Alt+F4 ends the process
    // here, with exit code 1.
    static void pollMessage();
};

}  // namespace Stimora
