/*
 * Drives three kinds of enemy by moving their state machines on target, distance and health
 * conditions. The chicken and suicide bomber machines leave patrol through a single condition
 * each. The boss runs a loop through the shared EscapingBossDataSet: a decider state counts lost
 * health and sets a trigger, the branch machine consumes it and enters the run, and the finished
 * run lets the branch return. Leaving the run advances the point index, so the next run takes the
 * next point. Event subscriptions are made on entry and have to be undone on exit.
 */
#include "game/possession/minds/RoleMinds.h"

#include <string>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/UpdateFollowing.h"
#include "game/common/Yielders.h"
#include "game/possession/minds/EnemyMinds.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {

// Takes pointers because an initializer_list holds const copies of its elements; remapping those
// would leave the machine's own fields untouched.
void RemapFields(const platform::RefMap& map, std::initializer_list<varnel::StateField*> fields) {
    for (varnel::StateField* field : fields) map.RemapInPlace(field->MonoState);
}

platform::Vector3 FlatRole(platform::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// The base remaps its own references first. A StateField added to the authored struct must also
// join this list, or its MonoState is not passed through the map.
void AgentStateMachineChickenMind::RemapRefs(const platform::RefMap& map) {
    TargetingMindMachine::RemapRefs(map);
    RemapFields(map, {&_initialState, &_patrollingState, &_escapingState});
}

void AgentStateMachineChickenMind::OnRequireAddTransitions() {
    AddCallbackTransition(_patrollingState, _escapingState,
                          varnel::TransitionCondition::FromLambda(this, 1, [this] { return HasTarget(); }));
}

// Takes the level's end point. Without flow data or an end point the previous destination stays,
// so callers need no failure check.
void ChickenMindEscapeState::PickRandomDestination() {
    LevelFlowDataSet* flow = QVMainGroups::LevelFlowData();
    if (platform::Transform* end = flow ? flow->LevelEndPoint() : nullptr) _moveDestination = end->Position();
}

void ChickenMindEscapeState::OnBBMainEnter() {
    ChaserState::OnBBMainEnter();
    _turnSpeedData = Main()->TryGetDataSet<varnel::RodiNumericAttributeDataSet>(
        _turnSpeedAttributeKey ? _turnSpeedAttributeKey->ID() : std::string());
    _abilityTypeData = Main()->TryGetDataSet<AbilityTypeDataSet>("Skill");
    _movementData = Main()->TryGetDataSet<varnel::RodiMovementDataSet>();
    BeginChase(false);
    PickRandomDestination();
}

void ChickenMindEscapeState::OnBBMainExit() {
    ChaserState::OnBBMainExit();
    EndChase();
    // A flee cut short keeps _goToDestination: a later entry flees on and starts no new one.
    StopAllRoutines();
}

// Refreshes the destination before the chaser check, so a moved end point is followed even during
// a flee. At most one Flee() runs at a time, because _goToDestination blocks a second start until
// the routine clears it.
void ChickenMindEscapeState::OnChaseUpdate() {
    PickRandomDestination();
    platform::Transform* chaser = _chaseTarget.Get();
    if (!chaser) return;
    // The distance includes height and the comparison is strict: with a trigger distance of 5, a
    // chaser at 4.9 starts the flee and one at exactly 5 does not.
    if (platform::Vector3::Distance(chaser->Position(), GetTransform()->Position()) <
            _escapeTriggerDistance &&
        !_goToDestination) {
        _goToDestination = true;
        StartRoutine(Flee());
    }
    // While something else overrides the destination, neither the mover nor the look rotation is
    // touched, though a flee started just above still runs its time.
    if (!_aiData || _aiData->DestinationOverrided) return;
    varnel::PathfindingCalculatorLite* mover = detail::MoverOf(_aiData);
    if (_goToDestination) {
        if (mover) mover->SetDestination(_moveDestination);
        return;
    }
    // Its own position as the destination makes the chicken stand still while it turns.
    if (mover) mover->SetDestination(GetTransform()->Position());
    platform::Transform* own = detail::MovementTransformOf(Main());
    if (!own || !_movementData) return;
    // Dropping the height difference keeps the chicken upright when the chaser stands higher or
    // lower.
    const platform::Vector3 toChaser = FlatRole(chaser->Position() - own->Position());
    // The product is used as the Slerp fraction, not as an angle: a speed of 5 over a 0.02 s frame
    // turns a tenth of the remaining way. Without the attribute it is 0 and the rotation stays.
    const float turn = (_turnSpeedData ? _turnSpeedData->Current() : 0.0f) * platform::Time::DeltaTime();
    _movementData->SetDesiredLookRotation(platform::Quaternion::Slerp(
        _movementData->DesiredLookRotation(), platform::Quaternion::LookRotation(toChaser), turn));
}

void ChickenMindEscapeState::DesireBaseBodyAbility() {
    if (auto* usage = Main() ? Main()->TryGetDataSet<AbilityUsageDataSet>("BaseBody") : nullptr)
        usage->SetIsDesireUseAbility(true);
}

// The first full flee asks for the ability at 0, 1 and 2 seconds and ends at 3. Later flees find
// _firstCastedBombs set and ask just once, at the start, but last equally long.
platform::Routine ChickenMindEscapeState::Flee() {
    DesireBaseBodyAbility();
    co_await Yielders::Get(1.0f);
    if (!_firstCastedBombs) DesireBaseBodyAbility();
    co_await Yielders::Get(1.0f);
    if (!_firstCastedBombs) DesireBaseBodyAbility();
    co_await Yielders::Get(1.0f);
    // Lets the next chase update start another flee if the chaser is still close.
    _goToDestination = false;
    _firstCastedBombs = true;
}

void AgentStateMachineSuicideBomberMind::RemapRefs(const platform::RefMap& map) {
    TargetingMindMachine::RemapRefs(map);
    RemapFields(map, {&_initialState, &_patrollingState, &_chasingState});
}

// A main without living data counts as alive, so a missing data set does not stop the chase.
bool AgentStateMachineSuicideBomberMind::ShouldChase() const {
    if (!HasTarget()) return false;
    auto* living = Main() ? Main()->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
    return !living || !living->IsDead();
}

void AgentStateMachineSuicideBomberMind::OnRequireAddTransitions() {
    AddCallbackTransition(_patrollingState, _chasingState,
                          varnel::TransitionCondition::FromLambda(this, 1, [this] { return ShouldChase(); }));
}

// The index is stored before the event is raised, so a handler that reads it back sees the new
// value. Setting the same index raises nothing.
void EscapingBossDataSet::SetCurrentPointIndex(int index) {
    const int old = _currentPointIndex;
    _currentPointIndex = index;
    if (old != index) _onCurrentPointIndexChanged.Raise(Main(), old, index);
}

// Wraps the stored index, which itself grows without limit. The empty check must come first, since
// the remainder by a count of 0 is undefined.
platform::Transform* EscapingBossDataSet::GetCurrentPoint() const {
    if (_points.empty()) {
        const std::string owner = Main() ? Main()->GetSceneObject()->Name() : std::string("An escaping boss");
        platform::Log::Error(owner + " has no escape points to run to");
        return nullptr;
    }
    const int count = static_cast<int>(_points.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 3 points,
    // index 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    const int at = ((_currentPointIndex % count) + count) % count;
    return _points[static_cast<size_t>(at)].Get();
}

void EscapingBossManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _escapingBossData);
}

