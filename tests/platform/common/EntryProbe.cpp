// A program for the entry tests: its stimora_main does what its first argument says, so that
// a test can watch how the platform entry reports each kind of failure.
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include "stimora.h"

#ifdef _WIN32
#include "APIApplicationProperties.h"
static std::string firstArgument() {
    return Stimora::APIApplicationProperties::startupinfo.commandLine;
}
#else
static std::string firstArgument() {
    return Stimora::AppInfo::argc > 1 ? Stimora::AppInfo::argv[1] : "";
}
#endif

struct Probe {};

// Says so on standard output when the stack unwinds through it, before the entry reports.
struct Unwinding {
    ~Unwinding() {
        std::printf("unwound\n");
        std::fflush(stdout);
    }
};

void stimora_main() {
    using Stimora::Exception;
    using Stimora::File;
    const std::string what = firstArgument();
    if (what == "value") throw Exception(typeid(Probe), "PROBE ERROR", "thrown by value");
    if (what == "pointer") throw new Exception(typeid(Probe), "PROBE ERROR", "thrown by value");
    if (what == "std") throw std::runtime_error("standard failure");
    if (what == "text") throw "plain text";
    if (what == "long") throw Exception(std::string(300, 'x'));
    if (what == "canvas") {
        Unwinding unwinding;
        Stimora::Canvas canvas(64, 48, 0, Stimora::Display::primary);
        canvas.set(64, 48, 0, Stimora::Display::primary);  // already set: Canvas::Error
    }
    if (what == "after-canvas") {  // as a result file that cannot be written at the end of a session
        { Stimora::Canvas canvas(64, 48, 0, Stimora::Display::primary); }
        throw Exception(typeid(Probe), "FILE ACCESS ERROR", "thrown after the canvas closed");
    }
    if (what == "interval") {
        Unwinding unwinding;
        Stimora::Interval unbounded;
        unbounded.int_floor();  // no whole number below an unbounded side: Interval::TYPES
    }
    if (what == "number") throw 42;
    if (what == "paths") {
        for (const File::PATH_ID_STRING& macro : File::STANDARD_PATH) {
            std::printf("%s=%s\n", macro.id.c_str(), macro.path.c_str());
        }
        return;
    }
    std::printf("nothing thrown\n");
}
