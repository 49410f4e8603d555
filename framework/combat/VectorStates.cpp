/*
 * Copies and combines positions, directions, velocities and rotations between blackboard
 * variables, transforms and rigidbodies while a state is entered. Variable fields are resolved
 * first, in OnGetVariablesFromAny or at the start of OnActorEnter, because the later steps read
 * and write through them. The reading and arithmetic states do one pass on entry and may repeat it
 * from an update source, while the rigidbody rotation states turn only on updates, part of the way
 * each time. Exit has to remove the same method from the same source that entry added it to.
 */
#include "framework/combat/VectorStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "framework/mains/relations/IRelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace {
// Goes through the variable on each call, so a scene object swapped while the state runs is picked
// up. The field must have been resolved before; null means that no object is held.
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
    // The offset is stored in the leader's local space, so it turns with the leader. For an
    // unrotated, unscaled leader at (10,0,0) and a follower at (12,0,0) it is (2,0,0); when the
    // leader moves to (20,0,0), Sync aims at (22,0,0).
    if (leader && follower) _startOffset = leader->InverseTransformPoint(follower->Position());
    // Exit switches on this copy, so it unsubscribes from the source chosen here even if
    // _updateType is changed while the state runs.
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
            // Late updates share OnUpdate with normal ones; only the physics step has a handler of
            // its own.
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

// `physicsStep` must match the source that drives the call, since it selects the time step that
// scales the smoothing. If either object is missing, the step is skipped and the follower stays
// where it is.
void SyncTransformState::Sync(bool physicsStep) {
    platform::Transform* leader = TransformOf(followedGameObjectCVK);
    platform::Transform* follower = TransformOf(followingGameObjectCVK);
    if (!leader || !follower) return;
    const float dt = physicsStep ? platform::Time::FixedDeltaTime() : platform::Time::DeltaTime();
    const bool smooth = _smooth.Value();
    // The share of the remaining gap closed in this step: speed 5 at a time step of 0.02 gives
    // 0.1, a tenth. The gap shrinks with each step, so the follower slows down as it gets near.
    const float factor = _smoothUpdateSpeed.Value() * dt;
    if (_updatePosition.Value()) {
        const platform::Vector3 target =
            _keepPositionOffset ? leader->TransformPoint(_startOffset) : leader->Position();
        const platform::Vector3 from = follower->Position();
        // The clamp stops a long frame from overshooting: speed 60 at 0.05 would give 3, but the
        // follower lands on the target.
        follower->SetPosition(smooth ? from + (target - from) * platform::Mathf::Clamp01(factor) : target);
    }
    // The leader's rotation is taken over as it is; _keepPositionOffset concerns the position
    // alone.
    if (_updateRotation.Value()) {
        follower->SetRotation(
            smooth ? platform::Quaternion::Lerp(follower->Rotation(), leader->Rotation(), factor)
                   : leader->Rotation());
    }
}

void RigidbodyReadState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _rigibodyData.Get(blackboard);
    ResolveOutputs(blackboard);
}

void RigidbodyReadState::OnAnyMainEnter() {
    // One read happens on entry in either mode, so the output is filled even when _update is off
    // or before the first physics step.
    Refresh();
    if (!_update) return;
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&RigidbodyReadState::Refresh>(*this));
}

void RigidbodyReadState::OnAnyMainExit() {
    if (!_update) return;
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&RigidbodyReadState::Refresh>(*this));
}

// Fetches the body from its variable each time. While there is none, nothing is written and the
// outputs keep their last values.
void RigidbodyReadState::Refresh() {
    if (platform::Rigidbody* body = _rigibodyData.Value().Get()) Write(*body);
}

void GetRigidbodySpeedState::ResolveOutputs(IVariableBlackboard* blackboard) {
    _speedThreshold.Get(blackboard);
    _speedData.Get(blackboard);
}

void GetRigidbodySpeedState::Write(const platform::Rigidbody& body) {
    const float speed = body.Velocity().Magnitude();
    // Suppresses small residual speeds: with a threshold of 0.1, a speed of 0.05 is published as
    // 0, while exactly 0.1 passes unchanged.
    _speedData.SetValue(speed > 0.0f && speed < _speedThreshold.Value() ? 0.0f : speed);
}

