/* A library whose detach never returns when the process ends through ExitProcess, as a driver's
 * would that waits there for threads which get no time. The exit probe loads it to show that
 * the message pump's end of the program does not wait for the libraries. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID processEnding) {
    (void)instance;
    if (reason == DLL_PROCESS_DETACH && processEnding) Sleep(INFINITE);
    return TRUE;
}
