/*
 * Carries actors through death and back: raising the dead and afterlife flags, stopping the main,
 * clearing the flags on return, hiding a body at once and stopping a whole group. The states here
 * pass results through blackboard variables and do not call one another. Work that has to wait
 * runs in routines, so a flag or report can change after the method that started it has returned.
 */
#include "framework/combat/DeathStates.h"

#include "framework/combat/OptionalVariable.h"
#include "framework/detection/contacts/ColliderHandler.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

void GeneralDeadState::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _isDead.Get(VariableBlackboard());
    _isAfterlife.Get(VariableBlackboard());
}

void GeneralDeadState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isDead.SetValue(true);
    // The handle is kept so that leaving the state can cancel the wait.
    if (platform::RoutineHandle handle = StartRoutine(SetAfterlifeLater())) _pending.push_back(handle);
}

// Leaving before the one-second wait is over cancels it: an exit after 0.4 s leaves the afterlife
// flag unwritten. The dead flag is not taken back here.
void GeneralDeadState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (const platform::RoutineHandle& handle : _pending) StopRoutine(handle);
    _pending.clear();
}

platform::Routine GeneralDeadState::SetAfterlifeLater() {
    co_await platform::Seconds(1.0f);
    _isAfterlife.SetValue(true);
}

void GeneralLivingStartAfterlife::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (auto* main = dynamic_cast<MainBehaviour*>(Main())) main->StopIfNot();
}

void GeneralLivingStartFromAfterlife::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    _isAfterlife.Get(VariableBlackboard());
    _shouldDie.Get(VariableBlackboard());
    _rigidbody.Get(VariableBlackboard());
}

// Runs the base entry itself, so an OnActorEnter that calls this should not run it a second time.
// The body is optional; both flags are cleared with or without one.
void GeneralLivingStartFromAfterlife::Leave(bool kinematic, const char* debugLine) {
    MonoStateComponent::OnActorEnter();
    if (platform::Rigidbody* body = _rigidbody.Value().Get()) body->SetIsKinematic(kinematic);
    _isAfterlife.SetValue(false);
    _shouldDie.SetValue(false);
    if (CanDebug()) platform::Log::Message(debugLine);
}

namespace {
// A ColliderHandler on the same object takes over the switching; only without one is this single
// collider disabled directly.
void SwitchOff(platform::Collider& collider) {
    if (auto* handler = collider.GetSceneObject()->GetComponent<ColliderHandler>()) {
        handler->DisableColliders();
    } else {
        collider.SetEnabled(false);
    }
}
}  // namespace

// Every part is optional and skipped when absent. The returned pair tells whether the renderer and
// collider list variables exist, not whether they held anything: a variable with an empty list
// still gives true.
std::pair<bool, bool> InstantDyingType1::Hide(IVariableBlackboard& blackboard) const {
    auto* renderers = OptionalVariable<ListRendererCVK::TList>(_renderersOptCVK, &blackboard);
    auto* colliders = OptionalVariable<ListColliderCVK::TList>(_allCollidersOptCVK, &blackboard);
    if (renderers && renderers->Value())
        for (const platform::Ref<platform::Renderer>& renderer : *renderers->Value())
            if (renderer) renderer->SetEnabled(false);
    if (colliders && colliders->Value())
        for (const platform::Ref<platform::Collider>& collider : *colliders->Value())
            if (collider) SwitchOff(*collider);
    if (auto* collider =
            OptionalVariable<platform::Ref<platform::Collider>>(_characterColliderCVK, &blackboard))
        if (collider->Value()) collider->Value()->SetEnabled(false);
    if (auto* renderer = OptionalVariable<platform::Ref<platform::Renderer>>(_rendererCVK, &blackboard))
        if (renderer->Value()) renderer->Value()->SetEnabled(false);
    return {renderers != nullptr, colliders != nullptr};
}

void InstantDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    if (!blackboard) return;
    // Only this actor's own result is stored. The calls for the used actors below drop theirs, so
    // they cannot overwrite these flags.
    std::tie(_renderersUseVar, _allCollidersUseVar) = Hide(*blackboard);
    for (const platform::Ref<ActorCVK>& key : _usedActors) {
        auto* used = OptionalVariable<platform::Ref<varnel::Actor>>(key, blackboard);
        // The same keys are looked up again in the other actor's blackboard, so each used actor
        // hides its own parts.
        if (used && used->Value()) Hide(used->Value()->VariableBlackboard());
    }
    // Comes after the hiding, so whoever reacts to this flag finds the renderers and colliders
    // already handled.
    if (auto* busy = OptionalVariable<bool>(_isBusyDyingCVK, blackboard)) {
        // Listeners see the dying begin and end within this one call.
        busy->SetValue(true);
        busy->SetValue(false);
    }
}

void FinalizeActorsInActorGroup::Start() {
    if (EventDelegationContainer* delegation = _delegation.Get()) {
        delegation->Register(*this);
        _registered = true;
    }
}

// Takes back only a registration that Start made; the flag is then cleared so a second call does
// nothing.
void FinalizeActorsInActorGroup::OnDestroy() {
    if (EventDelegationContainer* delegation = _delegation.Get(); delegation && _registered)
        delegation->Unregister(*this);
    _registered = false;
}

void FinalizeActorsInActorGroup::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_actorGroup);
}

void FinalizeActorsInActorGroup::OnDelegationBegin() {
    // Reports false before the routine starts, so the true sent at its end is the later of the
    // two.
    if (EventDelegationContainer* delegation = _delegation.Get()) delegation->UpdateDelegation(*this, false);
    StartRoutine(StopAndReport());
}

// The actors get one frame after the stop before completion is reported. The report is sent even
// without a group, so a missing one does not leave the delegation waiting. The container is
// fetched anew after the wait and not held across it.
platform::Routine FinalizeActorsInActorGroup::StopAndReport() {
    if (ActorGroup* group = _actorGroup.Get()) group->StopActors();
    co_await platform::NextFrame();
    if (EventDelegationContainer* delegation = _delegation.Get()) delegation->UpdateDelegation(*this, true);
}

}  // namespace varnel
