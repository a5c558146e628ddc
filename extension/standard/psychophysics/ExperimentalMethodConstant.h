#pragma once
#include <memory>
#include <vector>

#include "extension/standard/psychophysics/ExperimentalMethod.h"

namespace Stimora {
namespace ExperimentalMethods {

// The method of constant stimuli: every combination of the levels of the independent
// variables is presented `repeats` times in a shuffled order, the dependent variables are
// recorded after each trial, and the tab-separated result file is written at the end.
class Constant : public ExperimentalMethod {
public:
    int numberOfTrials;
    int currentTrial;        // counted from 1
    std::vector<int> order;  // element i: the condition number of trial i

    Constant();
    ~Constant() override;

    void initialize() override;
    void execute() override;
    void terminate() override;
    void saveResults() override;
    // Shows "Push space bar to start." and waits, without limit, for the space bar.
    void waitForStart() override;

private:
    int countTrials() const;
    void setAsideConstants();
    void shuffleOrder(int trials);
    void setConditionOfTrial(int trial);

    // The independent variables that became constants: off the list that owned them, and not
    // owned by the map of constants.
    std::vector<std::unique_ptr<Variable>> setAside_;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
