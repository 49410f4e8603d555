#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Transform;
}

namespace varnel {

struct RotateAuthored {
    platform::Ref<platform::Transform> _rotatedTransform;
    // Degrees per second about this object's up direction.
    float _rotateSpeed = 0.0f;
};

// Spins a transform in its own space every frame.
class Rotate : public platform::Cloneable<Rotate>, public RotateAuthored {
  public:
    void Update() override;
};

struct TransformFollowerAuthored {
    platform::Ref<platform::Transform> Target;
    float Speed = 0.0f;
};

// Eases its own object towards a target every frame.
class TransformFollower : public platform::Cloneable<TransformFollower>, public TransformFollowerAuthored {
  public:
    void Update() override;
};

}  // namespace varnel