void GetRigidbodyVelocityState::ResolveOutputs(IVariableBlackboard* blackboard) {
    _velocityData.Get(blackboard);
}

void GetRigidbodyVelocityState::Write(const platform::Rigidbody& body) {
    _velocityData.SetValue(body.Velocity());
}

void TransformReadState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _transformValue.Get(blackboard);
    _gameObjectValue.Get(blackboard);
    _storedValue.Get(blackboard);
    // The transform wins when both variables are set. The choice is made once per entry, so a
    // variable that is filled later does not change the path.
    _path = _transformValue.Value() ? Path::Transform : _gameObjectValue.Value() ? Path::Object : Path::None;
    Refresh();
    // Without _update the state has done its work after one read, so it asks to finish and
    // subscribes to nothing.
    if (!_update) {
        FinishIfNot();
        return;
    }
    if (_path == Path::None) return;
    if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->AddOnUpdate(UpdateAction::Bind<&TransformReadState::Refresh>(*this));
        // Set only when the subscription was really made; exit relies on it to skip the entries
        // that finished at once or had nothing to read.
        _subscribed = true;
    }
}

void TransformReadState::OnActorExit() {
    if (!_subscribed) return;
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&TransformReadState::Refresh>(*this));
    _subscribed = false;
}

// The path is fixed, but the object behind it is fetched anew on each call. If it is gone, the
// stored value stays at the last read.
void TransformReadState::Refresh() {
    if (_path == Path::Transform) {
        if (platform::Transform* transform = _transformValue.Value().Get())
            _storedValue.SetValue(Read(*transform));
    } else if (_path == Path::Object) {
        if (platform::SceneObject* object = _gameObjectValue.Value().Get()) {
            const platform::Vector3 read = Read(object->GetTransform());
            _storedValue.SetValue(read);
            // Called after the value is stored, so an override that reads _storedValue sees the
            // new one. The transform path does not make this call.
            OnObjectRefreshed(read);
        }
    }
}

platform::Vector3 GetTransformForwardState::Read(const platform::Transform& transform) const {
    return transform.Forward();
}

// Logs the fresh read beside the stored variable, which shows whether the variable took the value.
// With _update on, this logs on every update.
void GetTransformForwardState::OnObjectRefreshed(platform::Vector3 read) {
    platform::Log::Message("T forward : " + read.ToString() + " variable " + _storedValue.Value().ToString());
}

platform::Vector3 GetTransformPositionState::Read(const platform::Transform& transform) const {
    return transform.Position();
}

namespace {
// Subscribes or unsubscribes a per-frame step when the state runs with _update.
template <auto Method, class State>
void FollowFrames(State& state, bool update, bool subscribe) {
    if (!update) return;
    IUpdateBehaviour* source = state.UpdateBehaviour();
    if (!source) return;
    if (subscribe) {
        // Method is a template argument, so the add and the remove bind the same method to the
        // same state as long as both calls name the same one.
        source->AddOnUpdate(UpdateAction::Bind<Method>(state));
    } else {
        source->RemoveOnUpdate(UpdateAction::Bind<Method>(state));
    }
}
}  // namespace

void NormalizeVector3State::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _value.Get(blackboard);
    // The store variable is resolved only when it is in use; Refresh tests the same flag before it
    // writes there.
    if (_hasStoreVariable) _storeValue.Get(blackboard);
}

void NormalizeVector3State::OnActorEnter() {
    Refresh();
    FollowFrames<&NormalizeVector3State::Refresh>(*this, _update, true);
}

void NormalizeVector3State::OnActorExit() {
    FollowFrames<&NormalizeVector3State::Refresh>(*this, _update, false);
}

// Without a store variable the input itself is overwritten. For example, (3,0,4) becomes
// (0.6,0,0.8), and a repeat on the next frame leaves it practically unchanged.
void NormalizeVector3State::Refresh() {
    const platform::Vector3 normalized = _value.Value().Normalized();
    if (_hasStoreVariable) {
        _storeValue.SetValue(normalized);
    } else {
        _value.SetValue(normalized);
    }
}