// The points sit inside the data set held by the manifest, so the manifest passes them through the
// map itself.
void EscapingBossManifest::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto& point : _escapingBossData._points) map.RemapInPlace(point);
}

void AgentStateMachineBossEscapeBranch::RemapRefs(const platform::RefMap& map) {
    MoldedStateMachineComponent::RemapRefs(map);
    RemapFields(map, {&_chaseState, &_notEscape, &_escapeState});
}

void AgentStateMachineBossEscapeBranch::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _escapingBossData = Main()->TryGetDataSet<EscapingBossDataSet>();
    _targetingData = Main()->TryGetDataSet<AgentTargetingDataSet>();
}

void AgentStateMachineBossEscapeBranch::OnBBMainExit() { MoldedStateMachineComponent::OnBBMainExit(); }

void AgentStateMachineBossEscapeBranch::OnRequireAddTransitions() {
    // This condition has a side effect: it clears the trigger as it returns true, so one trigger
    // pays for one escape. Evaluating it anywhere else would swallow the trigger.
    AddCallbackTransition(_notEscape, _escapeState, varnel::TransitionCondition::FromLambda(this, 1, [this] {
                              if (!_escapingBossData || !_escapingBossData->ShouldEscapeTrigger())
                                  return false;
                              _escapingBossData->SetShouldEscapeTrigger(false);
                              return true;
                          }));
    // An empty escape field yields no state and counts as not finished.
    AddCallbackTransition(_escapeState, _notEscape, varnel::TransitionCondition::FromLambda(this, 2, [this] {
                              varnel::IActorState* run = _escapeState.State();
                              return run && run->IsFinished();
                          }));
}

