#pragma once

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AgentData.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

struct AgentDefaultShouldDieCheckAuthored {
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
};

// An agent's usual death check: health at its minimum asks the living machine for death.
class AgentDefaultShouldDieCheck
    : public platform::Cloneable<AgentDefaultShouldDieCheck, varnel::MonoStateComponent>,
      public AgentDefaultShouldDieCheckAuthored {
  public:
    AgentDefaultShouldDieCheck() = default;
    AgentDefaultShouldDieCheck(const AgentDefaultShouldDieCheck& o)
        : Cloneable(o), AgentDefaultShouldDieCheckAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnMinimumReached(varnel::IMainBehaviour* main, float old, float value);

    varnel::RodiLivingDataSet* _livingData = nullptr;
    varnel::RodiNumericAttributeDataSet* _healthData = nullptr;
};

// While the agent lives: runs the living data's death check, following a replacement of it, and
// finishes when the check does.
class LivingDyingCheckState : public platform::Cloneable<LivingDyingCheckState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnAnyExit() override;

  private:
    void OnDyingCheckChanged(varnel::IMainBehaviour* main, varnel::MonoStateComponent* old,
                             varnel::MonoStateComponent* check);
    void OnFinished(varnel::IActorState* state);

    varnel::RodiLivingDataSet* _livingData = nullptr;
    platform::Ref<varnel::MonoStateComponent> _check;
};

struct DyingStyleSelectionStateAuthored {
    platform::Ref<varnel::MonoStateComponent> _defaultDyingState;
};

// Dying: runs the style chosen at run time (a pooled style object) or the default one, and
// finishes when the style does.
class DyingStyleSelectionState
    : public platform::Cloneable<DyingStyleSelectionState, varnel::MonoStateComponent>,
      public DyingStyleSelectionStateAuthored {
  public:
    DyingStyleSelectionState() = default;
    DyingStyleSelectionState(const DyingStyleSelectionState& o)
        : Cloneable(o), DyingStyleSelectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnDyingStyleFinished(varnel::IActorState* state);

    varnel::RodiLivingDataSet* _livingData = nullptr;
    platform::Ref<varnel::MonoStateComponent> _currentInstanceDyingState;
    platform::Ref<varnel::MonoStateComponent> _runningStyle;
};

// Dies without a show.
class NothingDyingState : public platform::Cloneable<NothingDyingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

// The visible model disappears.
class ShatterDyingState : public platform::Cloneable<ShatterDyingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
};

struct GoldShatterDyingStateAuthored {
    // The spine pivot on the main's blackboard.
    platform::Ref<varnel::TransformCVK> _spinePivot;
    platform::Ref<platform::Template> GoldExplosion;
    // Not read by the state.
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> GoldExplosionSound;
    // A global variable.
    varnel::VarField<varnel::AudioSourceCVK, platform::Ref<platform::AudioSource>> _audioSource;
};

// Bursts into gold at the spine with a sound, the model gone, and finishes a frame later.
class GoldShatterDyingState : public platform::Cloneable<GoldShatterDyingState, varnel::MonoStateComponent>,
                              public GoldShatterDyingStateAuthored {
  public:
    GoldShatterDyingState() = default;
    GoldShatterDyingState(const GoldShatterDyingState& o) : Cloneable(o), GoldShatterDyingStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;

  private:
    platform::Routine DyingState();

    CharacterDataSet* _characterData = nullptr;
};

struct RagdollDyingStateAuthored {
    varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>> _middleSpine;
    float _appliedForce = 0.0f;
};

// The bones fall, the middle spine thrown away from whatever hit the agent last.
class RagdollDyingState : public platform::Cloneable<RagdollDyingState, varnel::MonoStateComponent>,
                          public RagdollDyingStateAuthored {
  public:
    RagdollDyingState() = default;
    RagdollDyingState(const RagdollDyingState& o) : Cloneable(o), RagdollDyingStateAuthored(o) {}

    void DoRagDoll();

  protected:
    void OnBBMainEnter() override;

  private:
    CharacterDataSet* _characterData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    HittableDataSet* _hittableData = nullptr;
};

struct SliceDyingStateAuthored {
    // Not read by the state: the bones fall as in the ragdoll style.
    platform::Ref<platform::Template> _slicerPrefab;
};

class SliceDyingState : public platform::Cloneable<SliceDyingState, RagdollDyingState>,
                        public SliceDyingStateAuthored {
  public:
    SliceDyingState() = default;
    SliceDyingState(const SliceDyingState& o) : Cloneable(o), SliceDyingStateAuthored(o) {}
};

struct AgentDeadStateAuthored {
    platform::Ref<varnel::GenericKey> _healthGK;
};

// Dead: health 0, the flag set and the death announced.
class AgentDeadState : public platform::Cloneable<AgentDeadState, varnel::MonoStateComponent>,
                       public AgentDeadStateAuthored {
  public:
    AgentDeadState() = default;
    AgentDeadState(const AgentDeadState& o) : Cloneable(o), AgentDeadStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct AgentReviveStateAuthored {
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
};

// Back to life at full health.
class AgentReviveState : public platform::Cloneable<AgentReviveState, varnel::MonoStateComponent>,
                         public AgentReviveStateAuthored {
  public:
    AgentReviveState() = default;
    AgentReviveState(const AgentReviveState& o) : Cloneable(o), AgentReviveStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

struct MinHealthEventSenderStateAuthored {
    platform::Ref<varnel::GenericKey> _healthKey;
    platform::Ref<varnel::EventSignalContainer> _dieEvent;
};

// Raises its event whenever health changes to exactly its minimum.
class MinHealthEventSenderState
    : public platform::Cloneable<MinHealthEventSenderState, varnel::MonoStateComponent>,
      public MinHealthEventSenderStateAuthored {
  public:
    MinHealthEventSenderState() = default;
    MinHealthEventSenderState(const MinHealthEventSenderState& o)
        : Cloneable(o), MinHealthEventSenderStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float value);

    varnel::RodiNumericAttributeDataSet* _healthData = nullptr;
};

}  // namespace qv
