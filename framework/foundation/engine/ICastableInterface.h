#pragma once

namespace varnel {

// Marker base of the entity model's interfaces, so that any of them can be cast to another.
class ICastableInterface {
  public:
    virtual ~ICastableInterface() = default;
};

}  // namespace varnel
