#include "companion/core/utilities/UniformScaled.h"

#include "companion/extensions/TransformExtensions.h"
#include "platform/objects/Transform.h"

namespace tavik {

void UniformScaled::ScaleUniform() {
    platform::Transform& transform = *GetTransform();
    platform::Vector3 s = transform.LossyScale();
    switch (Axis) {
        case V3AxisCombination::XY:
            s.x = s.y = Vector2Extensions::GetMinOrMaxValue({s.x, s.y}, ScaleType);
            break;
        case V3AxisCombination::XZ:
            s.x = s.z = Vector2Extensions::GetMinOrMaxValue({s.x, s.z}, ScaleType);
            break;
        case V3AxisCombination::YZ:
            s.y = s.z = Vector2Extensions::GetMinOrMaxValue({s.y, s.z}, ScaleType);
            break;
        case V3AxisCombination::XYZ: {
            const float v = Vector3Extensions::GetMinOrMaxValue(s, ScaleType);
            s = {v, v, v};
            break;
        }
    }
    TransformExtensions::SetGlobalScale(transform, s);
}

}  // namespace tavik
