#include "extension/standard/psychophysics/VariableConsole.h"

#include <cmath>
#include <cstdio>

#include "core/devices/Display.h"
#include "core/devices/Keyboard.h"
#include "core/devices/Mouse.h"
#include "core/graphic/Drawable.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {
namespace ExperimentalMethods {

namespace {

const int rowHeight = 20;
const int panelWidth = 220;
const int barLeft = 10;      // from the panel's left edge
const int barLength = 200;   // ratio 0 to 1
const int valueField = 30;   // characters, right-aligned

}  // namespace

VariableConsole::VariableConsole(const Variables& list)
    : variables(&list),
      activeRow(0),
      pointerRow(0),
      activeTextColor(Color::white),
      textColor(0.7),
      panelColor(0.5, 0.5, 0.5, 0.5),
      barColor(0.2, 0.2, 8.0, 0.4),
      pointerBarColor(0, 0, 1, 0.6) {}

VariableConsole::~VariableConsole() {}

VariableConsole& VariableConsole::draw(Drawable&) {
    const int count = variables->size();
    if (count == 0) return *this;
    handleKeys(count);
    handleMouse(count);
    drawRows(count);
    return *this;
}

void VariableConsole::handleKeys(int count) {
    const int step = Keyboard::shift.pressed() ? 1 : 0;
    if (Keyboard::right.pushed()) (*variables)[activeRow].increment(step);
    if (Keyboard::left.pushed()) (*variables)[activeRow].decrement(step);
    if (Keyboard::up.pushed() && --activeRow < 0) activeRow = count - 1;
    if (Keyboard::down.pushed() && ++activeRow >= count) activeRow = 0;
}

// The row is taken where the button goes down and kept while it is held.
void VariableConsole::handleMouse(int count) {
    const Point origin = getDatum();
    if (Mouse::left.pressed()) {
        double ratio = (static_cast<int>(Mouse::x) - (origin.x + barLeft)) / barLength;
        if (pointerRow >= 0 && pointerRow < count && ratio >= 0 && ratio <= 1) {
            (*variables)[pointerRow].setByRatio(ratio);
        }
    } else {
        pointerRow = static_cast<int>(std::floor((static_cast<int>(Mouse::y) - origin.y) / rowHeight));
    }
}

// All the bars first, then all the texts: no row's text meets another row's bar, so the picture is
// the one drawn row by row, and the texts follow one another in one drawing set-up.
void VariableConsole::drawRows(int count) {
    const Point origin = getDatum();
    Rectangle panel(panelWidth, rowHeight * count);
    panel.move_to(origin.x, origin.y, 0);
    panel.draw(panelColor, *Drawable::prime);
    for (int i = 0; i < count; ++i) {
        const double y = origin.y + 15 + rowHeight * i;
        Rectangle bar;
        bar.set(origin.x + barLeft, y - 12, origin.x + barLeft + barLength * (*variables)[i].getRatio(), y);
        bar.draw(i == pointerRow ? pointerBarColor : barColor, *Drawable::prime);
    }
    for (int i = 0; i < count; ++i) {
        const Variable& variable = (*variables)[i];
        const double y = origin.y + 15 + rowHeight * i;
        const Color& text = i == activeRow ? activeTextColor : textColor;
        Display::msg(variable.labelText, origin.x + barLeft, y, text, 0, -1.0);
        const std::string value = variable.to_str();
        if (value.size() < valueField) {
            char field[valueField + 1];
            std::snprintf(field, sizeof field, "%30s", value.c_str());
            Display::msg(field, origin.x, y, text, 0, -1.0);
        }
    }
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
