#include "extension/standard/psychophysics/Procedure.h"

#include <algorithm>

#include "core/devices/Mouse.h"
#include "core/graphic/Canvas.h"
#include "core/graphic/Group.h"

namespace Stimora {

Procedure::Procedure()
    : console(Independent),
      procedure(nullptr),
      procedureWithCanvas(nullptr),
      procedureKind(0),
      design(DEMO),
      onGlobalBillboard_(false) {}

Procedure::~Procedure() {
    consolePlacement_.takeOff(console);
    if (onGlobalBillboard_) {
        std::vector<Figure*>& members = Drawable::billboard.members;
        members.erase(std::remove(members.begin(), members.end(), static_cast<Figure*>(&console)), members.end());
    }
}

void Procedure::setDesign(DESIGN d) { design = d; }

void Procedure::setProcedure(void (*p)()) {
    procedure = p;
    procedureKind = 1;
}

void Procedure::setProcedure(void (*p)(Canvas&)) {
    procedureWithCanvas = p;
    procedureKind = 2;
}

void Procedure::run() {
    if (procedureKind != 1) return;
    if (design == DEMO) {
        // Until a canvas is the default target (the dummy, or a target of the program's own,
        // stands in) the console waits on the global billboard, which a canvas made later takes.
        if (Canvas* canvas = dynamic_cast<Canvas*>(Drawable::prime)) {
            consolePlacement_.putOn(*canvas, console);
        } else {
            Drawable::billboard.append(console);
            onGlobalBillboard_ = true;
        }
        Mouse::show();
    }
    procedure();
}

void Procedure::run(Canvas& canvas) {
    if (procedureKind != 2) return;
    if (design == DEMO) {
        consolePlacement_.putOn(canvas, console);
    }
    Mouse::show();
    procedureWithCanvas(canvas);
}

}  // namespace Stimora
