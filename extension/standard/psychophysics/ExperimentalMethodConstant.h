#pragma once
#include <memory>
#include <vector>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "extension/standard/psychophysics/ExperimentalMethod.h"
#include "extension/standard/psychophysics/ExperimentalMethodResultFile.h"

namespace Stimora {
namespace ExperimentalMethods {

// The method of constant stimuli: every combination of the levels of the independent
// variables is presented `repeats` times in a shuffled order, and the dependent variables are
// recorded after each trial. The tab-separated result file is made before the first trial, so
// that a name that cannot be written is known before a subject's time is spent, and takes each
// trial's line as the trial ends.
class Constant : public ExperimentalMethod {
public:
    int numberOfTrials;
    int currentTrial;        // counted from 1
    std::vector<int> order;  // element i: the condition number of trial i

    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::Constant")
    Constant();
    ~Constant() override;

    void initialize() override;
    void execute() override;
    void terminate() override;
    // Puts every trial's line written so far on the disk and leaves the file open for the trials
    // to come, so that a lab's code may call it at any moment, at a break "to be safe": only the
    // method's end closes the file.
    void saveResults() override;
    // Shows "Push space bar to start." and waits, without limit, for the space bar.
    void waitForStart() override;

private:
    int countTrials() const;
    void setAsideConstants();
    void shuffleOrder(int trials);
    void setConditionOfTrial(int trial);
    ExperimentalMethodResultFile& results();

    // The independent variables that became constants: off the list that owned them, and not
    // owned by the map of constants.
    std::vector<std::unique_ptr<Variable>> setAside_;
    std::unique_ptr<ExperimentalMethodResultFile> results_;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
