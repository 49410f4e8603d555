#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

struct BaseMindAbilityCastingAuthored {
    bool _debugDrawRay = false;
    // The body part decided for; without one "BaseBody", for abilities without a body type.
    platform::Ref<varnel::GenericKey> _bodyType;
    // Collider tags that count as a clear line to the target.
    std::vector<std::string> _allowedColliderTags;
    float _raycastDistance = 20.0f;
};

// Decides every frame whether the body part wants to use its current ability: off cooldown, a
// targetable target strictly inside the ability's range and a clear line to it. Also lets the part's
// global cooldown run down while it is not busy. While entered it owns the part's desire flag.
class BaseMindAbilityCasting : public varnel::InitializedMonoStateComponent,
                               public BaseMindAbilityCastingAuthored {
  public:
    static constexpr const char* kDefaultBodyType = "BaseBody";
    static constexpr float kLineTestHeight = 0.75f;

    void DoAbilityCastingCheck();
    bool IsBodyTypeNull() const { return !_bodyType; }
    platform::LayerMask LayerMask() const { return _agentTargetingData->TargetingBlockTestLayer(); }
    // What the latest line test hit; none after a miss.
    platform::Transform* LastHit() const { return _lastHit.Get(); }

  protected:
    BaseMindAbilityCasting() = default;
    BaseMindAbilityCasting(const BaseMindAbilityCasting& o)
        : InitializedMonoStateComponent(o), BaseMindAbilityCastingAuthored(o) {}

    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    bool Decide(varnel::IMainBehaviour& target);
    bool IsLineClear(platform::Vector3 targetPosition);

    platform::Ref<platform::Transform> _lastHit;
    AgentTargetingDataSet* _agentTargetingData = nullptr;
    varnel::RodiMovementDataSet* _agentMovementData = nullptr;
    AbilityUsageDataSet* _bodyAbilityUsageData = nullptr;
    std::unordered_set<std::string> _allowedColliderTagSet;
};

namespace detail {

// A casting decision run from the owner's per-frame update.
class UpdatedMindAbilityCasting : public BaseMindAbilityCasting {
  protected:
    UpdatedMindAbilityCasting() = default;
    UpdatedMindAbilityCasting(const UpdatedMindAbilityCasting& o) : BaseMindAbilityCasting(o) {}

    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

}  // namespace detail

// The enemy mind's casting decision.
class AgentMindAbilityCasting
    : public platform::Cloneable<AgentMindAbilityCasting, detail::UpdatedMindAbilityCasting> {
  private:
    // Kept for content; nothing reads it.
    platform::Ref<varnel::RodiMovementDataSet> _movementData;
};

// The same decision, placed apart in minds that run only while the agent is not occupied.
class AgentMindAbilityCastingNotOccupied
    : public platform::Cloneable<AgentMindAbilityCastingNotOccupied, detail::UpdatedMindAbilityCasting> {};

}  // namespace qv
