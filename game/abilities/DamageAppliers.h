#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/character/animation/MomentWindowEffectStates.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/events/InteractionArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/RodiEventField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/mains/relations/KespAddressField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/routines/Routine.h"

namespace varnel {
struct CollisionEventArgs;
}

namespace qv {

class PhysicalHitInfoDataSet;

using KeyList = std::vector<platform::Ref<varnel::GenericKey>>;

struct QVDoDamageOnCollisionStateAuthored {
    platform::Ref<platform::Template> _explosionPrefab;
    platform::Ref<platform::Transform> _explosionPosition;
    KeyList _mustNotExistOnTargetTag;
    platform::Ref<varnel::TriggerDetector> _detector;
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    // The pushed transform in the target's blackboard.
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<platform::Template> _staggerDisablePrefab;
    platform::Ref<platform::Transform> _forcePivot;
    float _forcePower = 0.0f;
    bool _autoStop = false;
    bool _onlyDamageOnce = false;
    float _autoStopDelay = 1.0f;
};

// On a spawned object with a trigger: a living main entering it is staggered, pushed away from the
// pivot and hit in the name of whoever the object's hit info credits.
class QVDoDamageOnCollisionState
    : public platform::Cloneable<QVDoDamageOnCollisionState, varnel::MonoStateComponent>,
      public QVDoDamageOnCollisionStateAuthored {
  public:
    QVDoDamageOnCollisionState() = default;
    QVDoDamageOnCollisionState(const QVDoDamageOnCollisionState& o)
        : Cloneable(o), QVDoDamageOnCollisionStateAuthored(o) {}

    // Never cleared: with _onlyDamageOnce the component hits once in its lifetime.
    bool DamageApplied() const { return _damageApplied; }
    // A spawned copy listens to its own detector and places by its own transforms.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnTriggerEnter(platform::Collider& collider);
    platform::Routine StopLater();

    PhysicalHitInfoDataSet* _physicalHitInfoData = nullptr;
    bool _damageApplied = false;
};

struct QVDoDamageOnTriggerAuthored {
    bool _doTagCheck = false;
    std::vector<std::string> _damageAllowedTransformTags;
    platform::Ref<platform::Template> _explosionPrefab;
    // Kept for content; the state does not use it.
    platform::Ref<platform::Template> _hitImpact;
    platform::Ref<platform::Transform> _explosionPosition;
    platform::Ref<varnel::TriggerDetector> _detector;
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<platform::Template> _staggerDisablePrefab;
    platform::Ref<platform::Transform> _forcePivot;
    float _forcePower = 0.0f;
    float _nextDamageDelay = 0.0f;
};

// Staggers and pushes every main entering its trigger and hits the hittable ones, then waits a
// delay before it hits again.
class QVDoDamageOnTrigger : public platform::Cloneable<QVDoDamageOnTrigger, varnel::MonoStateComponent>,
                            public QVDoDamageOnTriggerAuthored {
  public:
    static constexpr const char* kDamageDoneTo = "Damage done to ";

    QVDoDamageOnTrigger() = default;
    QVDoDamageOnTrigger(const QVDoDamageOnTrigger& o) : Cloneable(o), QVDoDamageOnTriggerAuthored(o) {}

    bool CanDoDamage() const { return _canDoDamage; }
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnTriggerEnter(platform::Collider& collider);
    platform::Routine AllowDamageLater();

    bool _hasTag = false;
    bool _canDoDamage = false;
};

struct QVMomentWindowCollisionDamageAuthored {
    std::string DescriptionNote = "Gets CollisionDetector from owner Game Object";
    // The owner main relative to this main.
    varnel::KespAddressField _ownerAddress;
    varnel::RodiEventField<varnel::MainToMainInteractionArgs> _physicalHitEvent;
    KeyList _mustNotExistOnTargetTag;
    KeyList _mustExistTagsOnTarget;
    // At least one must be on the target; an empty list lets nothing through.
    KeyList _anyExistTagsOnTarget;
};

// While a moment window's effect runs, every main colliding with the owner that passes the tag
// tests is hit in the owner's name.
class QVMomentWindowCollisionDamage
    : public platform::Cloneable<QVMomentWindowCollisionDamage, varnel::BaseRodiMomentWindowEffectState>,
      public QVMomentWindowCollisionDamageAuthored {
  public:
    QVMomentWindowCollisionDamage() = default;
    QVMomentWindowCollisionDamage(const QVMomentWindowCollisionDamage& o)
        : Cloneable(o), QVMomentWindowCollisionDamageAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBeginStartFX() override;
    void OnFinalizeCurrentFX() override;

  private:
    void OnCollision(const platform::Collision& collision);

    varnel::IMainBehaviour* _owner = nullptr;
    platform::Ref<varnel::CollisionDetector> _detector;
    bool _listening = false;
};

// What the direct appliers share: the attribute they lower, by how much, and which mains qualify.
struct DirectDamageAuthored {
    platform::Ref<varnel::GenericKey> _damagedAttributeKey;
    KeyList _damageApplicableMainTags;
};

// Lowers the attribute of the main by the damage when it carries one of the applicable tags.
void ApplyDirectDamage(const DirectDamageAuthored& applier, float damage, varnel::IMainBehaviour* main);

struct TriggerDamagerApplyStateAuthored : DirectDamageAuthored {
    // Not used by the trigger form.
    float _relativeCollisionSpeedThreshold = 5.0f;
    float _damage = 0.0f;
    platform::Ref<varnel::TriggerDetector> _triggerDetector;
};

// While entered, lowers the attribute of each applicable main whose collider enters the trigger.
class TriggerDamagerApplyState
    : public platform::Cloneable<TriggerDamagerApplyState, varnel::MonoStateComponent>,
      public TriggerDamagerApplyStateAuthored {
  public:
    TriggerDamagerApplyState() = default;
    TriggerDamagerApplyState(const TriggerDamagerApplyState& o)
        : Cloneable(o), TriggerDamagerApplyStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnTriggerEnter(platform::Collider& collider);
};

struct CollisionDamagerApplyStateAuthored : DirectDamageAuthored {
    float _relativeCollisionSpeedThreshold = 5.0f;
    float _damage = 0.0f;
    platform::Ref<varnel::CollisionDetector> _collisionDetector;
};

// While entered, lowers the attribute of each applicable main that hits the detector fast enough.
class CollisionDamagerApplyState
    : public platform::Cloneable<CollisionDamagerApplyState, varnel::MonoStateComponent>,
      public CollisionDamagerApplyStateAuthored {
  public:
    CollisionDamagerApplyState() = default;
    CollisionDamagerApplyState(const CollisionDamagerApplyState& o)
        : Cloneable(o), CollisionDamagerApplyStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCollisionEnter(const varnel::CollisionEventArgs& args);
};

struct OverlapSphereDamageAuthored : DirectDamageAuthored {
    float _damage = 0.0f;
    float _radius = 0.0f;
    platform::LayerMask _layerMask;
};

// The colliders of one overlap, in a buffer that grows only when an overlap fills it.
class OverlapBuffer {
  public:
    std::span<platform::Collider*> Overlap(platform::Vector3 centre, float radius, int layerMask);

