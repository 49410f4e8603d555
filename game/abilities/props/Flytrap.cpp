/*
 * Runs a plant that grows when it is occupied, wilts when it is left and strikes at targets with a
 * tentacle. The state machine goes from not occupied to growing to occupied and back, and the
 * growing states report through a shared flag in the flytrap data set. The flytrap states also
 * blend a tail chain in and out, while the cactus states work without one. The attack state checks
 * its current target on each update and runs a strike as a timed routine, with a busy flag keeping
 * strikes from overlapping.
 */
#include "game/abilities/props/Flytrap.h"

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/core/RefMap.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace props {
// Takes the getter and setter as member pointers, so one helper can tween different float
// properties of the tail.
platform::Tween TweenTail(platform::TailChain& tail, float (platform::TailChain::*get)() const,
                          void (platform::TailChain::*set)(float), float to, float duration) {
    // The tween may outlive the tail, so the lambdas hold a Ref and test it: once the tail is
    // gone, reads give 0 and writes do nothing.
    platform::Ref<platform::TailChain> chain(&tail);
    return platform::Tweens::To([chain, get] { return chain ? (chain.Get()->*get)() : 0.0f; },
                                [chain, set](float value) {
                                    if (chain) (chain.Get()->*set)(value);
                                },
                                to, duration)
        .SetTarget(tail);
}
}  // namespace props

namespace {
void AddMainTag(varnel::IMainBehaviour* main, const std::string& tag) {
    // The tag is added only when the main object is a MainBehaviour; for other implementations the
    // call does nothing.
    if (auto* behaviour = platform::InterfaceCast<varnel::MainBehaviour>(main)) behaviour->AddTag(tag);
}

platform::AnimationState* PlayTransition(platform::AnimationDeck* deck,
                                         platform::ClipTransition* transition) {
    // The result is null when the deck or the transition is missing, and OnEnd accepts that.
    return deck && transition ? deck->Play(*transition) : nullptr;
}

void Trigger(platform::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// The model shows and grows while the plant top wilts; answers the grow animation's state.
platform::AnimationState* StartGrowing(FlytrapDataSet& data) {
    props::SetActive(data._flyTrapModel, true);
    Trigger(data.PlantAnimator(), "Wilt");
    return PlayTransition(data.Clipdeck(), data.GrowAnimation());
}

// The model wilts while the plant top shows and grows again; answers the wilt animation's state.
platform::AnimationState* StartWilting(FlytrapDataSet& data) {
    platform::AnimationState* state = PlayTransition(data.Clipdeck(), data.WiltingAnimation());
    props::SetActive(data._plantTopObject, true);
    Trigger(data.PlantAnimator(), "Grow");
    return state;
}

// Calls back once when the animation state ends.
template <auto Method, class Owner>
void OnEnd(platform::AnimationState* state, Owner& owner, bool add) {
    // With no state there is no end to wait for, so the callback is neither added nor removed.
    if (!state) return;
    // Adding and removing build the delegate from the same method and owner, which lets the
    // removal match the earlier add.
    const auto callback = platform::Delegate<void()>::Bind<Method>(owner);
    if (add) {
        state->Events().OnEnd().Add(callback);
    } else {
        state->Events().OnEnd().Remove(callback);
    }
}
}  // namespace

void FlytrapManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _flytrapData);
    InstallData(main, _agentConditionData);
    InstallData(main, _targetableData);
    InstallData(main, _targetingData);
    InstallData(main, _livingData);
    InstallData(main, _agentPlayerInputData);
    InstallData(main, _movementData);
    InstallData(main, _agentGroundedMoveData);
    InstallData(main, _proximityHostileDetectionData);
    InstallData(main, _hittableData);
    InstallData(main, _disableReceiverData);
    InstallDictionaryDataElement(main, "MoveSpeed", _moveSpeed);
    // The numeric attributes go in under string keys. The attack state looks up its target's
    // health by this same "Health" key, so the spelling has to match.
    InstallDictionaryDataElement(main, "Health", _healthData);
    InstallDictionaryDataElement(main, "Power", _power);
    InstallDictionaryDataElement(main, "ProjectileSpeedMultiplier", _projectileSpeedMultiplier);
    InstallDictionaryDataElement(main, "AimingSpeedMultiplier", _aimingSpeedMultiplier);
}

