#pragma once

#include "framework/character/RodiBaseRoutineAbilityState.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/events/NamedEventSignals.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace qv {

struct TargetedRoutineAbilityStateAuthored {
    // The global asset on which physical hits are raised; the hit response listens to it.
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
};

// The base of every host ability: a routine ability that knows its user's current target, turns the
// user towards a point and reports physical hits on a target.
class TargetedRoutineAbilityState : public varnel::RodiBaseRoutineAbilityState,
                                    public TargetedRoutineAbilityStateAuthored {
  public:
    // Read anew on every call: a target dropped mid-ability is gone at once.
    varnel::IMainBehaviour* CurrentTarget() const {
        return _agentTargetingData ? _agentTargetingData->CurrentTarget() : nullptr;
    }
    // Turns the user's desired look rotation and body one step towards the point, on the ground plane.
    void RotateToTargetDir(platform::Vector3 targetPosition, float rotateSpeed);
    // Raises the physical hit of this ability's user on the target; none raises nothing.
    void TryNotifyPhysicalHit(varnel::IMainBehaviour* target);

  protected:
    TargetedRoutineAbilityState() = default;
    TargetedRoutineAbilityState(const TargetedRoutineAbilityState& o)
        : RodiBaseRoutineAbilityState(o), TargetedRoutineAbilityStateAuthored(o) {}

    // Derived abilities call this first in their own.
    void BeforeStartAbilityRoutine() override;
    AgentTargetingDataSet* AgentTargetingData() const { return _agentTargetingData; }

  private:
    AgentTargetingDataSet* _agentTargetingData = nullptr;
    varnel::RodiMovementDataSet* _userMovementData = nullptr;
};

}  // namespace qv
