/*
 * Runs an enemy through patrolling, chasing and searching, and lets the player's progress along
 * the course count as an attack on it. The state machine picks the state from the current target
 * and the SuspiciousEnded flag, while the states steer by setting destinations on the mover held
 * by the agent's pathfinding state. States share no direct links: the chase writes the last seen
 * position into the targeting data on exit, and the search reads it from there. Data sets are
 * looked up on entry and may be missing, so their pointers are tested before use. Update and event
 * subscriptions made on entry are dropped on exit.
 */
#include "game/possession/minds/EnemyMinds.h"

#include "framework/character/RodiMovementDataSet.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/UpdateFollowing.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Time.h"

namespace qv {

namespace detail {

// Looks the state up afresh on each call and accepts a null data set, so callers test a single
// result instead of every link on the way.
varnel::PathfindingCalculatorLite* MoverOf(AIAgentDataSet* aiData) {
    QVPathfindingState* state = aiData ? aiData->PathfindingState.Get() : nullptr;
    return state ? &state->Pathfinding() : nullptr;
}

void EnterPathfinding(AIAgentDataSet* aiData, varnel::IMainBehaviour* owner, bool onlyIfNotRunning) {
    QVPathfindingState* state = aiData ? aiData->PathfindingState.Get() : nullptr;
    if (!state) return;
    if (onlyIfNotRunning)
        state->CheckoutEnterIfNotRunning(owner);
    else
        state->CheckoutEnter(owner);
}

// Does nothing without a data set or state, which lets exit code call it without checking whether
// entry found one.
void ExitPathfinding(AIAgentDataSet* aiData) {
    if (QVPathfindingState* state = aiData ? aiData->PathfindingState.Get() : nullptr) state->CheckoutExit();
}

// Accepts none, so a target or player that may be missing can be passed straight in.
platform::Transform* MovementTransformOf(varnel::IMainBehaviour* main) {
    auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

}  // namespace detail

namespace {

// Wraps a const member test as a transition condition. The lambda holds a plain pointer to the
// machine, so it must not be evaluated after the machine is gone; the key sets conditions of the
// same owner apart.
template <class Self>
varnel::TransitionCondition When(Self* self, int key, bool (Self::*test)() const) {
    return varnel::TransitionCondition::FromLambda(self, key, [self, test] { return (self->*test)(); });
}

}  // namespace

namespace detail {

bool TargetingMindMachine::HasTarget() const { return _targetingData && _targetingData->CurrentTarget(); }

// Either data set may be missing. The tests then read false, so without targeting data the patrol
// is not left for a chase.
void TargetingMindMachine::OnBBMainEnter() {
    MoldedStateMachineComponent::OnBBMainEnter();
    _agentConditionData = Main()->TryGetDataSet<AgentConditionData>();
    _targetingData = Main()->TryGetDataSet<AgentTargetingDataSet>();
}

}  // namespace detail

void AgentStateMachineStandartMind::RemapRefs(const platform::RefMap& map) {
    TargetingMindMachine::RemapRefs(map);
    // A state field added to the authored struct must be added to this list too, or its reference
    // will keep pointing at the unmapped object.
    for (varnel::StateField* field : {&_initialState, &_patrollingState, &_chasingState, &_suspiciousState})
        map.RemapInPlace(field->MonoState);
}

bool AgentStateMachineStandartMind::SuspiciousEnded() const {
    return _agentConditionData && _agentConditionData->SuspiciousEnded;
}

// The transitions added here form a one-way loop: a target starts the chase, its loss starts the
// search, and the end of the search resumes the patrol. The keys 1, 2 and 3 must stay distinct.
void AgentStateMachineStandartMind::OnRequireAddTransitions() {
    using Self = AgentStateMachineStandartMind;
    AddCallbackTransition(_patrollingState, _chasingState, When<Self>(this, 1, &Self::HasTarget));
    AddCallbackTransition(_chasingState, _suspiciousState,
                          varnel::TransitionCondition::FromLambda(this, 2, [this] { return !HasTarget(); }));
    AddCallbackTransition(_suspiciousState, _patrollingState, When<Self>(this, 3, &Self::SuspiciousEnded));
}

void AgentMindPatrollingState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    for (PatrollingPoint& point : PatrollingPoints) map.RemapInPlace(point.Point);
}

varnel::PathfindingCalculatorLite* AgentMindPatrollingState::Pathfinding() const {
    return detail::MoverOf(_aiData);
}

// Steps the index and wraps it: with three points, index 2 becomes 3 and then 0, and a single
// point leads back to itself. The point is copied, wait time included, and becomes current even
// when there is no mover or transform to walk with.
void AgentMindPatrollingState::GoToNextPoint() {
    if (PatrollingPoints.empty()) return;
    ++mCurrentPointIndex;
    if (mCurrentPointIndex >= static_cast<int>(PatrollingPoints.size())) mCurrentPointIndex = 0;
    mCurrentPoint = PatrollingPoints[static_cast<size_t>(mCurrentPointIndex)];
    varnel::PathfindingCalculatorLite* mover = Pathfinding();
    if (mover && mCurrentPoint.Point) mover->SetDestination(mCurrentPoint.Point->Position());
}

// Counts down by frame time and moves on once the value drops below zero. A wait of 0.5 with
// frames of 0.2 goes through 0.3 and 0.1 to -0.1, so the agent leaves on the third frame.
void AgentMindPatrollingState::Wait() {
    mWaitTime -= platform::Time::DeltaTime();
    if (mWaitTime < 0.0f) GoToNextPoint();
}

void AgentMindPatrollingState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _agentReferenceData = Main()->TryGetDataSet<CharacterDataSet>();
    _agentConditionData = Main()->TryGetDataSet<AgentConditionData>();
    _agentPlayerInputData = Main()->TryGetDataSet<AgentPlayerInputData>();
    _aiData = Main()->TryGetDataSet<AIAgentDataSet>();
    // Comes before the check for points because the exit leaves pathfinding whether or not there
    // was anything to walk.
    detail::EnterPathfinding(_aiData, Main());
    // Remembered for the exit, which must remove the update only if this entry added it.
    _patrols = !PatrollingPoints.empty();
    if (!_patrols) {
        platform::Log::Error(Main()->GetSceneObject()->Name() + " has no patrolling points to walk",
                             GetSceneObject());
        return;
    }
    FollowUpdate<&AgentMindPatrollingState::OnUpdate>(*this, _update, true);
    // Points may be children of the agent and would then travel with it. They are detached,
    // keeping their world positions, before the transform is moved below.
    for (PatrollingPoint& point : PatrollingPoints)
        if (point.Point) point.Point->SetParent(nullptr, true);
    mCurrentPointIndex = 0;
    mCurrentPoint = PatrollingPoints.front();
    if (mCurrentPoint.Point) GetTransform()->SetPosition(mCurrentPoint.Point->Position());
    // The agent already stands on the first point, so this sends it to the second, or back to the
    // first if there is no other.
    GoToNextPoint();
}

