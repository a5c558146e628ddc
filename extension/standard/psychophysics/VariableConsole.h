#pragma once
#include "core/graphic/Color.h"
#include "core/graphic/FigureDatum.h"
#include "extension/standard/psychophysics/Variables.h"

namespace Stimora {
namespace ExperimentalMethods {

// An on-screen panel listing the variables of a list, one row each: label, a bar for the
// value's place in its range, and the value. Drawn at every flip, it also turns the arrow keys
// and drags of the left mouse button into changes of the variables.
struct VariableConsole : public FigureDatum {
    const Variables* variables;  // not owned
    int activeRow;
    int pointerRow;
    Color activeTextColor;
    Color textColor;
    Color panelColor;
    Color barColor;
    Color pointerBarColor;

    explicit VariableConsole(const Variables& list);
    ~VariableConsole() override;

    VariableConsole& draw(Drawable& target) override;

private:
    void handleKeys(int count);
    void handleMouse(int count);
    void drawRows(int count);
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
