#pragma once

#include <cstdint>

#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace platform

namespace varnel {

class GenericKey;
class RelationStackDefinition;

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

struct RigidbodyReadStateAuthored {
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigibodyData;
    bool _update = false;
};

// Reads a body into a variable on entry and, with _update, at every physics step; its fields are
// resolved in the main's blackboard when it receives its main.
class RigidbodyReadState : public MonoStateComponent, public RigidbodyReadStateAuthored {
  protected:
    RigidbodyReadState() = default;
    RigidbodyReadState(const RigidbodyReadState& o) : MonoStateComponent(o), RigidbodyReadStateAuthored(o) {}

    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;
    virtual void ResolveOutputs(IVariableBlackboard* blackboard) = 0;
    virtual void Write(const platform::Rigidbody& body) = 0;

  private:
    void Refresh();
};

struct GetRigidbodySpeedStateAuthored {
    VarField<floatCVK, float> _speedThreshold;
    VarField<floatCVK, float> _speedData;
};

// Writes the body's speed, with speeds above 0 but under the threshold written as 0.
class GetRigidbodySpeedState : public platform::Cloneable<GetRigidbodySpeedState, RigidbodyReadState>,
                               public GetRigidbodySpeedStateAuthored {
  public:
    GetRigidbodySpeedState() = default;
    GetRigidbodySpeedState(const GetRigidbodySpeedState& o)
        : Cloneable(o), GetRigidbodySpeedStateAuthored(o) {}

  protected:
    void ResolveOutputs(IVariableBlackboard* blackboard) override;
    void Write(const platform::Rigidbody& body) override;
};

struct GetRigidbodyVelocityStateAuthored {
    VarField<Vector3CVK, platform::Vector3> _velocityData;
};

// Writes the body's velocity.
class GetRigidbodyVelocityState : public platform::Cloneable<GetRigidbodyVelocityState, RigidbodyReadState>,
                                  public GetRigidbodyVelocityStateAuthored {
  public:
    GetRigidbodyVelocityState() = default;
    GetRigidbodyVelocityState(const GetRigidbodyVelocityState& o)
        : Cloneable(o), GetRigidbodyVelocityStateAuthored(o) {}

  protected:
    void ResolveOutputs(IVariableBlackboard* blackboard) override;
    void Write(const platform::Rigidbody& body) override;
};

struct TransformReadStateAuthored {
    VarField<TransformCVK, platform::Ref<platform::Transform>> _transformValue;
    VarField<GameObjectCVK, platform::Ref<platform::SceneObject>> _gameObjectValue;
    VarField<Vector3CVK, platform::Vector3> _storedValue;
    bool _update = false;
};

// Reads a transform, else a scene object's transform, into a vector on actor entry; with _update
// also every frame along the path chosen on entry, without it the state finishes at once.
class TransformReadState : public MonoStateComponent, public TransformReadStateAuthored {
  protected:
    TransformReadState() = default;
    TransformReadState(const TransformReadState& o) : MonoStateComponent(o), TransformReadStateAuthored(o) {}

    void OnActorEnter() override;
    void OnActorExit() override;
    virtual platform::Vector3 Read(const platform::Transform& transform) const = 0;
    // Called after each refresh along the scene-object path.
    virtual void OnObjectRefreshed(platform::Vector3 read) { (void)read; }

  private:
    enum class Path { None, Transform, Object };
    void Refresh();

