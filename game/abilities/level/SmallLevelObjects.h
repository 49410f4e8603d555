#pragma once

#include <string>
#include <vector>

#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/abilities/level/KeysDoorsGates.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"

namespace varnel {
class MainBehaviour;
}

namespace qv {

using AudioSourceField = varnel::VarField<varnel::AudioSourceCVK, platform::Ref<platform::AudioSource>>;
using TransformField = varnel::VarField<varnel::TransformCVK, platform::Ref<platform::Transform>>;

namespace detail {
// What collectables and interactables share: who may see them, and the line-of-sight test.
struct SightedByAuthored {
    std::vector<std::string> _checkTransformTags;
    std::vector<platform::Ref<varnel::GenericKey>> _checkMainTags;
    platform::LayerMask _raycastMask;
};
// The main on a collider of an accepted engine tag that carries one of the main tags; none else.
varnel::IMainBehaviour* AcceptedMain(const SightedByAuthored& rules, const platform::Collider& collider);
// Any hit on the mask within 500 units from `from` toward `to`.
bool InSight(const SightedByAuthored& rules, platform::Vector3 from, platform::Vector3 to);
}  // namespace detail

struct QVCollectableAuthored : detail::SightedByAuthored {
    platform::Ref<platform::AudioClip> _collectSound;
    AudioSourceField _audioSource;
    platform::Ref<platform::Template> CollectFX;
    // Names the pivot, in the collector's blackboard, that the collectable flies to.
    TransformField _moveTargetPivotCVK;
    platform::Ref<varnel::GameObjectEventSignalContainer> _collectEvent;
    // Fraction of the remaining way covered per second.
    float _moveSpeed = 1.0f;
    bool _goToPoolOnStart = false;
};

// Flies into the collector once it is in sight, then vanishes with a sound and an effect.
class QVCollectable : public platform::Cloneable<QVCollectable, varnel::VizizozGameModeBehaviour>,
                      public QVCollectableAuthored,
                      public platform::IContactHandler {
  public:
    QVCollectable() = default;
    QVCollectable(const QVCollectable& o) : Cloneable(o), QVCollectableAuthored(o) {}

    bool Collected() const { return _collected; }
    platform::Transform* Target() const { return _target.Get(); }

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnTriggerEnter(platform::Collider& collider) override;

  private:
    void OnUpdate();
    void Finish();

    platform::Ref<platform::Transform> _target;
    varnel::IVariable<platform::Ref<platform::Transform>>* _moveTarget = nullptr;
    bool _collected = false;
    bool _follows = false;
};

struct QVInteractableAuthored : detail::SightedByAuthored {
    AudioSourceField _audioSource;
    platform::EngineEvent<> _onInteract;
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::AnimationClip> _clip;
    // Read by no operation.
    platform::Ref<platform::AudioClip> _interactSound;
    platform::Ref<platform::Template> _interactFX;
    platform::Ref<varnel::EventSignalContainer> _interactEvent;
};

// Plays its animation and fires its event the first time the player is in sight.
class QVInteractable : public platform::Cloneable<QVInteractable, varnel::VizizozGameModeBehaviour>,
                       public QVInteractableAuthored,
                       public platform::IContactHandler {
  public:
    QVInteractable() = default;
    QVInteractable(const QVInteractable& o) : Cloneable(o), QVInteractableAuthored(o) {}

    void Interact();
    void Testing();
    bool Interacted() const { return _interacted; }

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnTriggerEnter(platform::Collider& collider) override;

  private:
    void OnUpdate();

    platform::Ref<platform::Transform> _target;
    bool _interacted = false;
    bool _follows = false;
};

struct SpecialEnemyGateManifestAuthored {
    EnemyWaitingGateDataSet _enemyWaitingGateData;
};

class SpecialEnemyGateManifest
    : public platform::Cloneable<SpecialEnemyGateManifest, varnel::MBDataSetManifest>,
      public SpecialEnemyGateManifestAuthored {
  public:
    SpecialEnemyGateManifest() = default;
    SpecialEnemyGateManifest(const SpecialEnemyGateManifest& o)
        : Cloneable(o), SpecialEnemyGateManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _enemyWaitingGateData);
    }
};

struct EnemyOccupyGateConditionStateAuthored {
    platform::Ref<varnel::GenericKey> _occupyTag;
    bool _doOnce = false;
};

// Opens the gate when one of its enemies is occupied.
class EnemyOccupyGateConditionState
    : public platform::Cloneable<EnemyOccupyGateConditionState, varnel::MonoStateComponent>,
      public EnemyOccupyGateConditionStateAuthored {
  public:
    EnemyOccupyGateConditionState() = default;
    EnemyOccupyGateConditionState(const EnemyOccupyGateConditionState& o)
        : Cloneable(o), EnemyOccupyGateConditionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnTagAdded(varnel::MainBehaviour&, const std::string& tag);
    void Listen(bool listen);

    EnemyWaitingGateDataSet* _enemyWaitingGateData = nullptr;
};

