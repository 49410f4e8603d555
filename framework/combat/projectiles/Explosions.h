#pragma once

#include <vector>

#include "framework/fields/VariableField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class ParticleSystem;
class Renderer;
class SceneObject;
class SphereCollider;
class Transform;
}  // namespace platform

namespace varnel {

class GOPoolMember;
class IActor;
class IGameObjectPoolKeeper;
class IVariableBlackboardCVK;
class RendererCVK;
class TransformCVK;

// What an explosion is handed by the state that sets it off.
struct ExplosionHandOff {
    // Receives the spawner's blackboard, in the explosion's blackboard.
    const IVariableBlackboardCVK* blackboardKey = nullptr;
    // Its world scale sets the explosion scale; none leaves the scale alone.
    const platform::Transform* scaleDefiner = nullptr;
    // The explosion scale, in the explosion's blackboard; optional.
    const floatCVK* scaleKey = nullptr;
};

// Takes an explosion from the pool, places it at the spawner, hands it the spawner's blackboard and
// scale, lines its movement up with the spawning actor's and begins it; returns the begun explosion
// actor, or nullptr when the pool gives no object or the object carries no actor.
IActor* SpawnExplosion(MonoStateComponent& spawner, IGameObjectPoolKeeper& pool,
                       platform::SceneObject& prefab, const ExplosionHandOff& handOff);

struct ExplosionSpawnStateAuthored {
    platform::Ref<IGameObjectPoolKeeperCVK> _modelGameObjectPoolCVK;
    platform::Ref<platform::SceneObject> _explosionPrefab;
    platform::Ref<IVariableBlackboardCVK> _explosionActorBlackboardKey;
    platform::Ref<TransformCVK> _scaleDefinerTransformOptCVK;
    platform::Ref<floatCVK> _explosionScaleCVK;
};

// The states that set off a pooled explosion actor from the actor they run on.
class ExplosionSpawnState : public MonoStateComponent, public ExplosionSpawnStateAuthored {
  protected:
    ExplosionSpawnState() = default;
    ExplosionSpawnState(const ExplosionSpawnState& o)
        : MonoStateComponent(o), ExplosionSpawnStateAuthored(o) {}

    // Looks up the optional scale transform and the pool keeper in the state blackboard.
    void ResolveSpawn();
    void Spawn();

  private:
    platform::Ref<platform::Transform> _scaleDefiner;
    platform::InterfaceRef<IGameObjectPoolKeeper> _pool;
};

// Sets off one explosion when entered.
class OnEnterExplosionState final : public platform::Cloneable<OnEnterExplosionState, ExplosionSpawnState> {
  protected:
    void OnActorEnter() override;
};

struct OnBoolExplosionStateAuthored {
    platform::Ref<boolCVK> _shouldDieCVK;
};

// Sets off one explosion each time the should-die flag turns true while it runs.
class OnBoolExplosionState final : public platform::Cloneable<OnBoolExplosionState, ExplosionSpawnState>,
                                   public OnBoolExplosionStateAuthored {
  public:
    OnBoolExplosionState() = default;
    OnBoolExplosionState(const OnBoolExplosionState& o) : Cloneable(o), OnBoolExplosionStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnShouldDie(const bool& value);
    HeldVariable<bool> _shouldDie;
};

struct OnFloatExplosionStateAuthored {
    platform::Ref<floatCVK> _currentValueCVK;
    platform::Ref<floatCVK> _desiredValueCVK;
};

// Sets off one explosion each time the watched value reaches the desired value: a change that finds
// it at or above fires once, and the value must fall below again before it can fire another.
class OnFloatExplosionState final : public platform::Cloneable<OnFloatExplosionState, ExplosionSpawnState>,
                                    public OnFloatExplosionStateAuthored {
  public:
    OnFloatExplosionState() = default;
    OnFloatExplosionState(const OnFloatExplosionState& o) : Cloneable(o), OnFloatExplosionStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnValueChanged(const float& value);
    HeldVariable<float> _currentValue;
    HeldVariable<float> _desiredValue;
    bool _fired = false;
};

struct ExplodeOnFloatAtMinimumStateAuthored {
    VariableField<floatCVK, float> _current;
    VariableField<floatCVK, float> _max;
    VariableField<floatCVK, float> _min;
    VariableField<IGameObjectPoolKeeperCVK, platform::InterfaceRef<IGameObjectPoolKeeper>> _pool;
    platform::Ref<platform::SceneObject> _explosionPrefab;
    bool _alsoStopActor = false;
};

// Places one pooled explosion object at the main when the watched value reaches its minimum (checked
// on every change of the value or its bounds), once until the value rises above it again; can stop
// the actor.
class ExplodeOnFloatAtMinimumState final
    : public platform::Cloneable<ExplodeOnFloatAtMinimumState, MonoStateComponent>,
      public ExplodeOnFloatAtMinimumStateAuthored {
  public:
    ExplodeOnFloatAtMinimumState() = default;
    ExplodeOnFloatAtMinimumState(const ExplodeOnFloatAtMinimumState& o)
        : Cloneable(o), ExplodeOnFloatAtMinimumStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnChanged(const float& value);
    void Subscribe(IVariable<float>* variable, bool add);
    bool _fired = false;
};

struct ExplosionBeginningAuthored {
    platform::Ref<IVariableBlackboardCVK> _explodingActorBlackboardCVK;
    platform::Ref<floatCVK> _releasedEnergyPoolCVK;
    platform::Ref<RendererCVK> _rendererCVK;
    platform::Ref<platform::ParticleSystem> _mainParticle;
    std::vector<platform::Ref<platform::ParticleSystem>> _allParticles;
};

// On the explosion: copies the released energy and the renderer from the exploding actor, shapes
// the particles like that renderer, plays the main particle and finishes.
class ExplosionBeginning : public MonoStateComponent, public ExplosionBeginningAuthored {
  public:
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    ExplosionBeginning() = default;
    ExplosionBeginning(const ExplosionBeginning& o) : MonoStateComponent(o), ExplosionBeginningAuthored(o) {}

