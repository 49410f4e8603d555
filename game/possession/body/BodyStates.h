#pragma once

#include <memory>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "game/agents/AgentConditionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/possession/body/BodyStateMachines.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"

namespace qv {

namespace detail {

struct GroundedBranchStateAuthored {
    EnemyDataField _enemyData;
    // Runs while grounded.
    platform::Ref<varnel::MonoStateComponent> _movement;
    // Runs on top of the movement while the enemy's additive-ability flag is set.
    platform::Ref<varnel::MonoStateComponent> _additiveAbility;
};

// Runs the movement state while entered and the additive ability on top of it while the flag asks.
class GroundedBranchState : public varnel::InitializedMonoStateComponent, public GroundedBranchStateAuthored {
  public:
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    GroundedBranchState() = default;
    GroundedBranchState(const GroundedBranchState& o)
        : InitializedMonoStateComponent(o), GroundedBranchStateAuthored(o) {}

    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
};

}  // namespace detail

// The agent's grounded branch.
class AgentGroundedBranchState
    : public platform::Cloneable<AgentGroundedBranchState, detail::GroundedBranchState> {};

// The older machine's grounded branch, the same rule.
class TamsuGroundedBranchState
    : public platform::Cloneable<TamsuGroundedBranchState, detail::GroundedBranchState> {};

// Declares the agent grounded once on entry.
class AgentGroundDetectionState
    : public platform::Cloneable<AgentGroundDetectionState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

struct QVGroundCheckStateAuthored {
    platform::LayerMask GroundLayer;
    // Length of the ground ray.
    float _maxDistance = 1.0f;
};

// Casts a ray straight down from the move transform every frame; the agent is grounded while it
// hits the ground layers. The grounded condition keeps its last value on leaving.
class QVGroundCheckState : public platform::Cloneable<QVGroundCheckState, varnel::MonoStateComponent>,
                           public QVGroundCheckStateAuthored {
  public:
    QVGroundCheckState() = default;
    QVGroundCheckState(const QVGroundCheckState& o) : Cloneable(o), QVGroundCheckStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void Unsubscribe();

    varnel::RodiMovementDataSet* _movementData = nullptr;
    AgentConditionData* _agentConditionData = nullptr;
};

struct AgentUpperBodyAnimationStateAuthored {
    platform::Ref<platform::AvatarMask> _upperBodyMask;
    platform::Ref<varnel::ClipdeckPlayDataSetup> _overrideSetup;
};

// Plays the override animation on the upper-body layer, masked, alternating its two playback states
// from one entry to the next; leaving takes the layer's weight away.
class AgentUpperBodyAnimationState
    : public platform::Cloneable<AgentUpperBodyAnimationState, varnel::InitializedMonoStateComponent>,
      public AgentUpperBodyAnimationStateAuthored {
  public:
    static constexpr int kUpperBodyLayer = 1;

    AgentUpperBodyAnimationState() = default;
    AgentUpperBodyAnimationState(const AgentUpperBodyAnimationState& o)
        : Cloneable(o), AgentUpperBodyAnimationStateAuthored(o) {}

    varnel::ClipdeckPlayData* OverridePlayData() const { return _overridePlayData.get(); }

  protected:
    void OnInitialize(varnel::IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    CharacterDataSet* _characterData = nullptr;
    std::unique_ptr<varnel::ClipdeckPlayData> _overridePlayData;
    bool _isSwap = false;
};

struct ClipdeckPlayClipStateAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    varnel::ClipdeckPlayData _abilityAnimPlay;
};

// Plays one animation on layer 0 of a given animation component on entry.
class ClipdeckPlayClipState : public platform::Cloneable<ClipdeckPlayClipState, varnel::MonoStateComponent>,
                              public ClipdeckPlayClipStateAuthored {
  public:
    ClipdeckPlayClipState() = default;
    ClipdeckPlayClipState(const ClipdeckPlayClipState& o) : Cloneable(o), ClipdeckPlayClipStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
};

}  // namespace qv
