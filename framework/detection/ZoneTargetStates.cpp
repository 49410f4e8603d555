/*
 * Runs two states that watch a trigger zone, keep one target actor in a blackboard variable and
 * set a flag by whether that target qualifies. Zone enters and exits pick and drop the target, and
 * Check judges it on updates, by direction in ZoneDetectionHandlerState and by distance in
 * DistanceBasedMainDetectionState. OnActorEnter looks the fields up on the blackboard before it
 * subscribes, and OnActorExit takes the subscriptions back. The small helpers read a field without
 * a variable as null or false and ignore writes to it.
 */
#include "framework/detection/ZoneTargetStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/InterfaceCast.h"

namespace varnel {

namespace {

Actor* TargetOf(const TargetField& field) {
    return field.Variable() ? field.Variable()->Value().Get() : nullptr;
}
void SetTarget(TargetField& field, Actor* actor) {
    if (field.Variable()) field.Variable()->SetValue(platform::Ref<Actor>(actor));
}
void SetFlag(FlagField& field, bool value) {
    if (field.Variable()) field.Variable()->SetValue(value);
}
bool FlagOf(const FlagField& field) { return field.Variable() && field.Variable()->Value(); }
// Hears the zone's unique enters and exits, or stops hearing them.
template <auto OnEnter, auto OnExit, class State>
void ListenZone(TriggerMainDetectionState* zone, State& state, bool listen) {
    if (!zone) return;
    if (listen) {
        zone->onUniqueEnter().Add<OnEnter>(state);
        zone->onUniqueExit().Add<OnExit>(state);
    } else {
        zone->onUniqueEnter().Remove<OnEnter>(state);
        zone->onUniqueExit().Remove<OnExit>(state);
    }
}
// The leaving main ends the target when it is the target, or when there is none and it is no actor.
bool EndsTarget(Actor* target, IMainBehaviour* leaving) {
    // With actor A as the target, only A leaving ends it. With no target, a leaving actor changes
    // nothing.
    return target ? static_cast<IMainBehaviour*>(target) == leaving
                  : platform::InterfaceCast<varnel::Actor>(leaving) == nullptr;
}

}  // namespace

// ---- ZoneDetectionHandlerState

void ZoneDetectionHandlerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _balanceDisabled.Get(board);
    _zoneHasMain.Get(board);
    _targetToSet.Get(board);
    _aiTargetableDirection.Get(board);
    ListenZone<&ZoneDetectionHandlerState::OnZoneEnter, &ZoneDetectionHandlerState::OnZoneExit>(
        _zoneDetector.Get(), *this, true);
    // Only binds the callback. OnZoneEnter registers the listener once there is a target, and
    // DropTarget unregisters it.
    _updateListener.onInvoked = UpdateAction::Bind<&ZoneDetectionHandlerState::Check>(*this);
}

void ZoneDetectionHandlerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ListenZone<&ZoneDetectionHandlerState::OnZoneEnter, &ZoneDetectionHandlerState::OnZoneExit>(
        _zoneDetector.Get(), *this, false);
    // The state can be left while a target is still held, so the listener has to go here too.
    _updateListener.UnregisterTry();
}

void ZoneDetectionHandlerState::OnZoneEnter(const TriggerEventArgs& args) {
    // The first actor to enter stays the target until it is dropped; later ones are ignored
    // meanwhile.
    if (TargetOf(_targetToSet)) return;
    auto* actor = platform::InterfaceCast<varnel::Actor>(args.CollidedMain.Get());
    if (!actor) return;
    SetTarget(_targetToSet, actor);
    // A listener of the target or of the flag may leave the state: it checks no more then.
    if (!IsRunning()) return;
    Check();
    // Check writes the flag, whose listeners may also leave the state. Registering after that
    // would keep updates coming once OnActorExit has already unregistered.
    if (IsRunning()) _updateListener.RegisterTry(UpdateBehaviour());
}

void ZoneDetectionHandlerState::OnZoneExit(const TriggerEventArgs& args) {
    if (EndsTarget(TargetOf(_targetToSet), args.CollidedMain.Get())) DropTarget();
}

void ZoneDetectionHandlerState::DropTarget() {
    _updateListener.UnregisterTry();
    SetTarget(_targetToSet, nullptr);
    SetFlag(_zoneHasMain, false);
}

