/*
 * Declares the data sets, the state machine and the states behind the flytrap and cactus props,
 * which change as they are occupied and left. A manifest holds the data sets for a main; the state
 * machine and the states keep plain pointers to such sets and meet in FlytrapDataSet, whose
 * GrowingCompleted flag marks the end of the growth. Classes that write their own copy constructor
 * keep their set-up fields in an Authored base struct. Those constructors pass on the framework
 * base and that struct alone, so run-time members begin at their defaults in a copy.
 */
#pragma once

#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiLivingDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentMovementData.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TailChain.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"

namespace qv {

// A forward declaration is enough because the states below hold only pointers to this type.
class CharacterDataSet;

namespace props {
// Tweens one of the tail chain's amounts; the tween goes with the chain.
platform::Tween TweenTail(platform::TailChain& tail, float (platform::TailChain::*get)() const,
                          void (platform::TailChain::*set)(float), float to, float duration);
}  // namespace props

// The implicit copy of this struct takes every field, so a reference added here is copied without
// touching FlytrapDataSet's constructor. A field declared in FlytrapDataSet itself is not.
struct FlytrapDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::ClipTransition> _growAnimation;
    platform::Ref<platform::ClipTransition> _wiltingAnimation;
    platform::Ref<platform::Animator> _plantAnimator;
    platform::Ref<platform::SceneObject> _plantTopObject;
    platform::Ref<platform::Template> _explosionFx;
    platform::Ref<platform::SceneObject> _flyTrapModel;
    platform::Ref<platform::SceneObject> _canvas;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _tentacleHitSound;
    platform::Ref<platform::AudioClip> _tentacleHitSound2;
    platform::Ref<platform::AudioClip> _tentacleWooshSound;
    platform::Ref<platform::Transform> _tentacleTarget;
    // This chain, the first position, the meshes and the material have no accessor in
    // FlytrapDataSet; they are reached directly through the public base.
    platform::Ref<platform::TailChain> TailAnimator;
    platform::Ref<platform::Transform> TentFirstPos;
    std::vector<platform::Ref<platform::MeshRenderer>> FlytrapMeshes;
    platform::Ref<platform::Material> OccupiedMaterial;
    float _attackRange = 0.0f;
    float _attackDelay = 0.0f;
};

// The plant props' references: the plant top, the occupied model and, for the flytrap, its
// tentacle.
class FlytrapDataSet : public varnel::MBDataSet<FlytrapDataSet>, public FlytrapDataSetAuthored {
  public:
    FlytrapDataSet() = default;
    // GrowingCompleted is left out of the initializers, so a copy starts with false even when its
    // source has finished growing.
    FlytrapDataSet(const FlytrapDataSet& o) : MBDataSet(o), FlytrapDataSetAuthored(o) {}
    // The accessors return what Ref::Get() yields, which can be null for a reference that is
    // unset, so callers check the pointer before use, as LabTube.cpp does with its own references.
    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    platform::ClipTransition* GrowAnimation() const { return _growAnimation.Get(); }
    platform::ClipTransition* WiltingAnimation() const { return _wiltingAnimation.Get(); }
    platform::Animator* PlantAnimator() const { return _plantAnimator.Get(); }
    platform::SceneObject* PlantTopObject() const { return _plantTopObject.Get(); }
    platform::Template* ExplosionFx() const { return _explosionFx.Get(); }
    platform::SceneObject* FlyTrapModel() const { return _flyTrapModel.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* TentacleHitSound() const { return _tentacleHitSound.Get(); }
    platform::AudioClip* TentacleHitSound2() const { return _tentacleHitSound2.Get(); }
    platform::AudioClip* TentacleWooshSound() const { return _tentacleWooshSound.Get(); }
    platform::Transform* TentacleTarget() const { return _tentacleTarget.Get(); }
    float AttackRange() const { return _attackRange; }
    float AttackDelay() const { return _attackDelay; }

    // Set once the growing is done; never cleared.
    bool GrowingCompleted = false;
};

// The data sets are held by value, so copying the struct runs each set's own copy constructor. The
// copied _flytrapData therefore has its references and ranges but GrowingCompleted back at false.
struct FlytrapManifestAuthored {
    FlytrapDataSet _flytrapData;
    AgentConditionData _agentConditionData;
    AgentTargetableDataSet _targetableData;
    AgentTargetingDataSet _targetingData;
    varnel::RodiLivingDataSet _livingData;
    AgentPlayerInputData _agentPlayerInputData;
    varnel::RodiMovementDataSet _movementData;
    GroundedMoveDataSet _agentGroundedMoveData;
    AgentProximityHostileDetectionData _proximityHostileDetectionData;
    HittableDataSet _hittableData;
    varnel::RodiDisableReceiverDataSet _disableReceiverData;
    varnel::RodiNumericAttributeDataSet _moveSpeed;
    varnel::RodiNumericAttributeDataSet _healthData;
    varnel::RodiNumericAttributeDataSet _power;
    // The two multipliers are given explicit starting values, while the attributes above use the
    // defaults of their type.
    varnel::RodiNumericAttributeDataSet _projectileSpeedMultiplier{1.0f, 1.0f, 0.0f};
    varnel::RodiNumericAttributeDataSet _aimingSpeedMultiplier{1.0f, 1.0f, 0.0f};
};

// The flytrap's and the cactus's data; no cooldown multiplier.
class FlytrapManifest : public platform::Cloneable<FlytrapManifest, varnel::MBDataSetManifest>,
                        public FlytrapManifestAuthored {
  public:
    FlytrapManifest() = default;
    FlytrapManifest(const FlytrapManifest& o) : Cloneable(o), FlytrapManifestAuthored(o) {}
    // A data set added to the struct above has to be installed here too, or lookups on the main
    // will not find it. LabTubeManifest shows the pattern with InstallData(main, _labTubeData).
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

// One field for each state of the machine. Each holds a reference to a state component, so a new
// field also needs a place in RemapRefs and in the transitions.
struct FlytrapStateMachineAuthored {
    varnel::StateField _growing;
    varnel::StateField _occupied;
    varnel::StateField _notOccupied;
};

// Not-occupied, growing, occupied; growing has no way back until the growth completes.
class FlytrapStateMachine
    : public platform::Cloneable<FlytrapStateMachine, varnel::MoldedStateMachineComponent>,
      public FlytrapStateMachineAuthored {
  public:
    FlytrapStateMachine() = default;
    // Both cached data pointers are absent here and start as null in the copy, so it never reads
    // the data of the prop it was copied from.
    FlytrapStateMachine(const FlytrapStateMachine& o) : Cloneable(o), FlytrapStateMachineAuthored(o) {}
    // Copied state fields still name the states of the source; remapping exchanges them for the
    // counterparts found in the map.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _notOccupied; }
    void OnRequireAddTransitions() override;

  private:
    // The null test comes first, so until the condition data is cached the prop counts as not
    // occupied, which agrees with InitialState().
    bool Occupied() const { return _agentConditionData && _agentConditionData->Occupied(); }
    AgentConditionData* _agentConditionData = nullptr;
    FlytrapDataSet* _flytrapData = nullptr;
};

// The model grows out of the ground while the plant top wilts; the tentacle then blends in.
class FlytrapGrowingState : public platform::Cloneable<FlytrapGrowingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnGrowingEnd();
    void OnUpdate();

    // Plain pointers that own nothing: they stay usable only as long as the data sets they point
    // to. The animation state below is held through a Ref instead.
    CharacterDataSet* _characterData = nullptr;
    FlytrapDataSet* _flyTrapData = nullptr;
    platform::Ref<platform::AnimationState> _animState;
};

// Occupied: the tail curls at rest and stretches while moving; leaving wilts the model.
class FlytrapOccupiedState : public platform::Cloneable<FlytrapOccupiedState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnWiltingEnd();
    void OnUpdate();

