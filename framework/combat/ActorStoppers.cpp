/*
 * Ends an actor, or just the state itself, when a condition comes true: a tagged contact, a
 * travelled distance, a timer, another state's finish or a particle stop. Each of these states
 * attaches its handler on entry and removes the same binding on exit, so both ends must name the
 * same method. The contact, distance and timer states go through ModalStopperState::Act, which
 * chooses by mode; the state-finish and particle ones have no mode and stop outright.
 * ReturnToPoolState waits for nothing: it hands the pooled object back on entry and finishes.
 */
#include "framework/combat/ActorStoppers.h"

#include "framework/combat/OptionalVariable.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/engine/ParticleListener.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Finish mode leaves the actor running and ends this state alone. In the other mode a state
// without an actor does nothing. The hit stopper can come here several times in one entry, once
// per matching contact.
void ModalStopperState::Act() {
    if (_stopMode == StopMode::Finish) {
        FinishIfNot();
    } else if (IActor* actor = Actor()) {
        actor->Stop();
    }
}

void StopActorAfterHitState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (TriggerDetector* detector = _triggerDetector.Get())
        detector->onTriggerEnter().Add<&StopActorAfterHitState::OnTriggerEnter>(*this);
}

void StopActorAfterHitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (TriggerDetector* detector = _triggerDetector.Get())
        detector->onTriggerEnter().Remove<&StopActorAfterHitState::OnTriggerEnter>(*this);
}

// The detector goes through the map as well as the base's references; left out, it would keep
// naming the object it named before the remap.
void StopActorAfterHitState::RemapRefs(const platform::RefMap& map) {
    ModalStopperState::RemapRefs(map);
    map.RemapInPlace(_triggerDetector);
}

void StopActorAfterHitState::OnTriggerEnter(platform::Collider& other) {
    if (other.GetSceneObject()->Tag() == _triggerTag) Act();
}

// Prefers the actor's movement transform and falls back to this state's own object, so a distance
// can be measured even without an actor.
platform::Vector3 StopActorAfterTravelledDistanceState::MovementPosition() const {
    IActor* actor = Actor();
    platform::Transform* movement = actor ? actor->MovementTransform() : nullptr;
    return movement ? movement->Position() : GetSceneObject()->GetTransform().Position();
}

void StopActorAfterTravelledDistanceState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _travelledDistance = 0.0f;
    _hasActed = false;
    // Both positions start at the present place, so the first update adds only movement made since
    // entry and not a jump from a position left by an earlier one.
    _oldPosition = _currentPosition = MovementPosition();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&StopActorAfterTravelledDistanceState::OnUpdate>(*this));
}

void StopActorAfterTravelledDistanceState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&StopActorAfterTravelledDistanceState::OnUpdate>(*this));
}

// Sums the length of each frame's step, which gives the path walked and not the distance from the
// start: 3 units out and 3 back count as 6.
void StopActorAfterTravelledDistanceState::OnUpdate() {
    if (_hasActed) return;
    _currentPosition = MovementPosition();
    _travelledDistance += platform::Vector3::Distance(_oldPosition, _currentPosition);
    _oldPosition = _currentPosition;
    // The comparison is strict, so a limit of 0 is not met by standing still. The flag is set
    // before acting, which keeps later updates from acting again until the next entry clears it.
    if (_travelledDistance > _distanceToReturn) {
        _hasActed = true;
        Act();
    }
}

void StopActorOnTimerFinishState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _timer.Reset();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&StopActorOnTimerFinishState::OnUpdate>(*this));
}

void StopActorOnTimerFinishState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&StopActorOnTimerFinishState::OnUpdate>(*this));
}

void StopActorOnTimerFinishState::OnUpdate() {
    // A timer found finished here was already dealt with, so Act runs only on the tick that
    // crosses the end.
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    if (_timer.IsFinished()) Act();
}

void StopActorOnStateFinishState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (MonoStateComponent* state = _state.Get())
        state->onStateFinish().Add<&StopActorOnStateFinishState::OnStateFinish>(*this);
}

void StopActorOnStateFinishState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (MonoStateComponent* state = _state.Get())
        state->onStateFinish().Remove<&StopActorOnStateFinishState::OnStateFinish>(*this);
}

void StopActorOnStateFinishState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_state);
}

// The stop goes through the main, and only when it is a MainBehaviour; with another kind, or none,
// nothing happens. The argument is unused because just one state is listened to.
void StopActorOnStateFinishState::OnStateFinish(IActorState*) {
    if (auto* main = dynamic_cast<MainBehaviour*>(Main())) main->StopIfNot();
}

void OnParticleStopStopActorState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (ParticleListener* listener = _particleListener.Get())
        listener->onParticleStopped().Add<&OnParticleStopStopActorState::OnParticleStopped>(*this);
}

void OnParticleStopStopActorState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (ParticleListener* listener = _particleListener.Get())
        listener->onParticleStopped().Remove<&OnParticleStopStopActorState::OnParticleStopped>(*this);
}

void OnParticleStopStopActorState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_particleListener);
}

void OnParticleStopStopActorState::OnParticleStopped(ParticleListener&) {
    if (IActor* actor = Actor()) actor->Stop();
}

void ReturnToPoolState::OnActorEnter() {
    IActor* actor = Actor();
    IVariableBlackboard* blackboard = VariableBlackboard();
    IVariable<platform::Ref<GOPoolMember>>* member =
        OptionalVariable<platform::Ref<GOPoolMember>>(_poolMemberCVK, blackboard);
    // An actor being destroyed is not put back for reuse. Finish follows outside the condition, so
    // a missing actor or pool member does not hold the state open.
    if (actor && !actor->IsBeingDestroyed() && member && member->Value()) member->Value()->ReturnPool();
    Finish();
}

}  // namespace varnel
