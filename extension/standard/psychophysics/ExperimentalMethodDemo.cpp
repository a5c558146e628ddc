#include "extension/standard/psychophysics/ExperimentalMethodDemo.h"

#include <algorithm>

#include "core/graphic/Canvas.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

void takeOff(Canvas& canvas, const Figure* figure) {
    std::vector<Figure*>& list = canvas.billboardList;
    list.erase(std::remove(list.begin(), list.end(), figure), list.end());
}

}  // namespace

Demo::Demo() : console(independents) {}

// The console may sit on the default canvas or on one it has been since; a canvas that is
// already gone holds nothing.
Demo::~Demo() {
    if (Drawable::primeIsCanvas()) takeOff(*dynamic_cast<Canvas*>(Drawable::prime), &console);
    for (Canvas* canvas : consoleCanvases_) {
        if (Canvas::isAlive(canvas)) takeOff(*canvas, &console);
    }
}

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
    Canvas* canvas = dynamic_cast<Canvas*>(Drawable::prime);
    canvas->billboardList.push_back(&console);
    consoleCanvases_.push_back(canvas);
}

void Demo::execute() { trial(); }

void Demo::terminate() {
    saveResults();
    finalize();
}

void Demo::saveResults() {}

}  // namespace ExperimentalMethods
}  // namespace Stimora
