#pragma once
#include <cstdint>

namespace Stimora {

// The Mac samples its input in a listener task: a Multiprocessing task of the lowest weight that
// refreshes the key, button and position tables about every 100 microseconds, while the main
// thread's questions only read them.
class APIHIDProperties {
public:
    static void initialize();
    // Starts the task and returns after its first pass; refused ("API ERROR") when the task
    // cannot be made.
    static void startListener();
    // Asks the task to end after its current pass and returns once it has.
    static void stopListener();

    // The task's body: refresh, wait 100 µs, until asked to stop. The type is the Mac's TaskProc.
    static int32_t lisnerProcedure(void* parameter);

    static void* inputListnerTask;  // MPTaskID
};

}  // namespace Stimora
