#include "framework/combat/VectorStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace {
platform::Transform* TransformOf(VarField<GameObjectCVK, platform::Ref<platform::SceneObject>>& field) {
    platform::SceneObject* object = field.Value().Get();
    return object ? &object->GetTransform() : nullptr;
}
}  // namespace

void SyncTransformState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    followedGameObjectCVK.Get(blackboard);
    followingGameObjectCVK.Get(blackboard);
    _updatePosition.Get(blackboard);
    _updateRotation.Get(blackboard);
    _smooth.Get(blackboard);
    _smoothUpdateSpeed.Get(blackboard);
}

void SyncTransformState::Enter() {
    platform::Transform* leader = TransformOf(followedGameObjectCVK);
    platform::Transform* follower = TransformOf(followingGameObjectCVK);
    if (leader && follower) _startOffset = leader->InverseTransformPoint(follower->Position());
    _subscribedType = _updateType;
    switch (_subscribedType) {
        case UpdateType::Update:
            if (IUpdateBehaviour* source = UpdateBehaviour())
                source->AddOnUpdate(UpdateAction::Bind<&SyncTransformState::OnUpdate>(*this));
            break;
        case UpdateType::FixedUpdate:
            if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
                source->AddOnFixedUpdate(UpdateAction::Bind<&SyncTransformState::OnFixedUpdate>(*this));
            break;
        case UpdateType::LateUpdate:
            if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
                source->AddOnLateUpdate(UpdateAction::Bind<&SyncTransformState::OnUpdate>(*this));
            break;
    }
}

void SyncTransformState::Exit() {
    switch (_subscribedType) {
        case UpdateType::Update:
            if (IUpdateBehaviour* source = UpdateBehaviour())
                source->RemoveOnUpdate(UpdateAction::Bind<&SyncTransformState::OnUpdate>(*this));
            break;
        case UpdateType::FixedUpdate:
            if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
                source->RemoveOnFixedUpdate(UpdateAction::Bind<&SyncTransformState::OnFixedUpdate>(*this));
            break;
        case UpdateType::LateUpdate:
            if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
                source->RemoveOnLateUpdate(UpdateAction::Bind<&SyncTransformState::OnUpdate>(*this));
            break;
    }
}

void SyncTransformState::Sync(bool physicsStep) {
    platform::Transform* leader = TransformOf(followedGameObjectCVK);
    platform::Transform* follower = TransformOf(followingGameObjectCVK);
    if (!leader || !follower) return;
    const float dt = physicsStep ? platform::Time::FixedDeltaTime() : platform::Time::DeltaTime();
    const bool smooth = _smooth.Value();
    const float factor = _smoothUpdateSpeed.Value() * dt;
    if (_updatePosition.Value()) {
        const platform::Vector3 target =
            _keepPositionOffset ? leader->TransformPoint(_startOffset) : leader->Position();
        const platform::Vector3 from = follower->Position();
        follower->SetPosition(smooth ? from + (target - from) * platform::Mathf::Clamp01(factor) : target);
    }
    if (_updateRotation.Value()) {
        follower->SetRotation(
            smooth ? platform::Quaternion::Lerp(follower->Rotation(), leader->Rotation(), factor)
                   : leader->Rotation());
    }
}

void GetRigidbodySpeedState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _rigibodyData.Get(blackboard);
    _speedThreshold.Get(blackboard);
    _speedData.Get(blackboard);
}

void GetRigidbodySpeedState::OnActorEnter() {
    Refresh();
    if (!_update) return;
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&GetRigidbodySpeedState::Refresh>(*this));
}

void GetRigidbodySpeedState::OnActorExit() {
    if (!_update) return;
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&GetRigidbodySpeedState::Refresh>(*this));
}

void GetRigidbodySpeedState::Refresh() {
    platform::Rigidbody* body = _rigibodyData.Value().Get();
    if (!body) return;
    const float speed = body->Velocity().Magnitude();
    _speedData.SetValue(speed > 0.0f && speed < _speedThreshold.Value() ? 0.0f : speed);
}

void SetRotationByDirectionState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _targetDirection.Get(blackboard);
    _rigidbody.Get(blackboard);
    _lerpSpeed.Get(blackboard);
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&SetRotationByDirectionState::OnFixedUpdate>(*this));
}

void SetRotationByDirectionState::OnActorExit() {
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&SetRotationByDirectionState::OnFixedUpdate>(*this));
}

void SetRotationByDirectionState::OnFixedUpdate() {
    platform::Rigidbody* body = _rigidbody.Value().Get();
    if (!body) return;
    platform::Vector3 direction = _targetDirection.Value();
    direction.y = 0.0f;
    // Straight up or down, or no direction at all: there is no heading to turn to.
    if (direction.SqrMagnitude() == 0.0f) return;
    const platform::Quaternion target = platform::Quaternion::LookRotation(direction);
    body->MoveRotation(platform::Quaternion::Lerp(body->Rotation(), target,
                                                  platform::Time::FixedDeltaTime() * _lerpSpeed.Value()));
}

}  // namespace varnel
