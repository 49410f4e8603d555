#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "game/abilities/ranged/AbilitySteps.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

class CharacterDataSet;
class Grenade;
struct Ability;

struct GrenadeAbilityStateAuthored {
    // The user's throwing point.
    TransformField _grenadePivot;
};

// Throws a ballistic grenade at the target from the user's throwing point.
class GrenadeAbilityState : public platform::Cloneable<GrenadeAbilityState, TargetedRoutineAbilityState>,
                            public GrenadeAbilityStateAuthored {
  public:
    GrenadeAbilityState() = default;
    GrenadeAbilityState(const GrenadeAbilityState& o) : Cloneable(o), GrenadeAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;
    // The grenade's record, its user's model and skill, and the throwing point.
    void GatherGrenade();
    // A plain copy of the grenade template at the pivot, thrown in the user's name; none without one.
    Grenade* MakeGrenade();

    GrenadeAbilityDataSet* _grenadeAbilityData = nullptr;
    CharacterDataSet* _agentReferenceData = nullptr;
    platform::Ref<platform::Transform> _pivot;
    bool _isSwap = false;
    Ability* _skillData = nullptr;

  private:
    void OnUpdate();
};

struct SpawnGrenadeAbilityStateAuthored {
    platform::Ref<platform::Template> _featherExplosion;
};

// Turns its back on the target and drops a grenade behind it with a burst of feathers.
class SpawnGrenadeAbilityState : public platform::Cloneable<SpawnGrenadeAbilityState, GrenadeAbilityState>,
                                 public SpawnGrenadeAbilityStateAuthored {
  public:
    SpawnGrenadeAbilityState() = default;
    SpawnGrenadeAbilityState(const SpawnGrenadeAbilityState& o)
        : Cloneable(o), SpawnGrenadeAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
};

struct SpikeAbilityStateAuthored {
    // Handed on to the spike line.
    platform::Ref<varnel::GenericKey> _damagedAttributeKey;
    TransformField _userRightHand;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
};

// Starts a spike line on the ground below the right hand that lays its fissures toward the target.
class SpikeAbilityState : public platform::Cloneable<SpikeAbilityState, TargetedRoutineAbilityState>,
                          public SpikeAbilityStateAuthored {
  public:
    SpikeAbilityState() = default;
    SpikeAbilityState(const SpikeAbilityState& o) : Cloneable(o), SpikeAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;

  private:
    SpikeAbilityDataSet* _spikeAbilityData = nullptr;
    CharacterDataSet* _characterData = nullptr;
    platform::Ref<platform::Transform> _rightHand;
    bool _isSwap = false;
    Ability* _skillData = nullptr;
};

}  // namespace qv
