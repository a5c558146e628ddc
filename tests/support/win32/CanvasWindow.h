#pragma once
// The canvas's window in Windows tests: found by its class and title, brought to the front so
// that injected input reaches it, and its message queue emptied between tests.
#include <windows.h>

inline HWND canvasWindow() { return FindWindowA("StimoraWindow", "Stimora Window"); }

inline void focusCanvasWindow() {
    HWND window = canvasWindow();
    SetForegroundWindow(window);
    SetFocus(window);
}

inline void dispatchPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}
