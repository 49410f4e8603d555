#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

struct ClockwiseRotationClampComponentAuthored {
    bool _gizmosEnabled = true;
    bool ClampYaw = true;
    platform::Ref<platform::Transform> _fromYaw, _toYaw, _yawRotate;
    bool ClampPitch = true;
    platform::Ref<platform::Transform> _fromPitch, _toPitch, _pitchRotate;
    bool ClampRoll = true;
    platform::Ref<platform::Transform> _fromRoll, _toRoll, _rollRotate;
};

// Keeps yaw, pitch and roll turns inside authored clockwise arcs: for each axis the forwards of the
// from- and to-transforms bound the arc the rotating transform may sweep.
class ClockwiseRotationClampComponent : public platform::Cloneable<ClockwiseRotationClampComponent>,
                                        public ClockwiseRotationClampComponentAuthored {
  public:
    ClockwiseRotationClampComponent() = default;
    ClockwiseRotationClampComponent(const ClockwiseRotationClampComponent& o)
        : Cloneable(o), ClockwiseRotationClampComponentAuthored(o) {}

    // Degrees, cut in place to the room each arc leaves.
    void Clamp(float& yaw, float& pitch, float& roll) const;

    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace varnel
