/*
 * Adds a console to each canvas's billboard list and remembers the canvas, so that takeOff can
 * later remove it from every remembered canvas that Canvas::isAlive still reports.
 */
#include "extension/standard/psychophysics/ConsolePlacement.h"

#include <algorithm>

#include "core/graphic/Canvas.h"

namespace Stimora {

void ConsolePlacement::putOn(Canvas& canvas, Figure& console) {
    canvas.billboardList.push_back(&console);
    canvases_.push_back(&canvas);
}

void ConsolePlacement::takeOff(const Figure& console) const {
    for (Canvas* canvas : canvases_) {
        if (!Canvas::isAlive(canvas)) continue;
        std::vector<Figure*>& list = canvas->billboardList;
        // Erases every copy, so a console put on one canvas twice is taken off entirely.
        list.erase(std::remove(list.begin(), list.end(), &console), list.end());
    }
}

}  // namespace Stimora
