#pragma once

#include <utility>

namespace platform {

// Raises a flag for a scope and lowers it when the scope ends, also when a callback throws.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagScope() { _flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& _flag;
};

// Sets a value for a scope and gives the one before back when it ends, also when a callback throws.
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

// Counts one more of something under way (a walk, a nesting level) for a scope.
template <class T>
class CountScope {
  public:
    explicit CountScope(T& count) : _count(count) { ++_count; }
    ~CountScope() { --_count; }
    CountScope(const CountScope&) = delete;
    CountScope& operator=(const CountScope&) = delete;

  private:
    T& _count;
};

}  // namespace platform
