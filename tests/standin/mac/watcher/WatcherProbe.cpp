// A stand-in program for the display watcher's tests: it connects to the X server in DISPLAY,
// says "connected" and waits until FOLDER/go exists; then it loads a gamma of 2.0 into the main
// display's ramp, the linear ramp the display had, and a gamma of 2.2, says "changed" and
// returns once FOLDER/end exists, leaving the 2.2 ramp for its watcher to give back. Its first argument says what more it does:
// - "plain": nothing more;
// - "cleared": it clears its whole environment before the first ramp;
// - "children": after the ramps it forks a helper that ends at once, and waits for every child
//   it has before it says "changed";
// - "preloaded LIBRARY": it preloads the library into any program it starts, from the first
//   ramp on.
// It gives up with status 9 after 30 seconds.
#include <CoreGraphics/CGDirectDisplay.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point start = Clock::now();

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void waitFor(const std::string& path) {
    struct stat file;
    while (stat(path.c_str(), &file) != 0) {
        if (Clock::now() - start > std::chrono::seconds(30)) std::_Exit(9);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool loadGamma(float gamma) {
    return CGSetDisplayTransferByFormula(CGMainDisplayID(), 0, 1, gamma, 0, 1, gamma, 0, 1, gamma) == kCGErrorSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string how = argv[1], folder = argv[2];
    if (CGMainDisplayID() == 0) return 3;
    say("connected");
    waitFor(folder + "/go");
    if (how == "cleared") clearenv();
    if (how == "preloaded" && argc > 3) setenv("LD_PRELOAD", argv[3], 1);
    if (!loadGamma(2.0f) || !loadGamma(1.0f) || !loadGamma(2.2f)) return 4;
    if (how == "children") {
        if (fork() == 0) _exit(0);
        while (wait(nullptr) > 0) {
        }
    }
    say("changed");
    waitFor(folder + "/end");
    return 0;
}
