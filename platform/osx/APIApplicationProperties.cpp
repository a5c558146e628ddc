/*
 * Maps the framework's five priority levels to Carbon thread states, raises the main task's
 * scheduling weight when the static startup record is built, and writes text as a length-prefixed
 * byte string.
 */
#include <Carbon/Carbon.h>

#include <algorithm>
#include <cstring>

#include "APIApplicationProperties.h"

namespace Stimora {

APIApplicationProperties APIApplicationProperties::startupinfo;

namespace {

const int threadStates[5] = {
    kRunningThreadState,  // 0
    kRunningThreadState,  // 1
    kRunningThreadState,  // 2
    kReadyThreadState,    // 3
    kReadyThreadState,    // 4: the lowest level, as 3; stopping the calling thread would halt it
};

const MPTaskWeight mainTaskWeight = 10000;

}  // namespace

APIApplicationProperties::APIApplicationProperties() {
    std::copy(threadStates, threadStates + 5, priorityTable);
    MPSetTaskWeight(MPCurrentTaskID(), mainTaskWeight);
}

void APIApplicationProperties::setThreadPriority(int level) {
    // Casting to unsigned also catches negatives, so any level outside 0–4 is ignored.
    if (static_cast<unsigned>(level) >= 5) return;
    SetThreadState(kCurrentThreadID, static_cast<ThreadState>(priorityTable[level]), kNoThreadID);
}

void stringToPascalString255(std::string text, unsigned char* out) {
    // E.g. 300 characters give 254, so the length byte and the text fill exactly 255 bytes.
    size_t length = std::min<size_t>(text.size(), 254);
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, text.data(), length);
}

}  // namespace Stimora
