#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"

namespace qv {

struct AgentMindControlledStateAuthored {
    // The tag a follower's targets must carry.
    platform::Ref<varnel::GenericKey> _groupBossTag;
};

// A follower's mind: it counts as the player, walks to the place the player gives it, closes on its
// target until within its ability's range and then hovers between its place and the target.
class AgentMindControlledState
    : public platform::Cloneable<AgentMindControlledState, varnel::InitializedMonoStateComponent>,
      public AgentMindControlledStateAuthored {
  public:
    AgentMindControlledState() = default;
    AgentMindControlledState(const AgentMindControlledState& o)
        : Cloneable(o), AgentMindControlledStateAuthored(o) {}

    void OnUpdate();
    float RandomPlacePointPercentage() const { return _randomPlacePointPercentage; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
    void OnInitialize(varnel::IScriptableObjectPool*) override {}

  private:
    varnel::PathfindingCalculatorLite* Calculator() const;

    AgentTargetingDataSet* _targetingData = nullptr;
    MindControllableDataSet* _mindControllable = nullptr;
    AbilityTypeDataSet* _skillData = nullptr;
    AgentTargetingDataSet* _agentTargetingData = nullptr;
    AIAgentDataSet* _aiData = nullptr;
    float _defaultPathTimerDuration = 0.0f;
    float _defaultEndReachedDistance = 0.0f;
    varnel::Timer _randomPlaceTimer{2.0f};
    float _randomPlacePointPercentage = 0.0f;
    std::string _defaultTag;
    int32_t _defaultLayer = 0;
};

struct PlayerHandleMindControlledListAndSizeAuthored {
    platform::Ref<varnel::EventSignalContainer> _requireAbilitySelect;
    platform::Ref<varnel::GenericKey> _groupBossKiller;
};

// Keeps the follower list free of the dead and, in group-boss levels, sizes the particle body by the
// share of level targets still free and asks for an ability choice when none is left.
class PlayerHandleMindControlledListAndSize
    : public platform::Cloneable<PlayerHandleMindControlledListAndSize, varnel::MonoStateComponent>,
      public PlayerHandleMindControlledListAndSizeAuthored {
  public:
    PlayerHandleMindControlledListAndSize() = default;
    PlayerHandleMindControlledListAndSize(const PlayerHandleMindControlledListAndSize& o)
        : Cloneable(o), PlayerHandleMindControlledListAndSizeAuthored(o) {}

    // Level targets neither controlled by the player nor killed.
    int CurrentEnemyCount() const;
    int TargetEnemyCount() const;
    platform::Routine InvokeAbilitySelect();
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    using MainList = QVPlayerDataSet::MainList;

    bool CarriesGroupBossKillerTag() const;
    void FollowLevelTargets(bool on);
    void OnFollowerAdded(MainList& list, varnel::IMainBehaviour* const& follower);
    void OnFollowerRemoved(MainList& list, varnel::IMainBehaviour* const& follower);
    void OnFollowerDeadChanged(varnel::IMainBehaviour* follower, bool old, bool value);
    void OnLevelTargetsChanged(MainList& list);

    QVPlayerDataSet* _playerCharacterData = nullptr;
    platform::Ref<platform::Transform> _blobTransform;
};

// Sends every follower to its anchor, by joining order, the anchors repeating.
class PlayerMindControlledListPositionSetter
    : public platform::Cloneable<PlayerMindControlledListPositionSetter, varnel::MonoStateComponent> {
  public:
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// A new follower takes the player's power and health; a leaving one returns to its own ranges.
class PlayerMindControlEffectsState
    : public platform::Cloneable<PlayerMindControlEffectsState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    using MainList = QVPlayerDataSet::MainList;

    void OnFollowerAdded(MainList& list, varnel::IMainBehaviour* const& follower);
    void OnFollowerRemoved(MainList& list, varnel::IMainBehaviour* const& follower);

    QVPlayerDataSet* _playerCharacterData = nullptr;
};

}  // namespace qv
