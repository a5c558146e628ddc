// A program for the display tests: it opens a full-screen canvas in 800 x 600 with a gamma of
// 2.2 loaded into the display's ramp, says "drawing" once its first frame is shown, and flips
// frame after frame. Before the other arguments, "size WIDTHxHEIGHT" opens the canvas in another
// size and "gamma VALUE" loads another gamma. The first argument after them says what then:
// - "changed": it flips until the canvas ends with an error, which it prints ("ended: " and the
//   error's text) once the canvas is gone;
// - "depth" (Windows): as "changed", once it has itself switched the display to 16 bits in the
//   canvas's size, by a call of its own to the system;
// - "paused FILE": after a few frames it says "paused" and stops flipping until FILE exists, then
//   flips 30 frames more and says "flipped on", or how the canvas ended;
// - "forever": it flips until it is killed;
// - ends with the canvas open, once FILE exists: "exit FILE" calls std::exit(2), "abort FILE"
//   aborts, "crash FILE" writes through a null pointer, and "leak FILE" returns with the canvas
//   never deleted.
// It gives up with status 9 after 30 seconds.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "stimora.h"

#ifdef _WIN32
#include <windows.h>

#include "APIApplicationProperties.h"
static std::vector<std::string> arguments() {
    std::istringstream line(Stimora::APIApplicationProperties::startupinfo.commandLine);
    std::vector<std::string> words;
    for (std::string word; line >> word;) words.push_back(word);
    return words;
}
#else
static std::vector<std::string> arguments() {
    return std::vector<std::string>(Stimora::AppInfo::argv + 1, Stimora::AppInfo::argv + Stimora::AppInfo::argc);
}
#endif

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point start = Clock::now();

void say(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

void flipOnce(Stimora::Canvas& canvas) {
    if (Clock::now() - start > std::chrono::seconds(30)) std::_Exit(9);
    canvas.clear(Stimora::Color::black, Stimora::Canvas::BACK);
    canvas.flip();
}

bool exists(const std::string& path) {
    struct stat file;
    return stat(path.c_str(), &file) == 0;
}

void waitFor(const std::string& path) {
    while (!exists(path)) {
        if (Clock::now() - start > std::chrono::seconds(30)) std::_Exit(9);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Returns where the program is to return with its canvas never deleted.
bool run(Stimora::Canvas& canvas, const std::vector<std::string>& how) {
    const std::string what = how.empty() ? "" : how[0];
    const std::string file = how.size() > 1 ? how[1] : "";
    if (what == "paused") {
        for (int i = 0; i < 10; ++i) flipOnce(canvas);
        say("paused");
        waitFor(file);
        for (int i = 0; i < 30; ++i) flipOnce(canvas);
        say("flipped on");
        return false;
    }
#ifdef _WIN32
    if (what == "depth") {
        DEVMODEA mode = {};
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = 800;
        mode.dmPelsHeight = 600;
        mode.dmBitsPerPel = 16;
        mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
        ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
    }
#endif
    if (what == "exit" || what == "abort" || what == "crash" || what == "leak") {
        waitFor(file);
        if (what == "exit") std::exit(2);
        if (what == "abort") std::abort();
        if (what == "crash") *static_cast<volatile int*>(nullptr) = 1;
        return true;
    }
    for (;;) flipOnce(canvas);
}

}  // namespace

void stimora_main() {
    using namespace Stimora;
    std::vector<std::string> how = arguments();
    int width = 800, height = 600;
    double gamma = 2.2;
    while (how.size() > 1 && (how[0] == "size" || how[0] == "gamma")) {
        if (how[0] == "size") {
            std::sscanf(how[1].c_str(), "%dx%d", &width, &height);
        } else {
            gamma = std::atof(how[1].c_str());
        }
        how.erase(how.begin(), how.begin() + 2);
    }
    try {
        auto canvas = std::make_unique<Canvas>(width, height, 32, 60.0, Display::primary);
        Color::setGammaValue(gamma, gamma, gamma, Color::GAMMA_VALUE);
        flipOnce(*canvas);
        say("drawing");
        if (run(*canvas, how)) canvas.release();
    } catch (const Exception& error) {
        say("ended: " + error.to_s());
    }
}