void ZoneDetectionHandlerState::Check() {
    varnel::Actor* target = TargetOf(_targetToSet);
    IActor* self = Actor();
    // A destroyed target counts as none.
    if (!target) {
        // Also ends the updates, so Check rests until another actor enters.
        DropTarget();
        return;
    }
    platform::Transform* reference =
        _aiTargetableDirection.Variable() ? _aiTargetableDirection.Variable()->Value().Get() : nullptr;
    platform::Transform* from = self ? self->MovementTransform() : nullptr;
    platform::Transform* to = target->MovementTransform();
    // Stays false when the reference or either movement transform is missing.
    bool targetable = false;
    if (reference && from && to) {
        const platform::Vector3 direction = (to->Position() - from->Position()).Normalized();
        // Only the sign counts: the target has to lie in the half-space ahead of the reference. A
        // forward of (0, 0, 1) with a direction of (0.6, 0, 0.8) gives 0.8 and passes, while (1,
        // 0, 0) gives 0 and fails.
        targetable = platform::Vector3::Dot(reference->Forward(), direction) > 0.0f;
    }
    // Only the flag falls here; the target is kept, so the flag can rise again on a later update.
    SetFlag(_zoneHasMain, targetable && !FlagOf(_balanceDisabled));
}

// ---- DistanceBasedMainDetectionState

void DistanceBasedMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _hasValidTarget.Get(board);
    _targetToSet.Get(board);
    _distance.Get(board);
    ListenZone<&DistanceBasedMainDetectionState::OnZoneEnter, &DistanceBasedMainDetectionState::OnZoneExit>(
        _triggerDetector.Get(), *this, true);
    // Check stays subscribed for the whole stay in the state, with or without a target, unlike the
    // listener of ZoneDetectionHandlerState.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&DistanceBasedMainDetectionState::Check>(*this));
}

void DistanceBasedMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ListenZone<&DistanceBasedMainDetectionState::OnZoneEnter, &DistanceBasedMainDetectionState::OnZoneExit>(
        _triggerDetector.Get(), *this, false);
    // Has to bind the same method and state as OnActorEnter did.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&DistanceBasedMainDetectionState::Check>(*this));
}

void DistanceBasedMainDetectionState::OnZoneEnter(const TriggerEventArgs& args) {
    TriggerMainDetectionState* zone = _triggerDetector.Get();
    _zoneHasMain = zone && !zone->DetectionDictionary().Empty();
    // A main that is no actor casts to null, so the target stays empty for the next enter.
    if (!TargetOf(_targetToSet))
        SetTarget(_targetToSet, platform::InterfaceCast<varnel::Actor>(args.CollidedMain.Get()));
}

void DistanceBasedMainDetectionState::OnZoneExit(const TriggerEventArgs& args) {
    TriggerMainDetectionState* zone = _triggerDetector.Get();
    // Others may still be inside after this exit, so the value comes from the zone's dictionary
    // instead of being set to false.
    _zoneHasMain = zone && !zone->DetectionDictionary().Empty();
    if (EndsTarget(TargetOf(_targetToSet), args.CollidedMain.Get())) SetTarget(_targetToSet, nullptr);
}

void DistanceBasedMainDetectionState::Check() {
    varnel::Actor* target = TargetOf(_targetToSet);
    // No target (one that left or was destroyed) is no valid target.
    if (!target) {
        // OnZoneExit clears only the target, so the flag falls here, on the next update.
        SetFlag(_hasValidTarget, false);
        return;
    }
    // With the zone empty, the flag keeps its last value.
    if (!_zoneHasMain) return;
    IActor* self = Actor();
    platform::Transform* from = self ? self->MovementTransform() : nullptr;
    if (!from) return;
    const float distance = (target->GetTransform()->Position() - from->Position()).Magnitude();
    const float limit = _distance.Variable() ? _distance.Variable()->Value() : 0.0f;
    // The limit itself is out of range: with a limit of 5, a distance of 4.9 passes and 5 fails.
    // Without a distance variable the limit is 0 and nothing passes, as a magnitude is not
    // negative.
    SetFlag(_hasValidTarget, distance < limit);
}

}  // namespace varnel
