#pragma once

#include <string>
#include <unordered_set>

#include "platform/core/Type.h"

namespace varnel {

// The string tags of an object that detectors and rules test; callers only read the set.
class ITagContainer {
  public:
    PLATFORM_INTERFACE(ITagContainer);
    virtual ~ITagContainer() = default;
    virtual const std::unordered_set<std::string>& Tags() = 0;
};

// One tag contributed by a component.
class ITagDefiner {
  public:
    PLATFORM_INTERFACE(ITagDefiner);
    virtual ~ITagDefiner() = default;
    virtual const std::string& Tag() const = 0;
};

}  // namespace varnel
