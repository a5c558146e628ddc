#pragma once
#include <vector>
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
#include <deque>
#endif

#include "extension/standard/psychophysics/VariableInstance.h"

namespace Stimora {
namespace ExperimentalMethods {

// An ordered list of variables that owns them.
class Variables {
public:
    Variables() {}
    ~Variables();
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

    template <typename T>
    VariableInstance<T>& append(T& var) {
        VariableInstance<T>* instance = new VariableInstance<T>(&var);
        list_.push_back(instance);
        return *instance;
    }

    int size() const { return static_cast<int>(list_.size()); }
    // Range-checked: an index at or past the end throws std::out_of_range.
    Variable& operator[](int i) const { return *list_.at(i); }
    // Takes element i off the list without deleting it; the caller owns it from then on.
    // Range-checked like the access above.
    Variable* release(int i);

private:
#ifdef STIMORA_VARIABLE_CHANGE_FLAG
    std::deque<Variable*> list_;
#else
    std::vector<Variable*> list_;
#endif
};

}  // namespace ExperimentalMethods

// The variables that procedures register and the console shows.
extern ExperimentalMethods::Variables Independent;

}  // namespace Stimora