void AgentMindPatrollingState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (_patrols) FollowUpdate<&AgentMindPatrollingState::OnUpdate>(*this, _update, false);
    detail::ExitPathfinding(_aiData);
}

void AgentMindPatrollingState::OnUpdate() {
    if (mWaitTime > 0.0f) {
        Wait();
        return;
    }
    varnel::PathfindingCalculatorLite* mover = Pathfinding();
    // Arrival counts only when no path is still being worked out, since a fresh destination may
    // not be reflected in the mover yet.
    if (!mover || mover->pathPending() || !mover->reachedDestination()) return;
    mWaitTime = mCurrentPoint.WaitTime;
    // A point without a wait sends the agent on at once instead of holding it there for good.
    if (mWaitTime <= 0.0f) GoToNextPoint();
}

void AgentMindSuspiciousState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _targetingData = Main()->TryGetDataSet<AgentTargetingDataSet>();
    _aiData = Main()->TryGetDataSet<AIAgentDataSet>();
    _conditionData = Main()->TryGetDataSet<AgentConditionData>();
    detail::EnterPathfinding(_aiData, Main());
    FollowUpdate<&AgentMindSuspiciousState::OnUpdate>(*this, _update, true);
}

void AgentMindSuspiciousState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    detail::ExitPathfinding(_aiData);
    FollowUpdate<&AgentMindSuspiciousState::OnUpdate>(*this, _update, false);
}

// Sets the destination again each frame, so a changed last seen position is followed. The search
// ends at a distance of exactly 1 as well, measured from the movement transform and including
// height.
void AgentMindSuspiciousState::OnUpdate() {
    if (!_targetingData) return;
    const platform::Vector3 lastSeen = _targetingData->TargetLastSeenPosition();
    if (varnel::PathfindingCalculatorLite* mover = detail::MoverOf(_aiData)) mover->SetDestination(lastSeen);
    platform::Transform* move = detail::MovementTransformOf(Main());
    if (move && _conditionData && platform::Vector3::Distance(move->Position(), lastSeen) <= 1.0f)
        _conditionData->SuspiciousEnded = true;
}

