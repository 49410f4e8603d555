/*
 * Ties one transform to another while a state is active, either by reparenting it on entry or by
 * copying its pose on update callbacks. Reparenting states record the old parent before changing
 * it, since their exit depends on that record. Following states subscribe on entry and must remove
 * an equal callback on exit. Transforms come from blackboard fields that have to be resolved
 * before use, except in the relation follower, which takes them from the actors.
 */
#include "framework/animation/AttachmentStates.h"

#include <algorithm>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/relations/IRelationObject.h"
#include "platform/core/Errors.h"
#include "platform/objects/Time.h"

namespace varnel {
namespace {

// Turns an unresolved field or an empty transform into an error that names the role: "left hand"
// gives "No left hand transform". Callers can then use the reference without a null test.
platform::Transform& Held(TransformField& field, const char* what) {
    auto* variable = field.Variable();
    platform::Transform* transform = variable ? variable->Value().Get() : nullptr;
    if (!transform) throw platform::NullReferenceError(std::string("No ") + what + " transform");
    return *transform;
}

float StepOf(bool fixed) { return fixed ? platform::Time::FixedDeltaTime() : platform::Time::DeltaTime(); }

}  // namespace

void FollowRelationState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // Thrown before the subscription below, so a state without a relation leaves no update
    // callback behind.
    if (!_relationStack) throw platform::NullReferenceError("No relation to follow on " + Name());
    IActor* owner = _relationStack->GetRelation().OwnerActor();
    // The owner's transform is taken once, on entry; a later change of owner is not followed until
    // the state is entered again. Without an owner it stays null and OnUpdate() does nothing.
    _relationTransform = owner ? owner->MovementTransform() : nullptr;
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&FollowRelationState::OnUpdate>(*this));
}

void FollowRelationState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&FollowRelationState::OnUpdate>(*this));
}

void FollowRelationState::OnUpdate() {
    platform::Transform* followed = _relationTransform.Get();
    IMainBehaviour* main = Main();
    platform::Transform* own = main ? main->MovementTransform() : nullptr;
    // Either side may be absent on a given frame, in which case that frame is skipped and the
    // subscription stays.
    if (!followed || !own) return;
    own->SetPosition(followed->Position());
    own->SetRotation(followed->Rotation());
}

void MoveWeaponsOnHandState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* board = VariableBlackboard();
    for (TransformField* field :
         {&_leftHandWeaponPoint, &_rightHandWeaponPoint, &_leftWeaponHandle, &_rightWeaponHandle})
        field->Get(board);
}

void MoveWeaponsOnHandState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The four fields are resolved together, so one of them stands for all when testing whether
    // that has happened.
    if (!_leftWeaponHandle.Variable()) OnGetVariablesFromActor();
    // All four are checked before anything moves, so a missing transform throws with both weapons
    // still in place.
    platform::Transform& leftHand = Held(_leftHandWeaponPoint, "left hand");
    platform::Transform& rightHand = Held(_rightHandWeaponPoint, "right hand");
    platform::Transform& left = Held(_leftWeaponHandle, "left weapon");
    platform::Transform& right = Held(_rightWeaponHandle, "right weapon");
    left.SetPositionAndRotation(leftHand.Position(), leftHand.Rotation());
    right.SetPositionAndRotation(rightHand.Position(), rightHand.Rotation());
    // Must be read before SetParent(), or the hand itself would be recorded as the parent to
    // return to.
    _leftOldParent = left.Parent();
    _rightOldParent = right.Parent();
    left.SetParent(&leftHand, true);
    right.SetParent(&rightHand, true);
}

void MoveWeaponsOnHandState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Puts back the parent only; the weapon's local pose from before entry is not recorded.
    Held(_leftWeaponHandle, "left weapon").SetParent(_leftOldParent.Get(), true);
    Held(_rightWeaponHandle, "right weapon").SetParent(_rightOldParent.Get(), true);
}

void OnEnterParentTransformToTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _follower.Get(VariableBlackboard());
    _target.Get(VariableBlackboard());
    platform::Transform& follower = Held(_follower, "follower");
    platform::Transform& target = Held(_target, "target");
    // Recorded before any move, because both the keep-local branch and the exit restore these
    // values.
    _defaultPos = follower.LocalPosition();
    _defaultRot = follower.LocalRotation();
    if (!_keepSameLocalValues) follower.SetPositionAndRotation(target.Position(), target.Rotation());
    _defaultParent = follower.Parent();
    follower.SetParent(&target, true);
    // Local values are applied after parenting, so they count from the new parent. With local
    // position (0,1,0) and an unrotated, unscaled target at (5,0,0), the follower ends at (5,1,0);
    // without the flag it snaps to (5,0,0).
    if (_keepSameLocalValues) follower.SetLocalPositionAndRotation(_defaultPos, _defaultRot);
    // The work is done on entry, so the state finishes at once, while the parenting lasts beyond
    // that.
    FinishIfNot();
}

void OnEnterParentTransformToTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_onExitSetParentDefault) return;
    platform::Transform& follower = Held(_follower, "follower");
    follower.SetParent(_defaultParent.Get(), true);
    // The local pose is relative to the old parent, so that parent has to be back first.
    follower.SetLocalPositionAndRotation(_defaultPos, _defaultRot);
}

void TransformFollowTransformState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _follower.Get(VariableBlackboard());
    _target.Get(VariableBlackboard());
    // All three phases are subscribed, and Phase() filters by mode. A missing source just leaves
    // its phase out.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnFrame>(*this));
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->AddOnFixedUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnFixed>(*this));
    if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
        source->AddOnLateUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnLate>(*this));
}

void TransformFollowTransformState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnFrame>(*this));
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour())
        source->RemoveOnFixedUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnFixed>(*this));
    if (ILateUpdateBehaviour* source = LateUpdateBehaviour())
        source->RemoveOnLateUpdate(UpdateAction::Bind<&TransformFollowTransformState::OnLate>(*this));
}

void TransformFollowTransformState::Phase(UpdateMode mode) {
    // Position and rotation are tested separately, so they can follow in different phases.
    if (_followPosition && _positionUpdateMode == mode) UpdatePosition();
    if (_followRotation && _rotationUpdateMode == mode) UpdateRotation();
}

void TransformFollowTransformState::UpdatePosition() {
    platform::Transform& follower = Held(_follower, "follower");
    const platform::Vector3 target = Held(_target, "target").Position();
    if (!_lerpPosition) {
        follower.SetPosition(target);
        return;
    }
    // The step comes from its own flag, not from the phase. A step of 0.02 at speed 10 gives t =
    // 0.2, so a gap of 5 closes by 1. A step of 0.1 at speed 20 gives 2, clamped to 1, which lands
    // on the target instead of overshooting.
    const float t = std::clamp(StepOf(_positionLerpFactorFixedUpdate) * _positionLerpSpeed, 0.0f, 1.0f);
    follower.SetPosition(follower.Position() + (target - follower.Position()) * t);
}

void TransformFollowTransformState::UpdateRotation() {
    platform::Transform& follower = Held(_follower, "follower");
    const platform::Quaternion target = Held(_target, "target").Rotation();
    if (!_lerpRotation) {
        follower.SetRotation(target);
        return;
    }
    // Same clamped factor as for position, with the rotation's own flag and speed.
    const float t = std::clamp(StepOf(_rotationLerpFactorFixedUpdate) * _rotationLerpSpeed, 0.0f, 1.0f);
    follower.SetRotation(platform::Quaternion::Lerp(follower.Rotation(), target, t));
}

}  // namespace varnel
