#pragma once
#include <vector>

#include "extension/standard/psychophysics/ExperimentalMethod.h"
#include "extension/standard/psychophysics/VariableConsole.h"

namespace Stimora {

class Canvas;

namespace ExperimentalMethods {

// Runs the trial once with the variable console over the independent variables, so that a
// viewer can adjust them while the trial's own loop of frames runs. Nothing is saved.
class Demo : public ExperimentalMethod {
public:
    VariableConsole console;

    Demo();
    ~Demo() override;

    void initialize() override;
    void execute() override;
    void terminate() override;
    void saveResults() override;

private:
    // The canvases the console was put on, so that none of them draws it after it is gone.
    std::vector<Canvas*> consoleCanvases_;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
