#pragma once

#include "framework/animation/ClipdeckKeys.h"
#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// The overriders that install the variables the movement and locomotion components read. Each sets
// or creates, in its field order, one variable per key: keys with a value field get the authored
// value, the others their type's default. A key left unset is skipped.

struct MovementActorVBOAuthored {
    platform::Ref<TransformCVK> MoveTransformCVK;
    platform::Ref<platform::Transform> MoveTransform;
    platform::Ref<Vector3CVK> DesiredVelocityCVK;
    platform::Ref<Vector3CVK> GroundNormalCVK;
    platform::Ref<Vector3CVK> CurrentPhysicsVelocityCVK;
    platform::Ref<floatCVK> BaseMoveSpeedCVK;
    float BaseMoveSpeed = 0.0f;
    platform::Ref<floatCVK> CurrentMoveSpeedCVK;
    float CurrentMoveSpeed = 0.0f;
    platform::Ref<floatCVK> MaxMoveSpeedCVK;
    float MaxMoveSpeed = 0.0f;
    platform::Ref<floatCVK> MinMoveSpeedCVK;
    float MinMoveSpeed = 0.0f;
    platform::Ref<floatCVK> GroundFrictionCVK;
    float GroundFriction = 0.0f;
    platform::Ref<floatCVK> AirFrictionCVK;
    float AirFriction = 0.0f;
    platform::Ref<RigidbodyCVK> MainRigidbodyCVK;
    platform::Ref<platform::Rigidbody> MainRigidbody;
    platform::Ref<boolCVK> IsOnGroundCVK;
};

// A moving character's transform, velocities, speeds, control factors, body and grounded flag.
class MovementActorVBO final : public platform::Cloneable<MovementActorVBO, VariableBlackboardOverrider>,
                               public MovementActorVBOAuthored {
  public:
    MovementActorVBO() = default;
    MovementActorVBO(const MovementActorVBO& other)
        : platform::Cloneable<MovementActorVBO, VariableBlackboardOverrider>(other),
          MovementActorVBOAuthored(other) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void RemapRefs(const platform::RefMap& map) override;
};

struct LocomotionActorVBOAuthored {
    platform::Ref<floatCVK> LocomotionAnimParamCVK;
    platform::Ref<floatCVK> LocomotionAnimSpeedCVK;
    platform::Ref<LinearMixerTransitionCVK> MixerTransitionCVK;
    platform::Ref<platform::LinearMixerTransition> MixerTransition;
};

// A one-dimensional locomotion: its smoothed parameter and speed and its mixer.
class LocomotionActorVBO final : public platform::Cloneable<LocomotionActorVBO, VariableBlackboardOverrider>,
                                 public LocomotionActorVBOAuthored {
  public:
    LocomotionActorVBO() = default;
    LocomotionActorVBO(const LocomotionActorVBO& other)
        : platform::Cloneable<LocomotionActorVBO, VariableBlackboardOverrider>(other),
          LocomotionActorVBOAuthored(other) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

struct Locomotion2DActorVBOAuthored {
    platform::Ref<floatCVK> LocomotionAnimParamXCVK;
    platform::Ref<floatCVK> LocomotionAnimParamYCVK;
    platform::Ref<floatCVK> LocomotionAnimSpeedCVK;
    platform::Ref<varnel::MixerTransition2DCVK> MixerTransition2DCVK;
    platform::Ref<platform::MixerTransition2D> MixerTransition2D;
};

// A two-dimensional locomotion: its two parameters, its speed and its mixer.
class Locomotion2DActorVBO final
    : public platform::Cloneable<Locomotion2DActorVBO, VariableBlackboardOverrider>,
      public Locomotion2DActorVBOAuthored {
  public:
    Locomotion2DActorVBO() = default;
    Locomotion2DActorVBO(const Locomotion2DActorVBO& other)
        : platform::Cloneable<Locomotion2DActorVBO, VariableBlackboardOverrider>(other),
          Locomotion2DActorVBOAuthored(other) {}
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace varnel