void SubtractVector3FromVector3State::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _subtractFrom.Get(blackboard);
    _subtractedValue.Get(blackboard);
    _storedValue.Get(blackboard);
}

void SubtractVector3FromVector3State::OnActorEnter() {
    // Runs once before the subscription, so the difference is available on entry whether or not
    // _update is set.
    Refresh();
    FollowFrames<&SubtractVector3FromVector3State::Refresh>(*this, _update, true);
}

void SubtractVector3FromVector3State::OnActorExit() {
    FollowFrames<&SubtractVector3FromVector3State::Refresh>(*this, _update, false);
}

void SubtractVector3FromVector3State::Refresh() {
    // The order matters: (5,0,0) minus (2,0,0) stores (3,0,0), the vector that leads from the
    // subtracted point to the other.
    _storedValue.SetValue(_subtractFrom.Value() - _subtractedValue.Value());
}

void SetVector3ToVector3State::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _from.Get(blackboard);
    _to.Get(blackboard);
    // Copied by hand first, because the change event only tells of later changes. After that the
    // target is written when the source changes, not on every frame.
    _to.SetValue(_from.Value());
    if (_update)
        _from.AddOnVariableValueChanged(IVariable<platform::Vector3>::ValueChangedEvent::DelegateType::Bind<
                                        &SetVector3ToVector3State::OnFromChanged>(*this));
}

void SetVector3ToVector3State::OnActorExit() {
    if (_update)
        _from.RemoveOnVariableValueChanged(
            IVariable<platform::Vector3>::ValueChangedEvent::DelegateType::Bind<
                &SetVector3ToVector3State::OnFromChanged>(*this));
}

void SetVector3ToVector3State::OnFromChanged(const platform::Vector3& value) { _to.SetValue(value); }

void RelativeActorTagToBooleanState::OnActorEnter() {
    _boolean.Get(VariableBlackboard());
    // Cleared first, so without a relation the actor of an earlier entry is not tested again.
    _relativeActor = nullptr;
    if (RelationStackDefinition* definition = _actorRelation.Get())
        _relativeActor = definition->GetRelation().OwnerActor();
    IActor* relative = _relativeActor.Get();
    const GenericKey* tag = _requiredTag.Get();
    // Evaluated once per entry; tags gained or lost later do not show until the next one. A
    // missing relation, owner or tag key writes false instead of leaving the old value.
    _boolean.SetValue(relative && tag && relative->Tags().contains(tag->ID()));
}

void RelativeActorTagToBooleanState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_actorRelation);
}

void RotateRigidbodyToTransformDirectionState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _rigidbody.Get(blackboard);
    _facingTransform.Get(blackboard);
    _rotationSpeed.Get(blackboard);
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(
            UpdateAction::Bind<&RotateRigidbodyToTransformDirectionState::OnFixedUpdate>(*this));
}

void RotateRigidbodyToTransformDirectionState::OnActorExit() {
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(
            UpdateAction::Bind<&RotateRigidbodyToTransformDirectionState::OnFixedUpdate>(*this));
}

// At a rotation speed of 0.1 each physics step covers a tenth of the remaining turn, so a
// different physics rate changes how fast the body turns. Both references are fetched per step,
// and a step without either is skipped.
void RotateRigidbodyToTransformDirectionState::OnFixedUpdate() {
    platform::Rigidbody* body = _rigidbody.Value().Get();
    platform::Transform* facing = _facingTransform.Value().Get();
    if (!body || !facing) return;
    // A fraction per physics step, not per second.
    body->MoveRotation(
        platform::Quaternion::Lerp(body->Rotation(), facing->Rotation(), _rotationSpeed.Value()));
}

void RotateRigidbodyTowardState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _rigidbody.Get(blackboard);
    _desiredForwardVector.Get(blackboard);
    _upVector.Get(blackboard);
    _rotationSpeed.Get(blackboard);
    _useAngularVelocity.Get(blackboard);
    _hasLimitedAxis.Get(blackboard);
    _acceptedAxis.Get(blackboard);
}

