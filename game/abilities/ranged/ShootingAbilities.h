#pragma once

#include <string>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/TargetedRoutineAbilityState.h"
#include "game/abilities/ranged/AbilityDataSets.h"
#include "game/abilities/ranged/AbilitySteps.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"

namespace qv {

class AgentShootingData;
class ProjectileMover;
class CharacterDataSet;
struct Ability;

struct AimedShooterAuthored {
    // The body part whose use desire keeps the gun firing.
    std::string _bodyHandling = "BaseBody";
    platform::Ref<varnel::GenericKey> _aimingSpeedAttKey;
    platform::Ref<varnel::GenericKey> _cooldownAttKey;
    platform::Ref<varnel::GenericKey> _projectileSpeedAttKey;
};

// What the gun and the sniper share: the user's records they read, and the aim that turns the
// user toward its target at the user's aiming speed.
class AimedShooterState : public TargetedRoutineAbilityState, public AimedShooterAuthored {
  protected:
    AimedShooterState() = default;
    AimedShooterState(const AimedShooterState& o) : TargetedRoutineAbilityState(o), AimedShooterAuthored(o) {}

    // The user's and its target's records.
    void GatherShooter();
    void Aim();
    // A bullet from the ability main's pool at the pivot, facing along `forward`, fired by the user.
    ProjectileMover* Shoot(platform::Template* prefab, platform::Vector3 forward);
    float ProjectileSpeed() const;

    AgentShootingData* _agentShootingData = nullptr;
    CharacterDataSet* _agentReferenceData = nullptr;
    varnel::RodiMovementDataSet* _userMovementData = nullptr;
    varnel::RodiMovementDataSet* _targetMovementData = nullptr;
    varnel::RodiNumericAttributeDataSet* _aimingSpeed = nullptr;
    bool _isSwap = false;
    float _nextShootTime = 0.0f;
    Ability* _skillData = nullptr;
};

// Fires a stream of bullets at the target while its body part's use desire holds: the first half a
// cooldown multiplier after the start, then one per cooldown.
class GunAbilityState : public platform::Cloneable<GunAbilityState, AimedShooterState> {
  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
    GunAbilityDataSet* _gunAbilityData = nullptr;
};

struct SniperAbilityStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    // The target's body point the aim line and the bullet go to.
    TransformField _targetedTransform;
};

// Draws an aim line to the target and fires a homing bullet every shoot delay while a target exists.
class SniperAbilityState : public platform::Cloneable<SniperAbilityState, AimedShooterState>,
                           public SniperAbilityStateAuthored {
  public:
    SniperAbilityState() = default;
    SniperAbilityState(const SniperAbilityState& o) : Cloneable(o), SniperAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
    SniperAbilityDataSet* _sniperAbilityData = nullptr;
    platform::Ref<platform::Transform> _targetedPoint;
};

struct ArrowAbilityStateAuthored {
    TransformField _userRightHand;
    // Normalised animation time to the weight of the upper layer.
    platform::AnimationCurve _weightCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
};

// Draws and looses one arrow from the right hand at the target's body point.
class ArrowAbilityState : public platform::Cloneable<ArrowAbilityState, TargetedRoutineAbilityState>,
                          public ArrowAbilityStateAuthored {
  public:
    ArrowAbilityState() = default;
    ArrowAbilityState(const ArrowAbilityState& o) : Cloneable(o), ArrowAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
    ArrowAbilityDataSet* _arrowAbilityDataSet = nullptr;
    CharacterDataSet* _characterData = nullptr;
    Ability* _skillData = nullptr;
    platform::Ref<platform::Transform> _rightHand;
    bool _isSwap = false;
};

struct FreezeAbilityStateAuthored {
    platform::Ref<platform::Template> _frozenDisablePrefab;
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
};

// Freezes the target, flies an ice bullet to it, then breaks the ice and hits. A cast cancelled on
// the way undoes its own freeze and takes its bullet back.
class FreezeAbilityState : public platform::Cloneable<FreezeAbilityState, TargetedRoutineAbilityState>,
                           public FreezeAbilityStateAuthored {
  public:
    FreezeAbilityState() = default;
    FreezeAbilityState(const FreezeAbilityState& o) : Cloneable(o), FreezeAbilityStateAuthored(o) {}

  protected:
    void BeforeStartAbilityRoutine() override;
    platform::Routine AbilityDefinitionRoutine() override;
    void OnFinishOrCancelAbility() override;

  private:
    void OnUpdate();
    // Ends the freeze this cast applied, once.
    void BreakOwnFreeze();
    FreezeAbilityDataSet* _freezeAbilityDataSet = nullptr;
    CharacterDataSet* _characterData = nullptr;
    AgentShootingData* _agentShootingData = nullptr;
    bool _isSwap = false;
    bool _applierOfFrozen = false;
    platform::InterfaceRef<varnel::IMainBehaviour> _frozenTarget;
    platform::Ref<platform::SceneObject> _iceBullet;
};

}  // namespace qv
