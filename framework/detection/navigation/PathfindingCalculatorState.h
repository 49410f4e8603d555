/*
 * Declares a state that owns its path mover by value and talks to the rest of the actor through
 * blackboard variables. Speed, target and target flag are read on each update, velocity and
 * direction are written back, and the transform and seeker are handed to the mover on entering.
 */
#pragma once

#include "framework/detection/DetectionKeys.h"
#include "framework/detection/navigation/PathfindingCalculatorLite.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct PathfindingCalculatorStateAuthored {
    // Multiplied by the move speed variable to give the mover's top speed: 10 with a variable of
    // 0.5 gives 5.
    float _speed = 10.0f;
    VariableField<floatCVK, float> _moveSpeed;
    VariableField<TransformCVK, platform::Ref<platform::Transform>> _moveTransform;
    VariableField<Vector3CVK, platform::Vector3> _moveTarget;
    VariableField<boolCVK, bool> _hasMoveTarget;
    VariableField<Vector3CVK, platform::Vector3> _desiredVelocity;
    VariableField<Vector3CVK, platform::Vector3> _desiredDirection;
    VariableField<SeekerCVK, platform::Ref<platform::Seeker>> _seeker;
    platform::Ref<EventSignalContainer> _raisedReachedTargetPoint;
    // Copying the state copies only the mover's authored settings, so a clone starts idle with no
    // path or destination. MovementTransform, Seeker and MaxSpeed set here are overwritten while
    // the state runs.
    PathfindingCalculatorLite _pathfindingCalculator;
};

// Walks its main's body to the move target through an embedded mover: each update hands the mover
// the target and speed and writes the velocity and facing the locomotion should take.
class PathfindingCalculatorState : public platform::Cloneable<PathfindingCalculatorState, MonoStateComponent>,
                                   public PathfindingCalculatorStateAuthored {
  public:
    PathfindingCalculatorState() = default;
    PathfindingCalculatorState(const PathfindingCalculatorState& o)
        : Cloneable(o), PathfindingCalculatorStateAuthored(o) {}

    PathfindingCalculatorLite& Calculator() { return _pathfindingCalculator; }

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void OnTargetReached();
};

}  // namespace varnel
