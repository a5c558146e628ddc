/*
 * Defines the global Independent list; destruction deletes every variable still held, while
 * release hands one to its caller.
 */
#include "extension/standard/psychophysics/Variables.h"

namespace Stimora {

ExperimentalMethods::Variables Independent;

namespace ExperimentalMethods {

Variables::~Variables() {
    for (Variable* variable : list_) delete variable;
}

Variable* Variables::release(int i) {
    Variable* variable = list_.at(i);
    list_.erase(list_.begin() + i);
    return variable;
}

}  // namespace ExperimentalMethods
}  // namespace Stimora
