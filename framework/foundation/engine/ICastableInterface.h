#pragma once

#include "platform/core/Type.h"

namespace varnel {

// Marker base of the entity model's interfaces, so that any of them can be cast to another.
class ICastableInterface {
  public:
    PLATFORM_INTERFACE(ICastableInterface);
    virtual ~ICastableInterface() = default;
};

}  // namespace varnel