// Redirects the three state fields through the map after the base has done its own references, so
// that a remapped machine runs the mapped states.
void FlytrapStateMachine::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    for (varnel::StateField* field : {&_growing, &_occupied, &_notOccupied})
        map.RemapInPlace(field->MonoState);
}

void FlytrapStateMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    _flytrapData = &Main()->GetDataSet<FlytrapDataSet>();
}

// Adds a one-way cycle: not occupied, growing, occupied, not occupied. No transition added here
// leads from growing straight back, so a player who leaves during growth is noticed once the
// occupied state has been reached.
void FlytrapStateMachine::OnRequireAddTransitions() {
    using Condition = varnel::TransitionCondition;
    AddCallbackTransition(_occupied, _notOccupied,
                          Condition::FromLambda(this, 1, [this] { return !Occupied(); }));
    AddCallbackTransition(_notOccupied, _growing,
                          Condition::FromLambda(this, 2, [this] { return Occupied(); }));
    AddCallbackTransition(_growing, _occupied, Condition::FromLambda(this, 3, [this] {
                              // The data pointer is null until entry, which counts as not grown
                              // yet.
                              return _flytrapData && _flytrapData->GrowingCompleted;
                          }));
}

// Growing has two stages: first the grow animation, then a blend of the tail. The update callback
// is added only when the animation ends.
void FlytrapGrowingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _characterData = Main()->TryGetDataSet<CharacterDataSet>();
    _flyTrapData = &Main()->GetDataSet<FlytrapDataSet>();
    _animState = StartGrowing(*_flyTrapData);
    OnEnd<&FlytrapGrowingState::OnGrowingEnd>(_animState.Get(), *this, true);
}

void FlytrapGrowingState::OnGrowingEnd() {
    // The tail is switched on before the updates that blend it begin.
    if (platform::TailChain* tail = _flyTrapData->TailAnimator.Get()) tail->SetEnabled(true);
    // Removes itself so that a later end of the same animation state does not start the blend
    // stage again.
    OnEnd<&FlytrapGrowingState::OnGrowingEnd>(_animState.Get(), *this, false);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&FlytrapGrowingState::OnUpdate>(*this));
}

void FlytrapGrowingState::OnUpdate() {
    platform::TailChain* tail = _flyTrapData->TailAnimator.Get();
    if (tail) {
        props::TweenTail(*tail, &platform::TailChain::TailMotionAmount,
                         &platform::TailChain::SetTailMotionAmount, 0.75f, 0.3f);
        props::TweenTail(*tail, &platform::TailChain::IKBlend, &platform::TailChain::SetIKBlend, 1.0f, 0.3f);
    }
    // A blend of 0.99 counts as finished, so the state does not wait for the float to reach
    // exactly 1. A plant without a tail passes on its first update.
    if (tail && tail->IKBlend() < 0.99f) return;
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&FlytrapGrowingState::OnUpdate>(*this));
    // This flag is what the state machine's condition for leaving the growing state tests.
    _flyTrapData->GrowingCompleted = true;
}

void FlytrapGrowingState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Needed when the state is left during the blend. After a finished blend OnUpdate has already
    // removed itself.
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&FlytrapGrowingState::OnUpdate>(*this));
}

void FlytrapOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _characterData = Main()->TryGetDataSet<CharacterDataSet>();
    _flyTrapData = &Main()->GetDataSet<FlytrapDataSet>();
    _inputData = &Main()->GetDataSet<AgentPlayerInputData>();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    AddMainTag(Main(), "Player");
    // The plant stays targetable while a player is in it.
    _targetableData->SetIsTargetable(true);
    if (platform::TailChain* tail = _flyTrapData->TailAnimator.Get()) tail->SetEnabled(true);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&FlytrapOccupiedState::OnUpdate>(*this));
}

void FlytrapOccupiedState::OnUpdate() {
    // The tail curls at 0.75 while there is no move input and relaxes to 0.3 while the plant
    // moves.
    if (platform::TailChain* tail = _flyTrapData->TailAnimator.Get())
        tail->SetCurling(_inputData->MoveInput() == platform::Vector3{} ? 0.75f : 0.3f);
}

void FlytrapOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (platform::TailChain* tail = _flyTrapData->TailAnimator.Get()) tail->SetEnabled(false);
    // Wilting begins on exit and plays on after the state has been left. The data pointer and the
    // animation reference therefore have to stay usable until OnWiltingEnd runs.
    _animState = StartWilting(*_flyTrapData);
    OnEnd<&FlytrapOccupiedState::OnWiltingEnd>(_animState.Get(), *this, true);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&FlytrapOccupiedState::OnUpdate>(*this));
}

