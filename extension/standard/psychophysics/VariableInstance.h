/*
 * Binds a Variable to a program variable of type T through a pointer and leaves the type-dependent
 * arithmetic to VariableInstanceImpl. The builder calls label, range, step and level configure an
 * instance after construction, each returning it for chaining. With two or more levels, increment,
 * decrement and setByRatio choose among levels; otherwise the steps and interval govern. The
 * column holds one value per trial and must be sized by setColumn before its cells are set.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "extension/standard/psychophysics/Variable.h"
#include "extension/standard/psychophysics/VariableInstanceImpl.h"

namespace Stimora {
namespace ExperimentalMethods {

// A variable bound by pointer to a program variable of type T (int or double). It writes
// straight into that variable, so the procedure sees a new value the next time it reads it.
template <typename T>
class VariableInstance : public Variable {
public:
    T* variable;  // not owned
    T initial;
    std::vector<T> steps;  // 0: the plain step, 1: the second step
    std::vector<T> column;
    std::vector<T> levels;  // two or more turn stepping into cycling through them
    int currentLevel;
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
    bool changedFlag;
#endif
    Interval interval;

    // The pointer is dereferenced at once to keep the initial value, so it must point to a live
    // variable.
    explicit VariableInstance(T* var)
        : variable(var),
          initial(*var),
          currentLevel(0)
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
          ,
          changedFlag(false)
#endif
    {
        // Only the bool form of initialize fills anything: it adds one step, so increment works
        // without a step call.
        VariableInstanceImpl::initialize<T>(&interval, &steps);
    }

    // The builder chain.
    VariableInstance& label(const char* text) {
        labelText = text;
        return *this;
    }
    VariableInstance& range(Interval r) {
        interval = r;
        return *this;
    }
    VariableInstance& step(T width) {
        steps.push_back(width);
        return *this;
    }
    // Present only when T is double; an int width is stored converted.
    template <typename U = T, typename = typename std::enable_if<std::is_same<U, double>::value>::type>
    VariableInstance& step(int width) {
        steps.push_back(static_cast<double>(width));
        return *this;
    }
    VariableInstance& level(T value) {
        levels.push_back(value);
        return *this;
    }

#ifdef STIMORA_VARIABLE_CHANGE_FLAG
    void* addr() const override { return variable; }
    bool changed() override {
        // Read and clear: a second call with no setting in between returns false.
        bool was = changedFlag;
        changedFlag = false;
        return was;
    }
#endif

    std::string to_str() const override {
        std::ostringstream text;
        text << *variable;
        return text.str();
    }
    std::ostream& to_str(std::ostream& os) const override { return os << *variable; }
    std::ostream& to_str_ColumnCell_at(int i, std::ostream& os) const override { return os << column.at(i); }

    // With levels, the nearest of the n levels to r × n, the last one for r near 1.
    void setByRatio(double r) override {
        markChanged();
        // NaN counts as 0, and r is clamped to 0..1.
        r = std::isnan(r) ? 0 : std::min(1.0, std::max(0.0, r));
        const int n = getNumberOfLevels();
        if (n >= 2) {
            // With three levels, r = 0.4 gives round(1.2), level 1; r = 1 gives 3, clamped to
            // level 2.
            setByLevel(std::min(Math::round(n * r), n - 1));
        } else if (interval.bounded()) {
            VariableInstanceImpl::setByRatio<T>(variable, r, interval);
        }
    }

    void setByLevel(int i) override {
        markChanged();
        *variable = levels.at(i);
    }

    void increment(int k) override {
        markChanged();
        const int n = getNumberOfLevels();
        if (n >= 2) {
            // Cycles: with three levels, level 2 goes on to level 0.
            currentLevel = currentLevel + 1 >= n ? 0 : currentLevel + 1;
            setByLevel(currentLevel);
        } else if (k >= 0 && k < getNumberOfSteps()) {
            VariableInstanceImpl::increment<T>(variable, steps[k], interval);
        }
    }

    void decrement(int k) override {
        markChanged();
        const int n = getNumberOfLevels();
        if (n >= 2) {
            currentLevel = currentLevel - 1 < 0 ? n - 1 : currentLevel - 1;
            setByLevel(currentLevel);
        } else if (k >= 0 && k < getNumberOfSteps()) {
            VariableInstanceImpl::decrement<T>(variable, steps[k], interval);
        }
    }

    double getRatio() const override { return VariableInstanceImpl::getRatio<T>(variable, interval); }
    Interval getInterval() const override { return interval; }
    int getNumberOfLevels() const override { return static_cast<int>(levels.size()); }
    int getNumberOfSteps() const override { return static_cast<int>(steps.size()); }
    // Resets the column to n zero cells; the cell setters throw std::out_of_range past them.
    void setColumn(int n) override { column.assign(n, T(0)); }
    void setColumnCellByCurrentValue(int i) override { column.at(i) = *variable; }
    void setColumnCellByLevel(int i, int level) override { column.at(i) = levels.at(level); }

private:
    void markChanged() {
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
        changedFlag = true;
#endif
    }
};

}  // namespace ExperimentalMethods
}  // namespace Stimora
