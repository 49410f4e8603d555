#pragma once

#include "framework/character/RodiMovementDataSet.h"
#include "framework/detection/navigation/PathfindingCalculatorLite.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/Seeker.h"

namespace qv {

struct QVPathfindingStateAuthored {
    // The agent's path-search component.
    platform::Ref<platform::Seeker> _seeker;
    varnel::PathfindingCalculatorLite _pathfinding;
};

// The state that runs an agent's path-following mover: entered, the mover moves the agent's body
// and searches paths; left, it stops.
class QVPathfindingState : public platform::Cloneable<QVPathfindingState, varnel::MonoStateComponent>,
                           public QVPathfindingStateAuthored {
  public:
    QVPathfindingState() = default;
    QVPathfindingState(const QVPathfindingState& o) : Cloneable(o), QVPathfindingStateAuthored(o) {}

    varnel::PathfindingCalculatorLite& Pathfinding() { return _pathfinding; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    varnel::RodiMovementDataSet* _movementData = nullptr;
};

struct AIAgentDataSetAuthored {
    platform::Ref<QVPathfindingState> PathfindingState;
};

// What an agent's mind moves it with.
class AIAgentDataSet : public varnel::MBDataSet<AIAgentDataSet>, public AIAgentDataSetAuthored {
  public:
    AIAgentDataSet() = default;
    AIAgentDataSet(const AIAgentDataSet& o) : MBDataSet(o), AIAgentDataSetAuthored(o) {}

    // The chase and escape states leave the mover's destination alone while it holds.
    bool DestinationOverrided = false;
};

// The behaviour record of an agent's mind: whether a chase or escape state is entered; nothing
// reads it.
class AIBehaviourData : public varnel::MBDataSet<AIBehaviourData> {
  public:
    bool ChasingState() const { return _chasingState; }
    void SetChasingState(bool value) { _chasingState = value; }

  private:
    bool _chasingState = false;
};

}  // namespace qv