void FlytrapOccupiedState::OnWiltingEnd() {
    // The model is hidden only now, because hiding it on exit would cut off the wilt animation.
    props::SetActive(_flyTrapData->_flyTrapModel, false);
    OnEnd<&FlytrapOccupiedState::OnWiltingEnd>(_animState.Get(), *this, false);
}

// Like the flytrap's growth but without a tail to blend, so the end of the animation completes it
// and no update is needed.
void CactusGrowingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _flyTrapData = &Main()->GetDataSet<FlytrapDataSet>();
    _animState = StartGrowing(*_flyTrapData);
    OnEnd<&CactusGrowingState::OnGrowingEnd>(_animState.Get(), *this, true);
}

void CactusGrowingState::OnGrowingEnd() {
    // One end is enough per entry; the callback is added again the next time the state is entered.
    OnEnd<&CactusGrowingState::OnGrowingEnd>(_animState.Get(), *this, false);
    _flyTrapData->GrowingCompleted = true;
}

void CactusOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _flyTrapData = &Main()->GetDataSet<FlytrapDataSet>();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    AddMainTag(Main(), "Player");
    _targetableData->SetIsTargetable(true);
    // The panel is hidden for the whole occupation, and exit brings it back.
    props::ToggleJoystickPanel(false);
}

void CactusOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // As with the flytrap, the wilt outlasts the state and its end callback hides the model.
    _animState = StartWilting(*_flyTrapData);
    OnEnd<&CactusOccupiedState::OnWiltingEnd>(_animState.Get(), *this, true);
    props::ToggleJoystickPanel(true);
}

void CactusOccupiedState::OnWiltingEnd() {
    props::SetActive(_flyTrapData->_flyTrapModel, false);
    OnEnd<&CactusOccupiedState::OnWiltingEnd>(_animState.Get(), *this, false);
}

void FlytrapAttackState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _rodiMovementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _agentTargetingData = &Main()->GetDataSet<AgentTargetingDataSet>();
    _flytrapData = &Main()->GetDataSet<FlytrapDataSet>();
    // The references are copied from the data set into the state's own fields, which the strike
    // and the reset then use.
    TailAnim = _flytrapData->TailAnimator;
    TentFirstPos = _flytrapData->TentFirstPos;
    _tentacleTarget = _flytrapData->_tentacleTarget;
    // Entry clears the flag so that a strike left unfinished earlier cannot block new ones.
    _tentacleBusy = false;
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&FlytrapAttackState::OnUpdate>(*this));
}

// Holds the idle tentacle at rest and looks for a reason to strike. A strike needs a current
// target, movement transforms on both sides, a distance within range and health above zero.
void FlytrapAttackState::OnUpdate() {
    platform::Transform* tip = _tentacleTarget.Get();
    platform::Transform* rest = TentFirstPos.Get();
    // The tip is put back on the rest point each update so that it follows the plant. During a
    // strike this must not happen, as it would fight the tweens that move the tip.
    if (!_tentacleBusy && tip && rest) tip->SetPosition(rest->Position());
    varnel::IMainBehaviour* target = _agentTargetingData->CurrentTarget();
    if (!target || _tentacleBusy) return;
    platform::Transform* own = Main()->MovementTransform();
    platform::Transform* their = target->MovementTransform();
    if (!own || !their) return;
    // A target exactly at attack range is still struck, since only a greater distance is turned
    // away.
    if (platform::Vector3::Distance(own->Position(), their->Position()) > _flytrapData->AttackRange()) return;
    auto* health = target->TryGetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    // Targets without health data or with none left are passed over.
    if (!health || !(health->Current() > 0.0f)) return;
    // The current target may change while the strike waits, so the damage goes to the one stored
    // here.
    _lockedInTarget = target;
    StartRoutine(Strike());
}

