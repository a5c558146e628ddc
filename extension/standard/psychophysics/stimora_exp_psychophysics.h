#pragma once
// Independent variables, the variable console and the procedure that runs under a design.
#include "extension/standard/psychophysics/Procedure.h"
#include "extension/standard/psychophysics/Variable.h"
#include "extension/standard/psychophysics/VariableConsole.h"
#include "extension/standard/psychophysics/VariableInstance.h"
#include "extension/standard/psychophysics/Variables.h"
