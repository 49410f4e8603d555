#pragma once

#include "companion/extensions/Vector3Extensions.h"
#include "platform/objects/Cloneable.h"

namespace tavik {

struct UniformScaledAuthored {
    V3AxisCombination Axis = V3AxisCombination::XY;
    MinMaxValueType ScaleType = MinMaxValueType::Min;
};

// Makes its object's world scale uniform over the chosen axes when it starts.
class UniformScaled final : public platform::Cloneable<UniformScaled>, public UniformScaledAuthored {
  public:
    void Start() override { ScaleUniform(); }
    // The chosen axes take the smaller (or, with Max, the larger) of their world scales.
    void ScaleUniform();
};

}  // namespace tavik
