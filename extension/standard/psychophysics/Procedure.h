#pragma once
#include "extension/standard/psychophysics/ConsolePlacement.h"
#include "extension/standard/psychophysics/VariableConsole.h"

namespace Stimora {

class Canvas;

// Runs one user procedure under a design; under the console design the variable console over
// Stimora::Independent is drawn and handled at every flip while the procedure runs.
class Procedure {
public:
    enum DESIGN { DEMO = 0 };

    ExperimentalMethods::VariableConsole console;
    void (*procedure)();
    void (*procedureWithCanvas)(Canvas&);
    int procedureKind;  // 0 none, 1 procedure, 2 procedureWithCanvas
    DESIGN design;

    Procedure();
    ~Procedure();
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;

    void setDesign(DESIGN d);
    void setProcedure(void (*p)());
    void setProcedure(void (*p)(Canvas&));
    void run();
    void run(Canvas& canvas);

private:
    ConsolePlacement consolePlacement_;
    bool onGlobalBillboard_;
};

}  // namespace Stimora
