#pragma once

namespace Stimora {

// Windows polls its input: every key or button question first runs one step of the message
// pump, so no listener thread exists and the process stays single-threaded.
class APIHIDProperties {
public:
    // Watches the thread's messages, once: the keyboard snapshot is read again as each message
    // is taken, by the pump or by any other loop of the thread. Throws "API ERROR" when the
    // system refuses the watch.
    static void initialize();
    // Nothing to start or stop: there is no listener.
    static void startListener();
    static void stopListener();

    // Takes at most one message from the thread's queue and handles it (the snapshot follows it
    // as it is taken), reads the keyboard snapshot when none was read since the tables were
    // zeroed, and refreshes the pointer position. A question within freshMilliseconds of one that found the
    // queue empty asks the system nothing. Closing the window or Alt+F4 ends the process here,
    // with exit code 1.
    static void pollMessage();

    // Under Wine every question to the system about the queue, the keyboard or the pointer is a
    // round trip to its server, tens of microseconds and far more on a busy machine, and the
    // variable console alone asks seven a frame: an answer this young is given again instead.
    // No keyboard or mouse reports more often than once a millisecond (USB's fastest polling),
    // so nothing is seen later for it, and nothing waiting in the queue is lost.
    static constexpr double freshMilliseconds = 0.1;
};

}  // namespace Stimora
