#pragma once

#include <utility>

namespace varnel {

namespace KEngineActionExtension {

// Calls the callback with the arguments when it is set; an empty callback does nothing.
template <class Action, class... Args>
void SafeInvoke(const Action& action, Args&&... args) {
    if constexpr (requires { static_cast<bool>(action); }) {
        if (!static_cast<bool>(action)) return;
    }
    action(std::forward<Args>(args)...);
}

}  // namespace KEngineActionExtension

}  // namespace varnel
