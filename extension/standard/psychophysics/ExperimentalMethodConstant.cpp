#include "extension/standard/psychophysics/ExperimentalMethodConstant.h"

#include <typeinfo>
#include <utility>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/ApplicationInterfaces/File.h"
#include "core/devices/Display.h"
#include "core/devices/Keyboard.h"
#include "core/math/Random.h"
#include "core/math/WholeNumbers.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

void setColumns(Variables& variables, int cells) {
    for (int i = 0; i < variables.size(); ++i) variables[i].setColumn(cells);
}

}  // namespace

Constant::Constant() : numberOfTrials(0), currentTrial(0) {}

Constant::~Constant() {}

void Constant::initialize() {
    declareVariables();
    if (independents.size() == 0) {
        throw Exception(typeid(*this), "VARIABLE REQUIRED", "No independent variable was set.");
    }
    // Fewer presentations than one would leave no trial to run or record.
    if (repeats < 1) {
        throw Exception(typeid(*this), "VARIABLE REQUIRED", "The number of repeats must be 1 or more.");
    }
    const int trials = countTrials();
    setAsideConstants();
    setColumns(independents, trials);
    if (dependents.size() == 0) {
        throw Exception(typeid(*this), "VARIABLE REQUIRED", "No dependent variable was set.");
    }
    setColumns(dependents, trials);
    shuffleOrder(trials);
    // Made before the start screen, so that a name that cannot be written is known before a
    // subject's time is spent; each run makes a file of its own.
    results_.reset();
    results();
    waitForStart();
}

// The repeats times the levels of every variable with two or more, counted before anything is
// moved or sized: a count beyond int is refused by the framework's rule for counts.
int Constant::countTrials() const {
    double trials = repeats;
    for (int i = 0; i < independents.size(); ++i) {
        const int levels = independents[i].getNumberOfLevels();
        if (levels >= 2) trials *= levels;
    }
    return elementCount(trials);
}

// A variable with fewer than two levels takes its only level, when it has one, and is kept
// apart as a constant: written once at the top of the result file instead of in a column.
void Constant::setAsideConstants() {
    for (int i = 0; i < independents.size();) {
        Variable& variable = independents[i];
        const int levels = variable.getNumberOfLevels();
        if (levels >= 2) {
            ++i;
            continue;
        }
        if (levels == 1) variable.setByLevel(0);
        constants.insert(std::make_pair(variable.labelText, &variable));
        setAside_.emplace_back(independents.release(i));
    }
}

// Each k swaps with a position drawn from 0 to k, so that every order is equally likely.
void Constant::shuffleOrder(int trials) {
    order.clear();
    for (int condition = 0; condition < trials; ++condition) order.push_back(condition);
    for (int k = 1; k < trials; ++k) {
        const int j = random(k + 1) % (k + 1);
        if (j != k) std::swap(order[k], order[j]);
    }
}

void Constant::waitForStart() {
    Display::clear(Display::BACK);
    const Point center = Display::getCenter();
    Display::msg("Push space bar to start.", center.x * 0.5 - 30, center.y * 0.5 - 3, Color::white, 0, -1.0);
    Display::flip(1);
    while (!Keyboard::spc.pushed()) {
    }
    Display::clear(Display::BACK);
    Display::flip(1);
}

void Constant::execute() {
    numberOfTrials = static_cast<int>(order.size());
    for (int i = 0; i < numberOfTrials; ++i) {
        currentTrial = i + 1;
        setConditionOfTrial(i);
        trial();
        for (int d = 0; d < dependents.size(); ++d) dependents[d].setColumnCellByCurrentValue(i);
        results().writeRow(i);
    }
}

// The condition number is read in mixed radix, the first variable's levels counting fastest;
// what lies above all the levels is the repetition, which changes nothing.
void Constant::setConditionOfTrial(int trial) {
    const int condition = order[trial];
    int radix = 1;
    for (int i = 0; i < independents.size(); ++i) {
        Variable& variable = independents[i];
        const int levels = variable.getNumberOfLevels();
        const int level = (condition / radix) % levels;
        variable.setByLevel(level);
        variable.setColumnCellByLevel(trial, level);
        radix *= levels;
    }
}

// The file is closed here rather than in saveResults, which a lab's code may call, or replace,
// before the last trial.
void Constant::terminate() {
    saveResults();
    results().close();
    finalize();
}

void Constant::saveResults() { results().save(); }

// Made by initialize; a program that has initialize do its own work gets the file at the first
// line it takes.
ExperimentalMethodResultFile& Constant::results() {
    if (!results_) results_.reset(new ExperimentalMethodResultFile(File::decodePath(resultFile), *this));
    return *results_;
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
