#include "DisplaysAtEnd.h"

#include <windows.h>

#include <atomic>

#include "DisplayChangeLock.h"

namespace Stimora {
namespace DisplaysAtEnd {

namespace {

const DWORD endWaitLimit = 10000;

// The thread that gives the displays back, once the end has begun; 0 until then.
std::atomic<DWORD> givingThread{0};

// Set once the displays are back, for the threads that wait for it.
HANDLE givenBack() {
    static const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    return event;
}

}  // namespace

bool begun() { return givingThread != 0; }

// Once the first thread here holds the end, the records change no more, and giveBack reads them
// without the lock: the other threads may go on, and those that handle the displays' system
// messages must, for a mode to switch back.
void giveBackOnce(void (*giveBack)()) {
    const DWORD self = GetCurrentThreadId();
    const HANDLE back = givenBack();
    bool first;
    {
        DisplayChangeLock changeUnderWay(endWaitLimit);
        DWORD none = 0;
        first = givingThread.compare_exchange_strong(none, self);
    }
    if (first) {
        giveBack();
        SetEvent(back);
    } else if (givingThread != self) {
        WaitForSingleObject(back, endWaitLimit);
    }
}

}  // namespace DisplaysAtEnd
}  // namespace Stimora
