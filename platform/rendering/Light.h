#pragma once

#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"

namespace platform {

enum class LightType { Directional, Point, Spot };

// A light source on a scene object; it lights the scene while its object is active and it is enabled.
class Light final : public Cloneable<Light> {
  public:
    LightType type = LightType::Directional;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
};

}  // namespace platform
