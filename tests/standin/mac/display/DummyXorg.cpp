/*
 * Starts a private Xorg with the dummy driver for a test and stops it again. The constructor
 * writes a configuration into a fresh temporary folder, forks and execs the server with -displayfd
 * set to a pipe, and waits for the display number the server writes there. The destructor stops
 * the server and removes the folder. Each failing step returns early and leaves display_ empty,
 * and run() points DISPLAY at the server only for the length of one call.
 */
#include "DummyXorg.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

// Both must exist before anything is started; without either, the constructor returns with nothing
// running.
const char* const xorg = "/usr/bin/Xorg";
const char* const dummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// One output in 1024 x 768 at 60 Hz to begin with; the VESA modes and these modelines are
// offered beside it, among them 1024 x 768 at 75 Hz.
const char* const configuration = R"(Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 256000
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1024x768_60" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
    Modeline "1024x768_75" 78.75 1024 1040 1136 1312 768 769 772 800 +hsync +vsync
    Modeline "800x600_60" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768_60" "1024x768_75" "800x600_60"
        Virtual 2048 1536
    EndSubSection
EndSection
)";

bool exists(const char* path) {
    struct stat status;
    return stat(path, &status) == 0;
}

// The display number the server writes once it accepts clients, or empty after 20 s.
std::string readDisplayNumber(int fd) {
    std::string number;
    struct pollfd wait = {fd, POLLIN, 0};
    char c;
    while (poll(&wait, 1, 20000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

DummyXorg::DummyXorg() {
    if (!exists(xorg) || !exists(dummyDriver)) return;
    char folder[] = "/tmp/stimora-dummy-xorg-XXXXXX";
    // mkdtemp replaces the trailing Xs in place, so folder holds the real name afterwards.
    if (!mkdtemp(folder)) return;
    folder_ = folder;
    std::ofstream(folder_ + "/xorg.conf") << configuration;

    int displayPipe[2];
    if (pipe(displayPipe) != 0) return;
    // The write end's descriptor number goes to -displayfd as text, and Xorg writes the display
    // number to it once it accepts clients.
    std::string config = folder_ + "/xorg.conf", log = folder_ + "/xorg.log", fd = std::to_string(displayPipe[1]);
    server_ = fork();
    if (server_ == 0) {
        // The child keeps only the write end open.
        close(displayPipe[0]);
        int quiet = open("/dev/null", O_WRONLY);
        // The server's output goes to /dev/null, while its log goes to the folder's file.
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(xorg, xorg, "-config", config.c_str(), "-logfile", log.c_str(), "-displayfd", fd.c_str(),
              "-noreset", "-nolisten", "tcp", "-sharevts", "-novtswitch", "+extension", "GLX", "+extension",
              "RANDR", static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit does not run the exit handlers or flush the streams
        // the child copied.
        _exit(127);
    }
    // The parent must close its write end, or a server that died before writing would never give
    // end of file.
    close(displayPipe[1]);
    // When fork has failed, server_ is -1 and nothing is read.
    std::string number = server_ > 0 ? readDisplayNumber(displayPipe[0]) : "";
    close(displayPipe[0]);
    if (!number.empty()) display_ = ":" + number;
}

DummyXorg::~DummyXorg() {
    // Only a server that was forked is stopped, and waitpid reaps it.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    if (!folder_.empty()) {
        // The files go one by one, because rmdir removes only an empty folder.
        std::remove((folder_ + "/xorg.conf").c_str());
        std::remove((folder_ + "/xorg.log").c_str());
        rmdir(folder_.c_str());
    }
}

void DummyXorg::run(const std::function<void()>& body) const {
    const char* before = std::getenv("DISPLAY");
    // The earlier value is copied before setenv, which may overwrite the storage getenv pointed
    // to.
    std::string earlier = before ? before : "";
    setenv("DISPLAY", display_.c_str(), 1);
    // A new thread, joined at once, so body runs with DISPLAY set and any per-thread state it
    // creates belongs to that thread alone.
    std::thread(body).join();
    if (before) {
        setenv("DISPLAY", earlier.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}
