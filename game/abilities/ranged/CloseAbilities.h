#pragma once

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/TentacleAbilityUserDataSet.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "game/abilities/ranged/AbilitySteps.h"
#include "game/agents/AgentData.h"
#include "platform/animation/TailChain.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"

namespace qv {

class CharacterDataSet;
struct Ability;

struct ExplodeAbilityStateAuthored {
    // The user's explosion point.
    TransformField _explosionPivot;
    // Asks the player to be let out of a host used up by its own explosion.
    platform::Ref<varnel::EventSignalContainer> _forceExhaleEvent;
};

// Places an explosion main at the user's explosion point that deals the damage in the user's name;
// a host occupied by the player is spared by it and asks for the player to be exhaled.
class ExplodeAbilityState : public platform::Cloneable<ExplodeAbilityState, TargetedRoutineAbilityState>,
                            public ExplodeAbilityStateAuthored {
  public:
    ExplodeAbilityState() = default;
    ExplodeAbilityState(const ExplodeAbilityState& o) : Cloneable(o), ExplodeAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
    ExplodeAbilityDataSet* _explodeAbilitydata = nullptr;
    CharacterDataSet* _agentReferenceData = nullptr;
    platform::Ref<platform::Transform> _pivot;
    Ability* _skillData = nullptr;
};

struct ExplosionManifestAuthored {
    varnel::RodiNumericAttributeDataSet _healthData;
    varnel::RodiNumericAttributeDataSet _power;
    varnel::RodiNumericAttributeDataSet _cooldownMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _projectileSpeedMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _aimingSpeedMultiplier{1.0f, 1.0f, 0.0f};
};

// The data of an explosion main: who is credited with its damage, and its attributes.
class ExplosionManifest : public platform::Cloneable<ExplosionManifest, varnel::MBDataSetManifest>,
                          public ExplosionManifestAuthored {
  public:
    ExplosionManifest() = default;
    ExplosionManifest(const ExplosionManifest& o) : Cloneable(o), ExplosionManifestAuthored(o) {}

    void OnInstallManifestData(varnel::IMainBehaviour& main) override;

    PhysicalHitInfoDataSet _physicalHitInfoData;
};

struct TentacleAbilityStateAuthored {
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    platform::Ease easeType = platform::Ease::Linear;
    platform::Ease easeTypeToIdle = platform::Ease::Linear;
    // Seconds of a strike.
    float Duration = 0.0f;
    float DurationToIdle = 0.0f;
};

// Strikes the target locked at the start with the nearer free tentacle of the user's rig: its head
// is tweened to the target's body point, then snapped back to rest.
class TentacleAbilityState : public platform::Cloneable<TentacleAbilityState, TargetedRoutineAbilityState>,
                             public TentacleAbilityStateAuthored {
  public:
    TentacleAbilityState() = default;
    TentacleAbilityState(const TentacleAbilityState& o) : Cloneable(o), TentacleAbilityStateAuthored(o) {}

    bool RightBusy() const { return _rightTentBusy; }
    bool LeftBusy() const { return _leftTentBusy; }

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    platform::Routine Strike(bool right);

    TentacleAbilityUserDataSet* _tentacleUserData = nullptr;
    TentacleAbilityDataSet* _tentacleAbilityDataSet = nullptr;
    bool _leftTentBusy = false;
    bool _rightTentBusy = false;
    platform::Ref<platform::Transform> RightTentFirstPos;
    platform::Ref<platform::Transform> LeftTentFirstPos;
    platform::Ref<platform::TailChain> rightTailAnim;
    platform::Ref<platform::TailChain> lefTailAnim;
    bool _tentacled = false;
    platform::InterfaceRef<varnel::IMainBehaviour> _lockedInTarget;
    // The strike's head tween, killed by a cancel so it cannot pull the head away again.
    platform::Tween _strikeTween;
};

struct EquipTentacleStateAuthored {
    TransformField _tentaclePivot;
    // The rig inside the user's template, and its parts.
    platform::Ref<platform::SceneObject> TentaclePrefab;
    platform::Ref<platform::TailChain> LeftTailAnimator;
    platform::Ref<platform::TailChain> RightTailAnimator;
    platform::Ref<platform::Transform> LeftTailFirstPos;
    platform::Ref<platform::Transform> RightTailFirstPos;
    platform::Ref<platform::Transform> LeftHeadTarget;
    platform::Ref<platform::Transform> RightHeadTarget;
};

// Mounts the tentacle rig on the user's tentacle point while entered and publishes its parts.
class EquipTentacleState : public platform::Cloneable<EquipTentacleState, varnel::MonoStateComponent>,
                           public EquipTentacleStateAuthored {
  public:
    EquipTentacleState() = default;
    EquipTentacleState(const EquipTentacleState& o) : Cloneable(o), EquipTentacleStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Ref<platform::Transform> _formerParent;
};

}  // namespace qv
