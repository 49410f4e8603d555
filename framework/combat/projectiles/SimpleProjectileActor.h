/*
 * Declares a projectile in two layers: a plain struct with the authored settings, and an actor
 * that adds the state of the running flight. Copying the actor carries the settings over and
 * starts the flight state afresh. Outside code can begin and stop it, listen to its three update
 * events and read its counters, while hits and movement are handled by private callbacks.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/VActorExtension.h"
#include "framework/mains/actors/Actor.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace platform {
class Rigidbody;
}

namespace varnel {

class ActorCVK;
class BlackboardKey;
class FloatVariableOperatorComponent;
class FloatVariableOperatorComponentCVK;
class GeneralFloatOperationEffect;
class HashSetColliderCVK;
class IGameObjectPoolKeeperCVK;
class IScriptableObjectPoolCVK;
class MonoStateComponent;
class TriggerDetector;
class TriggerDetectorList;

// Kept apart from the actor so that its copy constructor takes over the settings in one step. A
// setting added here is copied without further code, but a reference to a part of the projectile's
// own object also needs a line in RemapRefs.
struct SimpleProjectileActorAuthored {
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<TriggerDetectorList> _triggerDetectorList;
    platform::Ref<TriggerDetector> _anyTriggerDetector;
    std::vector<std::string> _requiredTags;
    ListTagValidationMode _tagValidationMode = ListTagValidationMode::AnyContain;
    std::vector<platform::Ref<GeneralFloatOperationEffect>> _floatEffects;
    bool _useDefaultStopBehaviour = true;
    bool _useDefaultMovementBehaviour = true;
    bool _applyVelocityOnlyAtLaunch = false;
    // The four limits start at zero, which counts as reached at once. With the default stop
    // behaviour on, each of them must be above zero for the projectile to outlast its first
    // update.
    float _maxDistanceTraveled = 0.0f;
    float _maxTimeTraveled = 0.0f;
    int _maxActorHitTraveled = 0;
    int _maxAnyHitTraveled = 0;
    float _baseMoveSpeed = 5.0f;
    platform::Ref<platform::SceneObject> _onStopPrefab;
    platform::Ref<platform::SceneObject> _perActorHitPrefab;
    // Selects the global blackboard on which _floatOperatorCVK is looked up. If either is unset,
    // hits apply no float effects.
    platform::Ref<BlackboardKey> _operatorBlackboardKey;
    platform::Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    platform::Ref<ActorCVK> _launcherActorCVK;
    platform::Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    platform::Ref<IGameObjectPoolKeeperCVK> _poolKeeperCVK;
    platform::Ref<HashSetColliderCVK> _ownedCollidersCVK;
    platform::Ref<floatCVK> _speedModifierCVK;
    bool _resetModifierOnStop = false;
    platform::Ref<platform::Transform> _stateLocation;
};

// A pooled projectile flying straight along its forward direction until a travel, time or hit
// limit is reached. Each actor it hits gets its float effects once per flight, applied on behalf of
// its launcher, whose owned colliders it shares during the flight so neither detects the other.
class SimpleProjectileActor : public platform::Cloneable<SimpleProjectileActor, Actor>,
                              public SimpleProjectileActorAuthored {
  public:
    using ColliderSet = std::unordered_set<platform::Ref<platform::Collider>>;

    SimpleProjectileActor() = default;
    // Names just the bases, so the private members take their own initializers: a copy of a
    // projectile in mid-flight starts with zero counters and no recorded hits.
    SimpleProjectileActor(const SimpleProjectileActor& o) : Cloneable(o), SimpleProjectileActorAuthored(o) {}

    void Begin() override;
    void Stop() override;
    void RemapRefs(const platform::RefMap& map) override;
    bool UseDefaultStopBehaviour() const { return _useDefaultStopBehaviour; }
    // Stops the projectile when a limit is reached (all four are at-or-over tests).
    void EvaluateDefaultStop();

    platform::Event<>& onUpdate() { return _onUpdate; }
    platform::Event<>& onFixedUpdate() { return _onFixedUpdate; }
    platform::Event<>& onLateUpdate() { return _onLateUpdate; }

    float CurrentDistanceTraveled() const { return _currentDistanceTraveled; }
    float CurrentTimeTraveled() const { return _currentTimeTraveled; }
    int CurrentActorHitCount() const { return _currentActorHitCount; }
    int CurrentAnyHitCount() const { return _currentAnyHitCount; }

  protected:
    void InitializeAction() override;

  private:
    void OnAnyTriggerEnter(platform::Collider& other);
    void OnUniqueEnter(platform::SceneObject& object);
    void OnHitActorDestroyed(IActor& actor);
    void OnStaticUpdate();
    void OnStaticFixedUpdate();
    void OnStaticLateUpdate();
    void ApplyVelocity();
    void ForgetAppliedActors();
    platform::Transform& Movement() const;
    float SpeedMultiplier() const;

    float _currentDistanceTraveled = 0.0f;
    float _currentTimeTraveled = 0.0f;
    int _currentActorHitCount = 0;
    int _currentAnyHitCount = 0;
    platform::Vector3 _previousPosition;
    // Serves to recognise actors already hit. The pointers are dereferenced when unsubscribing, so
    // no entry may outlive its actor.
    std::unordered_set<IActor*> _alreadyAppliedActorSet;
    std::vector<platform::Ref<MonoStateComponent>> _monoStates;
    // The projectile's own colliders, as opposed to the set it shares with the launcher in flight.
    ColliderSet _originalColliderSet;
    bool _speedModifierExist = false;
    float _defaultSpeedModifier = 1.0f;
    platform::Ref<Actor> _launcherActor;
    platform::Ref<FloatVariableOperatorComponent> _operator;
    // Points at the projectile's own variable until Begin finds one on the launcher and puts that
    // in its place.
    IVariable<ColliderSet>* _ownedColliders = nullptr;
    IGameObjectPoolKeeper* _poolKeeper = nullptr;
    IScriptableObjectPool* _scriptableObjectPool = nullptr;
    IVariable<float>* _speedModifier = nullptr;
    platform::Event<> _onUpdate;
    platform::Event<> _onFixedUpdate;
    platform::Event<> _onLateUpdate;
};

}  // namespace varnel