    Path _path = Path::None;
    bool _subscribed = false;
};

// Stores the forward direction.
class GetTransformForwardState : public platform::Cloneable<GetTransformForwardState, TransformReadState> {
  protected:
    platform::Vector3 Read(const platform::Transform& transform) const override;
    void OnObjectRefreshed(platform::Vector3 read) override;
};

// Stores the world position.
class GetTransformPositionState : public platform::Cloneable<GetTransformPositionState, TransformReadState> {
  protected:
    platform::Vector3 Read(const platform::Transform& transform) const override;
};

struct NormalizeVector3StateAuthored {
    VarField<Vector3CVK, platform::Vector3> _value;
    VarField<Vector3CVK, platform::Vector3> _storeValue;
    bool _hasStoreVariable = false;
    bool _update = false;
};

// Normalises a vector into a second variable, or back into itself; a zero vector stays zero.
class NormalizeVector3State : public platform::Cloneable<NormalizeVector3State, MonoStateComponent>,
                              public NormalizeVector3StateAuthored {
  public:
    NormalizeVector3State() = default;
    NormalizeVector3State(const NormalizeVector3State& o) : Cloneable(o), NormalizeVector3StateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Refresh();
};

struct SubtractVector3FromVector3StateAuthored {
    VarField<Vector3CVK, platform::Vector3> _subtractFrom;
    VarField<Vector3CVK, platform::Vector3> _subtractedValue;
    VarField<Vector3CVK, platform::Vector3> _storedValue;
    bool _update = false;
};

// Stores the difference of two vectors.
class SubtractVector3FromVector3State
    : public platform::Cloneable<SubtractVector3FromVector3State, MonoStateComponent>,
      public SubtractVector3FromVector3StateAuthored {
  public:
    SubtractVector3FromVector3State() = default;
    SubtractVector3FromVector3State(const SubtractVector3FromVector3State& o)
        : Cloneable(o), SubtractVector3FromVector3StateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Refresh();
};

struct SetVector3ToVector3StateAuthored {
    VarField<Vector3CVK, platform::Vector3> _from;
    VarField<Vector3CVK, platform::Vector3> _to;
    bool _update = false;
};

// Copies one vector into another on entry and, with _update, on every change of the source.
class SetVector3ToVector3State : public platform::Cloneable<SetVector3ToVector3State, MonoStateComponent>,
                                 public SetVector3ToVector3StateAuthored {
  public:
    SetVector3ToVector3State() = default;
    SetVector3ToVector3State(const SetVector3ToVector3State& o)
        : Cloneable(o), SetVector3ToVector3StateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFromChanged(const platform::Vector3& value);
};

struct RelativeActorTagToBooleanStateAuthored {
    platform::Ref<RelationStackDefinition> _actorRelation;
    platform::Ref<GenericKey> _requiredTag;
    VarField<boolCVK, bool> _boolean;
};

// Flags whether the actor reached along a relation stack carries a tag, once on entry.
class RelativeActorTagToBooleanState
    : public platform::Cloneable<RelativeActorTagToBooleanState, MonoStateComponent>,
      public RelativeActorTagToBooleanStateAuthored {
  public:
    RelativeActorTagToBooleanState() = default;
    RelativeActorTagToBooleanState(const RelativeActorTagToBooleanState& o)
        : Cloneable(o), RelativeActorTagToBooleanStateAuthored(o) {}

    IActor* RelativeActor() const { return _relativeActor.Get(); }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;

  private:
    platform::InterfaceRef<IActor> _relativeActor;
};

struct RotateRigidbodyToTransformDirectionStateAuthored {
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    VarField<TransformCVK, platform::Ref<platform::Transform>> _facingTransform;
    VarField<floatCVK, float> _rotationSpeed;
};

// Turns a body towards a transform's rotation by a fixed fraction each physics step.
class RotateRigidbodyToTransformDirectionState
    : public platform::Cloneable<RotateRigidbodyToTransformDirectionState, MonoStateComponent>,
      public RotateRigidbodyToTransformDirectionStateAuthored {
  public:
    RotateRigidbodyToTransformDirectionState() = default;
    RotateRigidbodyToTransformDirectionState(const RotateRigidbodyToTransformDirectionState& o)
        : Cloneable(o), RotateRigidbodyToTransformDirectionStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFixedUpdate();
};

struct RotateRigidbodyTowardStateAuthored {
    VarField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    VarField<Vector3CVK, platform::Vector3> _desiredForwardVector;
    VarField<Vector3CVK, platform::Vector3> _upVector{VariableFieldOptions::Direct, platform::Vector3::up};
    VarField<floatCVK, float> _rotationSpeed;
    VarField<boolCVK, bool> _useAngularVelocity{VariableFieldOptions::Direct, true};
    VarField<boolCVK, bool> _hasLimitedAxis;
    VarField<Vector3CVK, platform::Vector3> _acceptedAxis;
};

// Turns a body towards the look rotation of a desired vector, at each physics step while
// _useAngularVelocity holds and each frame otherwise, switching with that variable.
class RotateRigidbodyTowardState : public platform::Cloneable<RotateRigidbodyTowardState, MonoStateComponent>,
                                   public RotateRigidbodyTowardStateAuthored {
  public:
    RotateRigidbodyTowardState() = default;
    RotateRigidbodyTowardState(const RotateRigidbodyTowardState& o)
        : Cloneable(o), RotateRigidbodyTowardStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void Subscribe(bool physicsStep);
    void Unsubscribe();
    void OnModeChanged(const bool& physicsStep);
    void OnUpdate() { Turn(false); }
    void OnFixedUpdate() { Turn(true); }
    void Turn(bool physicsStep);

    bool _subscribed = false;
    bool _onPhysicsStep = false;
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
