#pragma once

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"

namespace qv {

// Chooses the owner's current target once per frame: the nearest acceptable candidate of a
// perception list, else the last attacker when it is acceptable, else none. A candidate is
// acceptable when it is targetable and carries the targeting data's required tags and none of the
// forbidden ones.
class BaseCurrentTargetSelectionState : public varnel::MonoStateComponent {
  public:
    bool EvaluateMainTags(varnel::IMainBehaviour& candidate) const;
    void DefaultSelectFromListAndAttacker(const MainList& candidates);
    varnel::IMainBehaviour* LastHittingAttacker() const { return _lastHittingAttacker.Get(); }

  protected:
    BaseCurrentTargetSelectionState() = default;
    BaseCurrentTargetSelectionState(const BaseCurrentTargetSelectionState& o) : MonoStateComponent(o) {}

    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    AgentTargetingDataSet* TargetingData() const { return _targetingData; }

  private:
    bool IsAcceptable(varnel::IMainBehaviour& candidate) const;
    void OnAttacked(varnel::IMainBehaviour* owner, const AttackEventArg& attack);

    HittableDataSet* _hittableData = nullptr;
    AgentTargetingDataSet* _targetingData = nullptr;
    varnel::RodiDisableReceiverDataSet* _disableReceiver = nullptr;
    // Kept across entries; only a newer attack replaces it.
    platform::InterfaceRef<varnel::IMainBehaviour> _lastHittingAttacker;
};

// Selects from the line-of-sight hostile list and shows on the view cone whether a target is held.
class AgentCurrentTargetFieldOfViewSelectionState
    : public platform::Cloneable<AgentCurrentTargetFieldOfViewSelectionState,
                                 BaseCurrentTargetSelectionState> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    virtual void OnUpdate();

  private:
    void ShowTargetState();
    void OnTargetChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*) {
        ShowTargetState();
    }

    AgentLineOfSightDetectionData* _lineOfSightDetectionData = nullptr;
    platform::Ref<platform::Renderer> _fieldOfViewRenderer;
};

// Selects from the proximity list.
class AgentCurrentTargetProximitySelectionState
    : public platform::Cloneable<AgentCurrentTargetProximitySelectionState, BaseCurrentTargetSelectionState> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    AgentProximityHostileDetectionData* _proximityData = nullptr;
};

struct TargetableWhenHealthNotMinimumStateAuthored {
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
};

// Keeps the owner targetable exactly while its health is above its minimum; leaving keeps the flag.
class TargetableWhenHealthNotMinimumState
    : public platform::Cloneable<TargetableWhenHealthNotMinimumState, varnel::MonoStateComponent>,
      public TargetableWhenHealthNotMinimumStateAuthored {
  public:
    TargetableWhenHealthNotMinimumState() = default;
    TargetableWhenHealthNotMinimumState(const TargetableWhenHealthNotMinimumState& o)
        : Cloneable(o), TargetableWhenHealthNotMinimumStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void Apply() { _targetableData->SetIsTargetable(!_healthAttribute->IsMinimum()); }
    void OnHealthChanged(varnel::IMainBehaviour*, float, float) { Apply(); }

    varnel::RodiNumericAttributeDataSet* _healthAttribute = nullptr;
    AgentTargetableDataSet* _targetableData = nullptr;
};

}  // namespace qv