  private:
    std::vector<platform::Collider*> _colliders = std::vector<platform::Collider*>(32);
};

// While entered, every physics step: each collider in the sphere around the main costs its
// applicable owner the damage, so a main with several colliders in range loses it several times.
class OverlapSphereDamagerApplyState
    : public platform::Cloneable<OverlapSphereDamagerApplyState, varnel::MonoStateComponent>,
      public OverlapSphereDamageAuthored {
  public:
    OverlapSphereDamagerApplyState() = default;
    OverlapSphereDamagerApplyState(const OverlapSphereDamagerApplyState& o)
        : Cloneable(o), OverlapSphereDamageAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnFixedUpdate();

    OverlapBuffer _buffer;
};

// The same around its own position, every physics step from its start to its destruction.
class OverlapSphereDamagerApplier
    : public platform::Cloneable<OverlapSphereDamagerApplier, varnel::VizizozGameModeBehaviour>,
      public OverlapSphereDamageAuthored {
  public:
    OverlapSphereDamagerApplier() = default;
    OverlapSphereDamagerApplier(const OverlapSphereDamagerApplier& o)
        : Cloneable(o), OverlapSphereDamageAuthored(o) {}

    void OnFixedUpdate();

  protected:
    void OnStart() override;
    void OnValidDestroy() override;

  private:
    OverlapBuffer _buffer;
    bool _subscribed = false;
};

struct OverlapSphereDestinationSetterStateAuthored {
    KeyList _damageApplicableMainTags;
    float _radius = 0.0f;
    std::vector<platform::Ref<platform::Transform>> _destinationPoints;
    platform::LayerMask _layerMask;
};

// While entered, every frame: each applicable agent in the sphere around the main is sent to one of
// the destination points, chosen at random, and its mind leaves that destination alone.
class OverlapSphereDestinationSetterState
    : public platform::Cloneable<OverlapSphereDestinationSetterState, varnel::MonoStateComponent>,
      public OverlapSphereDestinationSetterStateAuthored {
  public:
    OverlapSphereDestinationSetterState() = default;
    OverlapSphereDestinationSetterState(const OverlapSphereDestinationSetterState& o)
        : Cloneable(o), OverlapSphereDestinationSetterStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    OverlapBuffer _buffer;
};

struct MainTriggerDetectorAuthored {
    // Not used.
    bool _hitOnce = false;
    std::vector<std::string> _allowedColliderTags;
    KeyList _allowedMainArchetypes;
    KeyList _allowedMainTags;
};

// Reports the mains whose colliders enter its trigger, through collider-tag, archetype and
// main-tag filters; an empty filter lets everything through.
class MainTriggerDetector : public platform::Cloneable<MainTriggerDetector, varnel::VizizozGameModeBehaviour>,
                            public MainTriggerDetectorAuthored,
                            public platform::IContactHandler {
  public:
    using MainEvent = platform::Event<varnel::IMainBehaviour*>;

    MainTriggerDetector() = default;
    MainTriggerDetector(const MainTriggerDetector& o) : Cloneable(o), MainTriggerDetectorAuthored(o) {}

    MainEvent& onTriggerEnterMain() { return _onTriggerEnterMain; }
    // Fills the filter sets from the lists, once.
    void InitializeIfNot();
    void Awake() override { InitializeIfNot(); }
    void OnTriggerEnter(platform::Collider& other) override;

  private:
    MainEvent _onTriggerEnterMain;
    std::unordered_set<std::string> _allowedColliderSet;
    std::unordered_set<std::string> _allowedMainArchetypeSet;
    std::unordered_set<std::string> _allowedMainTagSet;
    bool _isInitialized = false;
};

// Carries two collision events for content that references it; nothing raises them.
class QVCollisionDetector : public platform::Cloneable<QVCollisionDetector>,
                            public platform::IContactHandler {
  public:
    using ArgEvent = platform::Event<const varnel::CollisionEventArgs&>;

    ArgEvent& onCollisionEnter() { return _onCollisionEnter; }
    ArgEvent& onCollisionExit() { return _onCollisionExit; }
    void OnCollisionEnter(const platform::Collision&) override {}

  private:
    ArgEvent _onCollisionEnter;
    ArgEvent _onCollisionExit;
};

}  // namespace qv
