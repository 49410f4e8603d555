#pragma once

#include <string>

namespace varnel {

template <class T>
class IVariable;

// The record of a delegated write. One per variable, refilled by every delegated write and shared
// with its delegators and its caller, so a delegated write allocates nothing; read it at once.
template <class T>
class VariableDelegateResult {
  public:
    IVariable<T>* Variable = nullptr;
    bool HasTag = false;
    // Empty when the caller gave no tag.
    std::string Tag;
    T OldValue{};
    T NewValue{};
    bool ShouldChange = true;
    T FinalValue{};
};

}  // namespace varnel
