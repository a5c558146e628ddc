#pragma once
// The run of the method of constant stimuli that each of two programs makes at the same moment
// (support/SecondProgram.h): the same rows in both, in the order that one seed gives, and a
// comment that tells the runs apart. Each run makes its result file as it starts and closes it
// at its end.
#include <functional>
#include <string>

#include "stimora.h"

class RacingRun : public Stimora::ExperimentalMethods::Constant {
public:
    int contrast = 0;
    int response = 0;

    explicit RacingRun(const std::string& which) {
        Stimora::randomize(20091);
        comment = which;
    }
    void declareVariables() override {
        independents.append(contrast).label("Contrast").level(10).level(20).level(30).level(40);
        dependents.append(response).label("Response");
        repeats = 5;
    }
    void trial() override { response = contrast * 3 + currentTrial; }
    void waitForStart() override {}

    // A run that keeps its results under the name, made ready to run: it answers "saved" or the
    // framework's error.
    static std::function<std::string()> saving(const std::string& which, const std::string& name) {
        return [which, name]() -> std::string {
            try {
                RacingRun run(which);
                run.resultFile = name;
                run.run();
                return "saved";
            } catch (const Stimora::Exception& error) {
                return error.message;
            }
        };
    }
};
