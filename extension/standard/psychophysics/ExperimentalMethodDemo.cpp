#include "extension/standard/psychophysics/ExperimentalMethodDemo.h"

#include "core/graphic/Canvas.h"

namespace Stimora {
namespace ExperimentalMethods {

Demo::Demo() : console(independents) {}

Demo::~Demo() { consolePlacement_.takeOff(console); }

// The variables start at their only level or at the middle one, the upper of the two middle
// levels when their number is even.
void Demo::initialize() {
    declareVariables();
    for (int i = 0; i < independents.size(); ++i) {
        Variable& variable = independents[i];
        const int levels = variable.getNumberOfLevels();
        if (levels > 0) variable.setByLevel(levels / 2);
    }
    if (!Drawable::primeIsCanvas()) return;
    consolePlacement_.putOn(*dynamic_cast<Canvas*>(Drawable::prime), console);
}

void Demo::execute() { trial(); }

void Demo::terminate() {
    saveResults();
    finalize();
}

void Demo::saveResults() {}

}  // namespace ExperimentalMethods
}  // namespace Stimora