    CharacterDataSet* _characterData = nullptr;
    FlytrapDataSet* _flyTrapData = nullptr;
    platform::Ref<platform::AnimationState> _animState;
    // The input data is cached in this state and not in the cactus's occupied state, which has no
    // per-frame handler either.
    AgentPlayerInputData* _inputData = nullptr;
    AgentTargetableDataSet* _targetableData = nullptr;
};

// Growth for the cactus, built on the same FlytrapDataSet as the flytrap's. It needs neither an
// update handler nor an exit override, and OnGrowingEnd is its one private step.
class CactusGrowingState : public platform::Cloneable<CactusGrowingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    void OnGrowingEnd();

    FlytrapDataSet* _flyTrapData = nullptr;
    platform::Ref<platform::AnimationState> _animState;
};

// Occupied: the joystick panel is hidden, the thorns do the work.
class CactusOccupiedState : public platform::Cloneable<CactusOccupiedState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnWiltingEnd();

    FlytrapDataSet* _flyTrapData = nullptr;
    platform::Ref<platform::AnimationState> _animState;
    AgentTargetableDataSet* _targetableData = nullptr;
};

struct FlytrapAttackStateAuthored {
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    // The move to the target and the one back to idle have separate ease and duration pairs, so
    // either can be tuned without changing the other.
    platform::Ease easeType = platform::Ease::Linear;
    float Duration = 0.2f;
    platform::Ease easeTypeToIdle = platform::Ease::Linear;
    float DurationToIdle = 0.2f;
};

// Strikes the flytrap's current target with the tentacle when it is near and alive.
class FlytrapAttackState : public platform::Cloneable<FlytrapAttackState, varnel::MonoStateComponent>,
                           public FlytrapAttackStateAuthored {
  public:
    FlytrapAttackState() = default;
    // Copying a state in the middle of a strike gives one that is not busy and has no locked
    // target, since only the set-up fields are passed on.
    FlytrapAttackState(const FlytrapAttackState& o) : Cloneable(o), FlytrapAttackStateAuthored(o) {}
    void Damage();
    void OnTentacleFinished();
    // Read-only view of the flag, so code outside can wait for the tentacle without being able to
    // release it.
    bool TentacleBusy() const { return _tentacleBusy; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    // Returning a Routine lets the strike spread over time, so the members it uses must stay valid
    // beyond the call that starts it.
    platform::Routine Strike();
    void ResetTentacle();

    varnel::RodiMovementDataSet* _rodiMovementData = nullptr;
    AgentTargetingDataSet* _agentTargetingData = nullptr;
    FlytrapDataSet* _flytrapData = nullptr;
    bool _tentacleBusy = false;
    // These repeat names from FlytrapDataSetAuthored but are separate members; assigning one here
    // leaves the data set's reference as it was.
    platform::Ref<platform::Transform> TentFirstPos;
    platform::Ref<platform::Transform> _tentacleTarget;
    platform::Ref<platform::TailChain> TailAnim;
    // The target is a main with a lifetime of its own, so it is held through an InterfaceRef and
    // not as a plain pointer like the data sets above.
    platform::InterfaceRef<varnel::IMainBehaviour> _lockedInTarget;
};

}  // namespace qv
