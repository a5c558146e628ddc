#pragma once
#include <ostream>
#include <string>

#include "core/math/Interval.h"

namespace Stimora {
namespace ExperimentalMethods {

// An independent variable: a named entry bound to a variable of a user procedure, changed by
// the variable console and set trial by trial by the experimental methods.
//
// The Mac program's form also reports the bound variable's address and whether a setting
// operation ran since it was last asked (STIMORA_VARIABLE_CHANGE_FLAG, set by its build).
class Variable {
public:
    std::string labelText;

    Variable() {}
    virtual ~Variable() {}
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
    virtual void* addr() const = 0;
#endif
    virtual std::string to_str() const = 0;
    virtual std::ostream& to_str(std::ostream& os) const = 0;
    virtual std::ostream& to_str_ColumnCell_at(int i, std::ostream& os) const = 0;
    virtual void setByRatio(double r) = 0;
    virtual void setByLevel(int i) = 0;
    virtual void increment(int k) = 0;
    virtual void decrement(int k) = 0;
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
    virtual bool changed() = 0;
#endif
    virtual double getRatio() const = 0;
    virtual Interval getInterval() const = 0;
    virtual int getNumberOfLevels() const = 0;
    virtual int getNumberOfSteps() const = 0;
    virtual void setColumn(int n) = 0;
    virtual void setColumnCellByCurrentValue(int i) = 0;
    virtual void setColumnCellByLevel(int i, int level) = 0;
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
