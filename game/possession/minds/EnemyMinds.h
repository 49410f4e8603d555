#pragma once

#include <vector>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {
class PathfindingCalculatorLite;
}

namespace qv {

class AIAgentDataSet;
class AIBehaviourData;
class AbilityTypeDataSet;
class AgentConditionData;
class AgentPlayerInputData;
class AgentTargetingDataSet;
class CharacterDataSet;
class HittableDataSet;
class LevelFlowDataSet;

namespace detail {
// The agent's path-following mover, none without a pathfinding state.
varnel::PathfindingCalculatorLite* MoverOf(AIAgentDataSet* aiData);
// Enters or leaves the agent's pathfinding state.
void EnterPathfinding(AIAgentDataSet* aiData, varnel::IMainBehaviour* owner, bool onlyIfNotRunning = false);
void ExitPathfinding(AIAgentDataSet* aiData);
// The movement transform of a main, none without one.
platform::Transform* MovementTransformOf(varnel::IMainBehaviour* main);
}  // namespace detail

namespace detail {
// A mind machine over a targeting data set: the one fact every special mind's transitions read.
class TargetingMindMachine : public varnel::MoldedStateMachineComponent {
  public:
    bool HasTarget() const;

  protected:
    TargetingMindMachine() = default;
    TargetingMindMachine(const TargetingMindMachine& o) : MoldedStateMachineComponent(o) {}
    void OnBBMainEnter() override;

    AgentTargetingDataSet* _targetingData = nullptr;
    AgentConditionData* _agentConditionData = nullptr;
};
}  // namespace detail

struct AgentStateMachineStandartMindAuthored {
    varnel::StateField _initialState;
    varnel::StateField _patrollingState;
    varnel::StateField _chasingState;
    varnel::StateField _suspiciousState;
};

// An enemy's own mind: patrols, chases its current target and searches where it lost it.
class AgentStateMachineStandartMind
    : public platform::Cloneable<AgentStateMachineStandartMind, detail::TargetingMindMachine>,
      public AgentStateMachineStandartMindAuthored {
  public:
    AgentStateMachineStandartMind() = default;
    AgentStateMachineStandartMind(const AgentStateMachineStandartMind& o)
        : Cloneable(o), AgentStateMachineStandartMindAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    bool SuspiciousEnded() const;

  protected:
    varnel::StateField& InitialState() override { return _initialState; }
    void OnRequireAddTransitions() override;
};

struct PatrollingPoint {
    platform::Ref<platform::Transform> Point;
    float WaitTime = 0.0f;
};

struct AgentMindPatrollingStateAuthored {
    std::vector<PatrollingPoint> PatrollingPoints;
    // Read by no rule.
    bool RandomizeWaitTime = false;
    float _minWaitTime = 0.0f;
    float _maxWaitTime = 0.0f;
};

// Walks the patrol points in turn, waiting at each its wait time.
class AgentMindPatrollingState
    : public platform::Cloneable<AgentMindPatrollingState, varnel::InitializedMonoStateComponent>,
      public AgentMindPatrollingStateAuthored {
  public:
    AgentMindPatrollingState() = default;
    AgentMindPatrollingState(const AgentMindPatrollingState& o)
        : Cloneable(o), AgentMindPatrollingStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    varnel::PathfindingCalculatorLite* Pathfinding() const;
    void GoToNextPoint();
    void Wait();

    float mWaitTime = 0.0f;
    PatrollingPoint mCurrentPoint;
    int mCurrentPointIndex = 0;

  protected:
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    CharacterDataSet* _agentReferenceData = nullptr;
    AgentConditionData* _agentConditionData = nullptr;
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
    AIAgentDataSet* _aiData = nullptr;
    platform::InterfaceRef<varnel::IUpdateBehaviour> _update;
    bool _patrols = false;
};

// Walks to where the target was last seen and ends the search within 1 unit of it.
class AgentMindSuspiciousState
    : public platform::Cloneable<AgentMindSuspiciousState, varnel::InitializedMonoStateComponent> {
  protected:
    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    AgentTargetingDataSet* _targetingData = nullptr;
    AIAgentDataSet* _aiData = nullptr;
    AgentConditionData* _conditionData = nullptr;
    platform::InterfaceRef<varnel::IUpdateBehaviour> _update;
};

namespace detail {
// A mind state that runs the path mover after the current target's movement transform: on entry it
// fetches the data sets, enters the pathfinding state, marks the chase and follows each new target
// that is not none; on exit it undoes that.
class ChaserState : public varnel::InitializedMonoStateComponent {
  public:
    platform::Transform* ChaseTarget() const { return _chaseTarget.Get(); }

  protected:
    ChaserState() = default;
    ChaserState(const ChaserState& o) : InitializedMonoStateComponent(o) {}

    void OnInitialize(varnel::IScriptableObjectPool*) override {}
    void BeginChase(bool onlyIfMoverIdle);
    void EndChase();
    // The per-frame work of the concrete state.
    virtual void OnChaseUpdate() = 0;

    AIBehaviourData* _aiBehaviourData = nullptr;
    AgentTargetingDataSet* _targetingData = nullptr;
    AIAgentDataSet* _aiData = nullptr;
    platform::Ref<platform::Transform> _chaseTarget;

  private:
    void OnUpdate() { OnChaseUpdate(); }
    void OnCurrentTargetChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                varnel::IMainBehaviour* target);

    platform::InterfaceRef<varnel::IUpdateBehaviour> _update;
};
}  // namespace detail

// Follows the current target's movement transform, stopping where it stands once the target is
// within the current skill's range.
class AgentMindChaseState : public platform::Cloneable<AgentMindChaseState, detail::ChaserState> {
  public:
    float AbilityRange() const { return _abilityRange; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnChaseUpdate() override;

  private:
    AbilityTypeDataSet* _abilityTypeData = nullptr;
    platform::Vector3 _firstTargetPos;
    float _abilityRange = 0.0f;
};

struct AgentNotifyAsAttackWhenPlayerPassesPercentageAuthored {
    // Course distance units.
    float _chaseThreshold = 5.0f;
};

// Treats the player as the agent's attacker once the player has passed it on the level course by
// more than the threshold; once per entry.
class AgentNotifyAsAttackWhenPlayerPassesPercentage
    : public platform::Cloneable<AgentNotifyAsAttackWhenPlayerPassesPercentage, varnel::MonoStateComponent>,
      public AgentNotifyAsAttackWhenPlayerPassesPercentageAuthored {
  public:
    AgentNotifyAsAttackWhenPlayerPassesPercentage() = default;
    AgentNotifyAsAttackWhenPlayerPassesPercentage(const AgentNotifyAsAttackWhenPlayerPassesPercentage& o)
        : Cloneable(o), AgentNotifyAsAttackWhenPlayerPassesPercentageAuthored(o) {}

    float TravelledDistance() const { return _travelledDistance; }
    bool IsRegistered() const { return _isRegistered; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnPlayerProgress(varnel::IMainBehaviour*, float, float);
    void Unregister();

    HittableDataSet* _hittableData = nullptr;
    LevelFlowDataSet* _levelFlowData = nullptr;
    float _travelledDistance = 0.0f;
    bool _isRegistered = false;
};

}  // namespace qv
