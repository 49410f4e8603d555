#pragma once

#include <utility>

namespace varnel {

// Raises a flag for a scope and lowers it when the scope ends, also when a hook throws.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

// Sets a value for a scope and gives the one before back when it ends, also when a hook throws.
template <class T>
class ValueScope {
  public:
    ValueScope(T& slot, T now) : _slot(slot), _outer(std::exchange(slot, std::move(now))) {}
    ~ValueScope() { _slot = std::move(_outer); }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

  private:
    T& _slot;
    T _outer;
};

}  // namespace varnel
