#pragma once
// Independent variables, the variable console, the procedure that runs under a design, and the
// experimental methods (which only the Windows framework builds).
#include "extension/standard/psychophysics/ExperimentalMethod.h"
#include "extension/standard/psychophysics/ExperimentalMethodConstant.h"
#include "extension/standard/psychophysics/ExperimentalMethodDemo.h"
#include "extension/standard/psychophysics/ExperimentalMethodResultFile.h"
#include "extension/standard/psychophysics/Procedure.h"
#include "extension/standard/psychophysics/Variable.h"
#include "extension/standard/psychophysics/VariableConsole.h"
#include "extension/standard/psychophysics/VariableInstance.h"
#include "extension/standard/psychophysics/Variables.h"