// Without a health data set the state stays idle and subscribes to nothing. Otherwise the
// countdown restarts from the full required damage at each entry, so damage from an earlier stay
// does not carry over.
void BossEscapeDeciderState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _health = Main()->TryGetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    if (!_health) return;
    _escapingBossData = Main()->TryGetDataSet<EscapingBossDataSet>();
    _remainingHealthToEscape = _escapingBossData ? _escapingBossData->RequiredDamageToEscape() : 0.0f;
    _health->onCurrentChanged().Add<&BossEscapeDeciderState::OnHealthChanged>(*this);
}

void BossEscapeDeciderState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_health) _health->onCurrentChanged().Remove<&BossEscapeDeciderState::OnHealthChanged>(*this);
}

void BossEscapeDeciderState::OnHealthChanged(varnel::IMainBehaviour*, float old, float now) {
    // Healing makes old - now negative and raises the countdown again. With 3 required, health
    // going 10 to 8 leaves 1, and 8 to 7 leaves 0, which sets the trigger; healing by 1 before the
    // branch consumes it would withdraw it.
    _remainingHealthToEscape -= old - now;
    if (_escapingBossData) _escapingBossData->SetShouldEscapeTrigger(_remainingHealthToEscape <= 0.0f);
}

void BossEscapeState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _aiData = Main()->TryGetDataSet<AIAgentDataSet>();
    _escapingBossData = Main()->TryGetDataSet<EscapingBossDataSet>();
    // Raised before the point is looked up, so it fires even when there is nowhere to run.
    if (varnel::EventSignalContainer* kill = _killPlayerHostEvent.Get()) kill->Raise();
    // The same state object is entered again for later runs, so time spent on the last one has to
    // be dropped.
    _timeOutTimer.Reset();
    platform::Transform* point = _escapingBossData ? _escapingBossData->GetCurrentPoint() : nullptr;
    if (!point) {
        // Nowhere to run: the branch returns at its next evaluation.
        FinishIfNot();
        return;
    }
    varnel::PathfindingCalculatorLite* mover = detail::MoverOf(_aiData);
    if (mover) mover->SetDestination(point->Position());
    if (auto* targetable = Main()->TryGetDataSet<AgentTargetableDataSet>())
        targetable->SetIsTargetable(false);
    // Records whether the arrival event is subscribed. Without a mover no arrival can come, and
    // the timeout alone ends the run.
    _followsMover = mover != nullptr;
    if (mover) mover->onTargetReached().Add<&BossEscapeState::OnTargetReached>(*this);
    FollowUpdate<&BossEscapeState::OnUpdate>(*this, _update, true);
}

// Runs after a completed, timed out or pointless run alike: the boss becomes targetable again and
// the index moves on by one in each case.
void BossEscapeState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (auto* targetable = Main()->TryGetDataSet<AgentTargetableDataSet>()) targetable->SetIsTargetable(true);
    if (_followsMover)
        if (varnel::PathfindingCalculatorLite* mover = detail::MoverOf(_aiData))
            mover->onTargetReached().Remove<&BossEscapeState::OnTargetReached>(*this);
    _followsMover = false;
    FollowUpdate<&BossEscapeState::OnUpdate>(*this, _update, false);
    if (_escapingBossData)
        _escapingBossData->SetCurrentPointIndex(_escapingBossData->CurrentPointIndex() + 1);
}

// Backs up the arrival event, so a boss that cannot reach its point still finishes and the branch
// can return.
void BossEscapeState::OnUpdate() {
    _timeOutTimer.Tick(1.0f);
    if (_timeOutTimer.IsFinished()) FinishIfNot();
}

}  // namespace qv
