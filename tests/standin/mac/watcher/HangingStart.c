// A library that hangs every process it is loaded into as the process starts, as a library on a
// file server that no longer answers does: preloaded into a stand-in program's display watcher
// alone, it keeps the watcher from ever giving its word.
#include <unistd.h>

__attribute__((constructor)) static void hang(void) {
    for (;;) pause();
}