void RotateRigidbodyTowardState::OnAnyMainEnter() {
    // Here _useAngularVelocity decides which source drives the turn: physics steps when true,
    // frame updates when false. The current mode is subscribed first, then its changes are
    // followed so the state can switch sources while it runs.
    Subscribe(_useAngularVelocity.Value());
    _useAngularVelocity.AddOnVariableValueChanged(
        IVariable<bool>::ValueChangedEvent::DelegateType::Bind<&RotateRigidbodyTowardState::OnModeChanged>(
            *this));
}

void RotateRigidbodyTowardState::OnAnyMainExit() {
    Unsubscribe();
    _useAngularVelocity.RemoveOnVariableValueChanged(
        IVariable<bool>::ValueChangedEvent::DelegateType::Bind<&RotateRigidbodyTowardState::OnModeChanged>(
            *this));
}

void RotateRigidbodyTowardState::OnModeChanged(const bool& physicsStep) {
    // The old source has to be released first: Subscribe overwrites _onPhysicsStep, and without
    // the old mode the earlier subscription could no longer be found.
    Unsubscribe();
    Subscribe(physicsStep);
}

void RotateRigidbodyTowardState::Subscribe(bool physicsStep) {
    _onPhysicsStep = physicsStep;
    if (physicsStep) {
        if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
            source->AddOnFixedUpdate(UpdateAction::Bind<&RotateRigidbodyTowardState::OnFixedUpdate>(*this));
    } else if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->AddOnUpdate(UpdateAction::Bind<&RotateRigidbodyTowardState::OnUpdate>(*this));
    }
    _subscribed = true;
}

void RotateRigidbodyTowardState::Unsubscribe() {
    if (!_subscribed) return;
    // Decided by the recorded mode, not by the variable, which may already hold the new value when
    // OnModeChanged runs.
    if (_onPhysicsStep) {
        if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
            source->RemoveOnFixedUpdate(
                UpdateAction::Bind<&RotateRigidbodyTowardState::OnFixedUpdate>(*this));
    } else if (IUpdateBehaviour* source = UpdateBehaviour()) {
        source->RemoveOnUpdate(UpdateAction::Bind<&RotateRigidbodyTowardState::OnUpdate>(*this));
    }
    _subscribed = false;
}

// Turns the body part of the way toward the desired forward vector. The time step has to match the
// source of the call, so that _rotationSpeed acts per second in both modes: speed 5 at 0.02 gives
// a factor of 0.1.
void RotateRigidbodyTowardState::Turn(bool physicsStep) {
    platform::Rigidbody* body = _rigidbody.Value().Get();
    if (!body) return;
    platform::Vector3 desired = _desiredForwardVector.Value();
    if (desired.SqrMagnitude() == 0.0f) return;
    // Multiplies component by component, so an accepted axis of (1,0,1) removes the vertical part
    // and turns (3,4,0) into (3,0,0).
    if (_hasLimitedAxis.Value()) desired = platform::Vector3::Scale(desired, _acceptedAxis.Value());
    // Tested again because the axis limit can remove everything: (0,1,0) scaled by (1,0,1) is zero
    // and gives no direction to look in.
    if (desired.SqrMagnitude() == 0.0f) return;
    const float dt = physicsStep ? platform::Time::FixedDeltaTime() : platform::Time::DeltaTime();
    const platform::Quaternion target = platform::Quaternion::LookRotation(desired, _upVector.Value());
    body->SetRotation(platform::Quaternion::Lerp(body->Rotation(), target, dt * _rotationSpeed.Value()));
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
    // Drops the vertical part so the target is a pure heading: (3,4,0) and (3,0,0) lead to the
    // same rotation.
    direction.y = 0.0f;
    // Straight up or down, or no direction at all: there is no heading to turn to.
    if (direction.SqrMagnitude() == 0.0f) return;
    // The target is upright, so a body that starts tilted is also levelled as it turns. With
    // _lerpSpeed 10 and a physics step of 0.02, each step has a factor of 0.2.
    const platform::Quaternion target = platform::Quaternion::LookRotation(direction);
    body->MoveRotation(platform::Quaternion::Lerp(body->Rotation(), target,
                                                  platform::Time::FixedDeltaTime() * _lerpSpeed.Value()));
}

}  // namespace varnel