// Sends the tip to the target, deals the damage on arrival and brings the tip home. With a
// Duration of 0.4 and a DurationToIdle of 0.3, the damage falls at 0.4 seconds, the hit sounds
// follow at 0.5 and the tip is back at 0.7.
platform::Routine FlytrapAttackState::Strike() {
    // The plant stands still from here until OnTentacleFinished lets it move again.
    _rodiMovementData->SetCanMove(false);
    platform::Transform* strikeAt = nullptr;
    // The point to strike comes from the target's blackboard, under the key authored for this
    // state. Each link is tested because the target, the blackboard, the key or the variable can
    // be absent.
    if (varnel::IMainBehaviour* target = _lockedInTarget.Get())
        if (varnel::IVariableBlackboard* blackboard = varnel::VActorExtension::GetBlackboard(*target))
            if (const varnel::TransformCVK* key = _targetedTransformCVK.Get())
                if (auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key))
                    strikeAt = variable->Value().Get();
    // The position is read once. A target that moves during the strike does not bend its path, and
    // the effect appears at this same point.
    const platform::Vector3 point = strikeAt ? strikeAt->Position() : platform::Vector3{};
    // Set before the tween starts, so that OnUpdate stops pinning the tip to its rest point.
    _tentacleBusy = true;
    if (platform::TailChain* tail = TailAnim.Get())
        props::TweenTail(*tail, &platform::TailChain::TailMotionAmount,
                         &platform::TailChain::SetTailMotionAmount, 0.1f, 0.3f);
    if (platform::Transform* tip = _tentacleTarget.Get())
        platform::Tweens::Move(*tip, point, Duration).SetEase(easeType);
    co_await platform::Seconds(Duration);

    // The references are read again after the wait, because the objects may have gone in the
    // meantime.
    if (platform::Transform* tip = _tentacleTarget.Get(); tip && TentFirstPos)
        platform::Tweens::Move(*tip, TentFirstPos->Position(), DurationToIdle)
            .SetEase(easeTypeToIdle)
            .OnComplete(platform::Delegate<void()>::Bind<&FlytrapAttackState::OnTentacleFinished>(*this));
    // No second range check is made, so the stored target is hit even if it has moved away since
    // the strike began.
    Damage();
    if (platform::Template* fx = _flytrapData->ExplosionFx())
        if (varnel::IGameObjectPoolKeeper* pool = Main()->GOPool())
            varnel::VPoolExtension::Retrieve(*pool, fx->Root(), point, platform::Quaternion::identity);
    platform::AudioSource* source = _flytrapData->AudioSource();
    if (source) source->PlayOneShot(_flytrapData->TentacleWooshSound());
    // The short wait separates the woosh from the two hit sounds.
    co_await platform::Seconds(0.1f);

    if (source) {
        source->PlayOneShot(_flytrapData->TentacleHitSound());
        source->PlayOneShot(_flytrapData->TentacleHitSound2());
    }
}

// Reports the hit through events and changes no health itself. The plant is both applier and
// source, and the source point is this object's position, not the tip's.
void FlytrapAttackState::Damage() {
    varnel::MainToMainInteractionArgs args;
    args.Applier = Main();
    args.Source = Main();
    args.Target = _lockedInTarget.Get();
    args.PositionalEffectData.SourcePoint = GetSceneObject()->GetTransform().Position();
    if (varnel::MainToMainEventSignalContainer* hit = _physicalHitEvent.Get()) hit->Raise(args);
    if (varnel::EventSignalContainer* feedback = _feedbackEvent.Get()) feedback->Raise();
}

// Runs when the return tween completes. It gives back the movement that Strike took away, allows
// the next strike and restores the tail motion from 0.1 to 0.75, the value the growing state
// blends to.
void FlytrapAttackState::OnTentacleFinished() {
    if (_rodiMovementData) _rodiMovementData->SetCanMove(true);
    _tentacleBusy = false;
    if (platform::TailChain* tail = TailAnim.Get()) tail->SetTailMotionAmount(0.75f);
}

void FlytrapAttackState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Leaving in the middle of a strike must not leave the tip out at the target, so it is put
    // back here.
    ResetTentacle();
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&FlytrapAttackState::OnUpdate>(*this));
}

// Places the tip at rest at once, without the return tween, and clears the busy flag and the
// damped tail motion.
void FlytrapAttackState::ResetTentacle() {
    if (platform::Transform* tip = _tentacleTarget.Get(); tip && TentFirstPos)
        tip->SetPosition(TentFirstPos->Position());
    _tentacleBusy = false;
    if (platform::TailChain* tail = TailAnim.Get()) tail->SetTailMotionAmount(0.75f);
}

}  // namespace qv
