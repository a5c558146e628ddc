#include "extension/standard/psychophysics/Variables.h"

namespace Stimora {

ExperimentalMethods::Variables Independent;

namespace ExperimentalMethods {

Variables::~Variables() {
    for (Variable* variable : list_) delete variable;
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
