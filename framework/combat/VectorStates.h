#pragma once

#include <cstdint>

#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Rigidbody;
class SceneObject;
}  // namespace platform

namespace varnel {

struct SyncTransformStateAuthored {
    // Which update moves the follower.
    enum class UpdateType : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> followedGameObjectCVK;
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> followingGameObjectCVK;
    VarField<boolCVK, bool> _updatePosition;
    VarField<boolCVK, bool> _updateRotation;
    VarField<boolCVK, bool> _smooth;
    VarField<floatCVK, float> _smoothUpdateSpeed;
    bool _keepPositionOffset = false;
    UpdateType _updateType = UpdateType::Update;
};

// Moves a follower onto its leader, directly or smoothly, keeping the offset found on entry when
// asked to.
class SyncTransformState : public platform::Cloneable<SyncTransformState, MonoStateComponent>,
                           public SyncTransformStateAuthored {
  public:
    SyncTransformState() = default;
    SyncTransformState(const SyncTransformState& o) : Cloneable(o), SyncTransformStateAuthored(o) {}

    platform::Vector3 StartOffset() const { return _startOffset; }

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override { Enter(); }
    void OnNonMainEnter() override { Enter(); }
    void OnActorExit() override { Exit(); }
    void OnNonMainExit() override { Exit(); }

  private:
    void Enter();
    void Exit();
    void OnUpdate() { Sync(false); }
    void OnFixedUpdate() { Sync(true); }
    void Sync(bool physicsStep);

    platform::Vector3 _startOffset;
    UpdateType _subscribedType = UpdateType::Update;
};

struct GetRigidbodySpeedStateAuthored {
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigibodyData;
    VarField<floatCVK, float> _speedThreshold;
    VarField<floatCVK, float> _speedData;
    bool _update = false;
};

// Writes the body's speed, with speeds above 0 but under the threshold written as 0.
class GetRigidbodySpeedState : public platform::Cloneable<GetRigidbodySpeedState, MonoStateComponent>,
                               public GetRigidbodySpeedStateAuthored {
  public:
    GetRigidbodySpeedState() = default;
    GetRigidbodySpeedState(const GetRigidbodySpeedState& o)
        : Cloneable(o), GetRigidbodySpeedStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Refresh();
};

struct SetRotationByDirectionStateAuthored {
    VarField<Vector3CVK, platform::Vector3> _targetDirection;
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    VarField<floatCVK, float> _lerpSpeed{VariableFieldOptions::Direct, 15.0f};
};

// Turns a body towards the horizontal part of a direction each physics step; a direction with no
// horizontal part leaves the rotation as it is.
class SetRotationByDirectionState
    : public platform::Cloneable<SetRotationByDirectionState, MonoStateComponent>,
      public SetRotationByDirectionStateAuthored {
  public:
    SetRotationByDirectionState() = default;
    SetRotationByDirectionState(const SetRotationByDirectionState& o)
        : Cloneable(o), SetRotationByDirectionStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFixedUpdate();
};

}  // namespace varnel
