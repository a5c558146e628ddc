// The demonstration's entry: the canvas on the primary display in the mode the procedures are
// made for, and one procedure, chosen when the program is built, under the console design.
#include "demo/Quintrel.h"

void stimora_main() {
    Stimora::Procedure procedure;
    Stimora::Display display = Stimora::Display::primary;
    Stimora::Canvas canvas(DW, DH, 32, DFreq, display);
    procedure.setDesign(Stimora::Procedure::DEMO);
    procedure.setProcedure(QUINTREL_PROCEDURE);
    procedure.run(canvas);
}
