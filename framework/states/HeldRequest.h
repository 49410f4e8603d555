#pragma once

#include <optional>
#include <utility>

namespace varnel {

// The one request an owner keeps while it is switching, asked by a hook of that switch, and takes
// once the switch is done: the last one asked stands. A request the owner takes at once comes
// after the one kept, which it drops.
template <class T>
class HeldRequest {
  public:
    // Keeps the request when it must `wait`, and says so; otherwise drops the one kept.
    bool Hold(bool wait, T request) {
        if (wait) {
            _kept = std::move(request);
        } else {
            _kept.reset();
        }
        return wait;
    }
    // The request kept, taken out; none when none was asked.
    std::optional<T> Take() { return std::exchange(_kept, std::nullopt); }
    void Drop() { _kept.reset(); }

  private:
    std::optional<T> _kept;
};

}  // namespace varnel