namespace detail {

// Enters pathfinding, takes the present target, then listens for later ones. The data sets must be
// fetched first, as each later step reads them.
void ChaserState::BeginChase(bool onlyIfMoverIdle) {
    _aiBehaviourData = Main()->TryGetDataSet<AIBehaviourData>();
    _targetingData = Main()->TryGetDataSet<AgentTargetingDataSet>();
    _aiData = Main()->TryGetDataSet<AIAgentDataSet>();
    EnterPathfinding(_aiData, Main(), onlyIfMoverIdle);
    if (_aiBehaviourData) _aiBehaviourData->SetChasingState(true);
    _chaseTarget = MovementTransformOf(_targetingData ? _targetingData->CurrentTarget() : nullptr);
    if (_targetingData)
        _targetingData->onCurrentTargetChanged().Add<&ChaserState::OnCurrentTargetChanged>(*this);
    FollowUpdate<&ChaserState::OnUpdate>(*this, _update, true);
}

// Leaves _chaseTarget and the data set pointers in place, because the concrete state may still
// need them after this call.
void ChaserState::EndChase() {
    ExitPathfinding(_aiData);
    if (_aiBehaviourData) _aiBehaviourData->SetChasingState(false);
    if (_targetingData)
        _targetingData->onCurrentTargetChanged().Remove<&ChaserState::OnCurrentTargetChanged>(*this);
    FollowUpdate<&ChaserState::OnUpdate>(*this, _update, false);
}

void ChaserState::OnCurrentTargetChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                         varnel::IMainBehaviour* target) {
    // Losing the target passes none here and is ignored, so the old transform stays available for
    // recording where it was last seen.
    if (target) _chaseTarget = MovementTransformOf(target);
}

}  // namespace detail

void AgentMindChaseState::OnBBMainEnter() {
    ChaserState::OnBBMainEnter();
    _abilityTypeData = Main()->TryGetDataSet<AbilityTypeDataSet>("Skill");
    // Passing true keeps a pathfinding state that is already running from being entered again.
    BeginChase(true);
}

// Stops the chase first, then stores the target's position for the search that follows, and clears
// the reference last because the position is read through it.
void AgentMindChaseState::OnBBMainExit() {
    ChaserState::OnBBMainExit();
    EndChase();
    // A chased object gone by now leaves the last seen position as it was.
    if (platform::Transform* chased = _chaseTarget.Get(); chased && _targetingData)
        _targetingData->SetTargetLastSeenPosition(chased->Position());
    _chaseTarget = nullptr;
}

void AgentMindChaseState::OnChaseUpdate() {
    // Starts from zero each frame, so a missing ability or a negative skill index makes the agent
    // close in completely instead of keeping an earlier range.
    _abilityRange = 0.0f;
    if (_abilityTypeData && _abilityTypeData->CurrentSkillIndex() >= 0)
        if (Ability* ability = _abilityTypeData->GetCurrentAbilityData())
            _abilityRange = ability->AbilityRange;
    platform::Transform* chased = _chaseTarget.Get();
    // While the destination is overridden, this state leaves the mover alone so as not to replace
    // the other destination.
    if (!chased || !_aiData || _aiData->DestinationOverrided) return;
    varnel::PathfindingCalculatorLite* mover = detail::MoverOf(_aiData);
    if (!mover) return;
    const platform::Vector3 own = GetTransform()->Position();
    const float distance = platform::Vector3::Distance(chased->Position(), own);
    // With a range of 3, a target 5 away is walked to, while one at 3 or nearer makes the agent's
    // own position the destination, which stops it.
    mover->SetDestination(distance > _abilityRange ? chased->Position() : own);
}

void AgentNotifyAsAttackWhenPlayerPassesPercentage::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _hittableData = Main()->TryGetDataSet<HittableDataSet>();
    _levelFlowData = QVMainGroups::LevelFlowData();
    // Without level data nothing is registered and the flag stays false, so the exit has nothing
    // to remove.
    if (!_levelFlowData) return;
    _levelFlowData->onHighestPlayerTravelledCoursePercentageChanged()
        .Add<&AgentNotifyAsAttackWhenPlayerPassesPercentage::OnPlayerProgress>(*this);
    _isRegistered = true;
}

void AgentNotifyAsAttackWhenPlayerPassesPercentage::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_isRegistered) Unregister();
}

void AgentNotifyAsAttackWhenPlayerPassesPercentage::Unregister() {
    if (_levelFlowData)
        _levelFlowData->onHighestPlayerTravelledCoursePercentageChanged()
            .Remove<&AgentNotifyAsAttackWhenPlayerPassesPercentage::OnPlayerProgress>(*this);
    _isRegistered = false;
}

// Ignores the event's arguments and reads both distances from the level data, measuring the agent
// anew because it may have moved since the last change.
void AgentNotifyAsAttackWhenPlayerPassesPercentage::OnPlayerProgress(varnel::IMainBehaviour*, float, float) {
    platform::Transform* move = detail::MovementTransformOf(Main());
    if (!move || !_levelFlowData) return;
    _travelledDistance = _levelFlowData->CalculateCoursePercentage(move->Position()).second;
    // Strictly greater: with the agent at 10 and a threshold of 5, a player at 15 does not trigger
    // this, but one at 15.1 does.
    if (!(_levelFlowData->HighestPlayerTravelledCourseDistance() > _travelledDistance + _chaseThreshold))
        return;
    // Unregisters before notifying, so progress reported in response to the attack cannot cause a
    // second one.
    Unregister();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    platform::Transform* playerMove = detail::MovementTransformOf(player);
    // A player without a movement transform is still named as the attacker, with a default
    // position.
    if (_hittableData)
        _hittableData->NotifyAttack({player, playerMove ? playerMove->Position() : platform::Vector3()});
}

}  // namespace qv
