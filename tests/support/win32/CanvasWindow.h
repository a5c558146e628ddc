#pragma once
// The canvas's window in Windows tests: found by its class and title, brought to the front so
// that injected input reaches it, its message queue emptied between tests, and keys sent to it
// as a user's would be.
#include <windows.h>

inline HWND canvasWindow() { return FindWindowA("StimoraWindow", "Stimora Window"); }

inline void focusCanvasWindow() {
    HWND window = canvasWindow();
    SetForegroundWindow(window);
    SetFocus(window);
}

// A key press or release, with its scan code, through the system's input queue.
inline void sendKey(WORD virtualKey, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// A mouse button going down or up (MOUSEEVENTF_LEFTDOWN, …) through the system's input queue,
// at the cursor.
inline void sendButton(DWORD flags) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

inline void dispatchPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}
