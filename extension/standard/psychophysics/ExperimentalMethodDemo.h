#pragma once
#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "extension/standard/psychophysics/ConsolePlacement.h"
#include "extension/standard/psychophysics/ExperimentalMethod.h"
#include "extension/standard/psychophysics/VariableConsole.h"

namespace Stimora {
namespace ExperimentalMethods {

// Runs the trial once with the variable console over the independent variables, so that a
// viewer can adjust them while the trial's own loop of frames runs. Nothing is saved.
class Demo : public ExperimentalMethod {
public:
    VariableConsole console;

    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::Demo")
    Demo();
    ~Demo() override;

    void initialize() override;
    void execute() override;
    void terminate() override;
    void saveResults() override;

private:
    ConsolePlacement consolePlacement_;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