    void OnActorEnter() override;
    // Sets the copied renderer, when of the kind the class handles, as the particles' mesh source.
    virtual void ShapeParticles(platform::Renderer* renderer) = 0;
};

// For an exploding character: the particles take its skinned mesh.
class CharacterExplosionBeginning final
    : public platform::Cloneable<CharacterExplosionBeginning, ExplosionBeginning> {
  protected:
    void ShapeParticles(platform::Renderer* renderer) override;
};

// For any other exploding object: the particles take its mesh.
class NonCharacterExplosionBeginning final
    : public platform::Cloneable<NonCharacterExplosionBeginning, ExplosionBeginning> {
  protected:
    void ShapeParticles(platform::Renderer* renderer) override;
};

struct ExplosionRadiusMoveStateAuthored {
    platform::Ref<platform::SphereCollider> _collider;
    Timer _explosionTimer;
    platform::AnimationCurve _explosionCurve;
    // x: the start radius, y: the end radius.
    platform::Vector2 _explosionRange;
    platform::Ref<floatCVK> _explosionScaleOptCVK;
    platform::Ref<floatCVK> _radiusCVK;
};

// Scales the explosion, grows its trigger sphere along the curve over the timer, publishes the
// radius and stops the actor when the timer has run out.
class ExplosionRadiusMoveState final
    : public platform::Cloneable<ExplosionRadiusMoveState, MonoStateComponent>,
      public ExplosionRadiusMoveStateAuthored {
  public:
    ExplosionRadiusMoveState() = default;
    ExplosionRadiusMoveState(const ExplosionRadiusMoveState& o)
        : Cloneable(o), ExplosionRadiusMoveStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    HeldVariable<float> _radius;
};

struct ExplosionStoppingStateAuthored {
    platform::Ref<platform::ParticleSystem> _waitedParticle;
    platform::Ref<GOPoolMember> _memberBehaviour;
};

// Finishes once the waited particle has stopped and gives the explosion back to its pool when left.
class ExplosionStoppingState final : public platform::Cloneable<ExplosionStoppingState, MonoStateComponent>,
                                     public ExplosionStoppingStateAuthored {
  public:
    ExplosionStoppingState() = default;
    ExplosionStoppingState(const ExplosionStoppingState& o)
        : Cloneable(o), ExplosionStoppingStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
};

}  // namespace varnel
