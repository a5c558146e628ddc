/* Holds a Wine prefix's desktop for as long as the session that started it runs (see
 * serve_wine_prefix in session.sh). Asking for the desktop window makes this thread a user of
 * the desktop and starts the desktop's process if it is not there, with this program's output;
 * "ready" follows once the desktop window exists. The session ends it with the Wine server. */
#include <stdio.h>
#include <windows.h>

int main(void) {
    if (!GetDesktopWindow()) {
        fputs("wine-desktop-user: no desktop window\n", stderr);
        return 1;
    }
    puts("ready");
    fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
