#pragma once
#include <windows.h>

namespace Stimora {

// Held while the displays' records (DisplayStates.h) and the changes they describe are made:
// one thread at a time records a change and makes it, so that whoever reads the records under
// the lock finds every change that reached a display in them. The thread that holds it may take
// it again, as it does when a fault inside a change brings that thread to the program's end.
// A limit, where one is given, bounds the wait: the end of the program takes the lock so, and
// a thread stuck inside the system with it cannot keep the program from ending.
class DisplayChangeLock {
public:
    explicit DisplayChangeLock(DWORD limit = INFINITE);
    ~DisplayChangeLock();
    DisplayChangeLock(const DisplayChangeLock&) = delete;
    DisplayChangeLock& operator=(const DisplayChangeLock&) = delete;

private:
    bool held_;  // false when the limit passed first
};

}  // namespace Stimora
