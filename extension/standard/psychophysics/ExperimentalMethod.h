#pragma once
#include <map>
#include <string>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "extension/standard/psychophysics/Variables.h"

namespace Stimora {
namespace ExperimentalMethods {

// The skeleton of an experiment: a user class declares the variables and writes one trial,
// and run() does the rest. The methods derived from it decide how trials are ordered and
// where the results go.
class ExperimentalMethod {
public:
    // In label order; a label given twice keeps both constants. The map deletes nothing.
    std::multimap<std::string, Variable*> constants;
    Variables independents;
    Variables dependents;  // recorded after each trial
    std::string name;
    std::string resultFile;  // a file name with path macros and tokens
    std::string comment;     // the result file's second line
    int repeats;             // presentations of each combination of levels

    STIMORA_WINDOWS_ONLY_METHODS("Stimora::ExperimentalMethods::ExperimentalMethod")
    ExperimentalMethod();
    ExperimentalMethod(const ExperimentalMethod&) = delete;
    ExperimentalMethod& operator=(const ExperimentalMethod&) = delete;

    // Fills independents, dependents and repeats.
    virtual void declareVariables() = 0;
    virtual void initialize() = 0;
    virtual void trial() = 0;
    virtual void execute() = 0;
    virtual void finalize();
    virtual void terminate() = 0;
    virtual void saveResults() = 0;
    virtual void waitForStart();
    // Names the experiment after its class, for the result file and the "%EXPNAME_" token.
    virtual void setExpname();
    virtual ~ExperimentalMethod();
    virtual void run();
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