struct QVSuicideBomberExplosionTriggerCheckAuthored {
    // World units.
    float _triggerDistance = 0.0f;
};

// Asks for the bomber's explosion once the target it had on entry comes close.
class QVSuicideBomberExplosionTriggerCheck
    : public platform::Cloneable<QVSuicideBomberExplosionTriggerCheck, varnel::MonoStateComponent>,
      public QVSuicideBomberExplosionTriggerCheckAuthored {
  public:
    QVSuicideBomberExplosionTriggerCheck() = default;
    QVSuicideBomberExplosionTriggerCheck(const QVSuicideBomberExplosionTriggerCheck& o)
        : Cloneable(o), QVSuicideBomberExplosionTriggerCheckAuthored(o) {}

    bool ExplodedOnce() const { return _explodedOnce; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    platform::Ref<platform::Transform> _currentTargetTransform;
    bool _explodedOnce = false;
};

struct QVSuicideBomberInflatingSkinAuthored {
    std::vector<platform::Ref<platform::Transform>> _inflateBodyParts;
    platform::Ease _easeType = platform::Ease::Linear;
    float _duration = 0.0f;
    float _scaleMultiply = 1.0f;
    bool _explodeOnComplete = false;
};

// Inflates the bomber's body parts and, as each finishes, asks for the explosion while alive.
class QVSuicideBomberInflatingSkin
    : public platform::Cloneable<QVSuicideBomberInflatingSkin, varnel::MonoStateComponent>,
      public QVSuicideBomberInflatingSkinAuthored {
  public:
    QVSuicideBomberInflatingSkin() = default;
    QVSuicideBomberInflatingSkin(const QVSuicideBomberInflatingSkin& o)
        : Cloneable(o), QVSuicideBomberInflatingSkinAuthored(o) {}

  protected:
    void OnBBMainEnter() override;

  private:
    void OnPartInflated();
};

struct QVSpawnerAuthored {
    float SpawnDelay = 0.0f;
    platform::Ref<platform::Transform> SpawnPoint;
    platform::Ref<platform::Template> SpawnGO;
    platform::Ref<platform::Template> SpawnFX;
    // Read by no operation.
    bool _canNotifyHit = false;
};

// Creates an enemy after a delay and makes it turn on the player.
class QVSpawner : public platform::Cloneable<QVSpawner, platform::Behaviour>, public QVSpawnerAuthored {
  public:
    QVSpawner() = default;
    QVSpawner(const QVSpawner& o) : Cloneable(o), QVSpawnerAuthored(o) {}

    void Spawn();
    varnel::IMainBehaviour* SpawnedMain() const { return _spawnedMain.Get(); }
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine SpawnRoutine();
    platform::Routine NotifyRoutine();
    void OnMainDataReady(varnel::IMainBehaviour& main);

    platform::InterfaceRef<varnel::IMainBehaviour> _spawnedMain;
};

struct QVBurningCheckStateAuthored {
    platform::Ref<platform::Template> _burningFX;
};

// Shows a fire effect on a burning character; it is not stopped here when the burning ends.
class QVBurningCheckState : public platform::Cloneable<QVBurningCheckState, varnel::MonoStateComponent>,
                            public QVBurningCheckStateAuthored {
  public:
    QVBurningCheckState() = default;
    QVBurningCheckState(const QVBurningCheckState& o) : Cloneable(o), QVBurningCheckStateAuthored(o) {}

    platform::ParticleSystem* BurningParticle() const { return _burningParticle.Get(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    platform::Ref<platform::SceneObject> _burningFxInstance;
    platform::Ref<platform::ParticleSystem> _burningParticle;
};

struct QVSpecialMechanicOpeningAudioEffectAuthored {
    platform::Ref<platform::AudioSource> _openingSource;
    platform::Ref<platform::AudioSource> _loopSource;
    platform::Ref<platform::AudioClip> _openingClip;
    platform::Ref<platform::AudioClip> _loopClip;
    // Over 0..1 of the opening timer.
    platform::AnimationCurve _openingVolumeCurve;
    platform::AnimationCurve _loopVolumeCurve;
    varnel::Timer _openingTimer;
    varnel::Timer _loopTimer;
};

// An opening sound followed by a looping one, their volumes by curves over the opening's progress.
class QVSpecialMechanicOpeningAudioEffect
    : public platform::Cloneable<QVSpecialMechanicOpeningAudioEffect, varnel::MonoStateComponent>,
      public QVSpecialMechanicOpeningAudioEffectAuthored {
  public:
    QVSpecialMechanicOpeningAudioEffect() = default;
    QVSpecialMechanicOpeningAudioEffect(const QVSpecialMechanicOpeningAudioEffect& o)
        : Cloneable(o), QVSpecialMechanicOpeningAudioEffectAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    bool _registeredUpdate = false;
};

}  // namespace qv
