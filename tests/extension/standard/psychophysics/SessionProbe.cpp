// A session of the method of constant stimuli as a lab runs one, for the tests of its ends: the
// demonstration's canvas, the space bar to start, and in each trial a bar of the trial's contrast
// and an answer with the left or right arrow. Its argument says how trial 4 ends: "throw" throws
// the framework's error, "crash" writes through a null pointer, "abort" aborts; without one, every
// trial waits for its answer, until the session ends or the window is closed from outside. As
// each trial ends it prints the line the result file is to hold for it, and when it waits for an
// answer, "waiting N".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "stimora.h"

#ifdef _WIN32
#include "APIApplicationProperties.h"
static std::string firstArgument() { return Stimora::APIApplicationProperties::startupinfo.commandLine; }
#else
static std::string firstArgument() { return Stimora::AppInfo::argc > 1 ? Stimora::AppInfo::argv[1] : ""; }
#endif

using namespace Stimora;

// Named with ten letters or more, so that the native type name keeps it whole.
class LabSession : public ExperimentalMethods::Constant {
public:
    std::string ending;
    int contrast = 0;
    int eye = 0;
    int answer = 0;

    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20).level(30);
        independents.append(eye).label("Eye").level(1);
        dependents.append(answer).label("Answer");
        repeats = 2;
        comment = "probe";
    }

    void trial() override {
        if (currentTrial == 4) {
            if (ending == "throw") throw Exception(typeid(*this), "PROBE ERROR", "thrown in trial 4");
            if (ending == "crash") *static_cast<volatile int*>(nullptr) = 1;
            if (ending == "abort") std::abort();
        }
        std::printf("waiting %d\n", currentTrial);
        std::fflush(stdout);
        for (;;) {
            Display::clear(Display::BACK);
            Display::rect(Stimora::Rectangle(500, 300, 520, 460), Color(contrast / 100.0));
            Display::flip(1);
            if (Keyboard::right.pushed()) {
                answer = 1;
                break;
            }
            if (Keyboard::left.pushed()) {
                answer = 0;
                break;
            }
        }
        std::printf("%d\t%d\t%d\t\n", currentTrial, contrast, answer);
        std::fflush(stdout);
    }
};

void stimora_main() {
    Canvas canvas(1024, 768, 32, 60.0, Display::primary);
    LabSession session;
    session.ending = firstArgument();
    session.run();
}
