#pragma once

#include <functional>
#include <string>

#include "platform/core/Boxed.h"

namespace platform {

// One option of the debug-options panel: shown by name under a category in sort order, read and
// written through its getter and setter.
struct DebugOption {
    std::string Name;
    std::string Category;
    int SortOrder = 0;
    std::function<Boxed()> Getter;
    std::function<void(const Boxed&)> Setter;
};

}  // namespace platform
