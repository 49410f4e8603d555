#pragma once

#include <algorithm>
#include <vector>

namespace varnel {

// The clones of one original: those handed out, and those available (the front goes out next).
// Both sides are vectors: a queue that blocks its storage would allocate in the steady state of
// one clone going out and coming back.
template <class T>
class PoolRegistry {
  public:
    std::vector<T> ActiveObjects;
    std::vector<T> InActiveObjects;
};

// Removes the first occurrence; false when there is none.
template <class Container, class T>
bool RemoveFirst(Container& items, const T& item) {
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

}  // namespace varnel
