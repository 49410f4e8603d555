#pragma once

#include <span>
#include <vector>

#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace qv {

struct AgentLineOfSightDetectionStateAuthored {
    // Where the sight rays start, from the state's blackboard.
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _lookRayPivot;
    // Names, in a seen main's blackboard, the transform the sight ray aims at.
    platform::Ref<varnel::TransformCVK> _targetLookPivot;
};

// Looks for hostile colliders around the agent at the data set's interval and keeps, in order of
// first sight, the mains inside the view cone that no obstacle hides.
class AgentLineOfSightDetectionState
    : public platform::Cloneable<AgentLineOfSightDetectionState, varnel::MonoStateComponent>,
      public AgentLineOfSightDetectionStateAuthored {
  public:
    static constexpr size_t kColliderBufferSize = 100;

    AgentLineOfSightDetectionState() = default;
    AgentLineOfSightDetectionState(const AgentLineOfSightDetectionState& o)
        : Cloneable(o), AgentLineOfSightDetectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void Evaluate();
    // Whether the ray from the pivot reaches the seen main's look pivot unhindered.
    bool IsInSight(varnel::IMainBehaviour& seen);
    void ReportMissingPivot(varnel::IMainBehaviour& seen);

    AgentLineOfSightDetectionData* _proximityData = nullptr;
    std::span<platform::Collider*> _colliderBuffer;
    // The mains confirmed in the current look; a handful, so a pooled list searched in place serves
    // where a hash set would allocate a node per sighting.
    MainList* _detectedThisFrameList = nullptr;
    float _previousEvaluationTime = 0.0f;
    // Each main without a look pivot is reported once.
    std::vector<platform::InterfaceRef<varnel::IMainBehaviour>> _reportedWithoutPivot;
};

// Switches the agent's trigger on while entered and feeds what enters and leaves it, by collider tag
// and owner, into the proximity data.
class AgentProximityDetectionState
    : public platform::Cloneable<AgentProximityDetectionState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnEnter(platform::Collider& other);
    void OnExit(platform::Collider& other);
    varnel::IMainBehaviour* HostileOwner(const platform::Collider& other) const;

    AgentProximityHostileDetectionData* _proximityData = nullptr;
};

}  // namespace qv
