#include "APIHIDProperties.h"

#include <windows.h>

#include "APIKeyboardProperties.h"
#include "APIMouseProperties.h"
#include "Clock.h"
#include "DisplayStates.h"
#include "core/ApplicationInterfaces/Exception.h"
#include "core/devices/Keyboard.h"
#include "core/devices/Mouse.h"

namespace Stimora {

namespace {

bool queueFoundEmpty = false;
Clock queueEmptyAt;
HHOOK messageWatch = nullptr;

// Every message the thread takes from its queue passes here, whichever loop takes it: the pump,
// the one a canvas drops as it opens, a message box's own. The thread's keyboard state changes
// only as messages are taken, so the snapshot is read again at each one, and a key pushed and let
// go while another loop ran leaves its push and release in the tables all the same.
LRESULT CALLBACK messageTaken(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) Keyboard::update();
    return CallNextHookEx(nullptr, code, removal, message);
}

void buttonDown(const Mouse::Button& button) {
    APIMouseProperties::buttonstate[Mouse::pressed * 3 + button.number] = 1;
    APIMouseProperties::buttonstate[Mouse::pushed * 3 + button.number] = 1;
}

void buttonUp(const Mouse::Button& button) {
    APIMouseProperties::buttonstate[Mouse::released * 3 + button.number] = 1;
    APIMouseProperties::buttonstate[Mouse::pressed * 3 + button.number] = 0;
}

void handle(MSG& message) {
    switch (message.message) {
    case WM_DESTROY:
    case WM_CLOSE:
    case WM_QUIT:
        // At once, without destructors: the window is going or gone, and nothing may draw again.
        // Ending the process outright rather than through ExitProcess also skips the libraries'
        // exit work, which may wait for a driver's threads: a busy machine cannot hold up the end.
        // The displays get their ramps and modes back first: a calibration left on the monitor
        // would falsify whatever is shown or measured on it after the program.
        DisplayStates::restoreAtEnd();
        TerminateProcess(GetCurrentProcess(), 1);
        ExitProcess(1);  // reached only if the system refused to end the process outright
    case WM_SYSKEYDOWN:
        if (message.wParam == VK_F4) PostQuitMessage(0);
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Keys are read from the keyboard snapshot; translating them would only queue
        // character messages that nobody takes.
        break;
    case WM_LBUTTONDOWN: buttonDown(Mouse::left); break;
    case WM_LBUTTONUP: buttonUp(Mouse::left); break;
    case WM_RBUTTONDOWN: buttonDown(Mouse::right); break;
    case WM_RBUTTONUP: buttonUp(Mouse::right); break;
    case WM_MBUTTONDOWN: buttonDown(Mouse::middle); break;
    case WM_MBUTTONUP: buttonUp(Mouse::middle); break;
    default:
        // WM_PAINT among them: a paint message left undispatched would come back forever.
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

void APIHIDProperties::initialize() {
    if (messageWatch) return;
    messageWatch = SetWindowsHookExA(WH_GETMESSAGE, messageTaken, nullptr, GetCurrentThreadId());
    if (!messageWatch) {
        throw Exception(typeid(APIHIDProperties), "API ERROR", "Failed to watch the keyboard.");
    }
}
void APIHIDProperties::startListener() {}
void APIHIDProperties::stopListener() {}

void APIHIDProperties::pollMessage() {
    Clock now;
    if (queueFoundEmpty && (now - queueEmptyAt).at_msec() < freshMilliseconds) return;
    MSG message;
    queueFoundEmpty = !PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
    if (queueFoundEmpty) {
        queueEmptyAt = now;
    } else {
        handle(message);
    }
    // A message taken has been read into the snapshot as it was taken; the first question after
    // the tables were zeroed reads the state it finds.
    if (!APIKeyboardProperties::snapshotTaken()) Keyboard::update();
    Mouse::update();
}

}  // namespace Stimora
