/*
 * Spawns pooled explosions when an actor enters, a flag turns true or a float crosses a limit, and
 * runs the explosion from its first particle until it goes back to the pool. SpawnExplosion fills
 * the explosion's blackboard before beginning its actor, because the states on that side read
 * their inputs once, on entry. There, one state copies energy and renderer from the spawner's
 * board and starts the particles, another grows a sphere collider along a curve, and a third waits
 * for a particle system to end. Variables and update events are subscribed on entry and released
 * on exit.
 */
#include "framework/combat/projectiles/Explosions.h"

#include <algorithm>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/combat/StateLookups.h"
#include "framework/combat/projectiles/ProjectileStates.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/IActor.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

namespace {
using StateLookups::MovementOf;
using StateLookups::Optional;
using StateLookups::Required;

// Does nothing when the state's main is not a MainBehaviour, since the cast then gives null.
void StopActor(MonoStateComponent& state) {
    if (auto* main = dynamic_cast<MainBehaviour*>(state.Main())) main->StopIfNot();
}
}  // namespace

// Returns the begun actor, or null when the pool yields no object or that object has no IActor.
// The steps run in a fixed order: place, fill the blackboard, activate, begin.
IActor* SpawnExplosion(MonoStateComponent& spawner, IGameObjectPoolKeeper& pool,
                       platform::SceneObject& prefab, const ExplosionHandOff& handOff) {
    platform::SceneObject* explosion = pool.Retrieve(&prefab);
    if (!explosion) return nullptr;
    const platform::Transform& own = spawner.GetSceneObject()->GetTransform();
    explosion->GetTransform().SetPositionAndRotation(own.Position(), own.Rotation());
    IActor* explosionActor = explosion->GetComponent<IActor>();
    if (!explosionActor) return nullptr;
    IVariableBlackboard& explosionBoard = explosionActor->VariableBlackboard();
    // Hands over a reference to the spawner's whole board, not a copy of its values, so the
    // explosion can look up what it needs itself. An explosion without this variable is still
    // spawned.
    if (auto* handed =
            Optional<platform::InterfaceRef<IVariableBlackboard>>(handOff.blackboardKey, &explosionBoard))
        handed->SetValue(platform::InterfaceRef<IVariableBlackboard>(spawner.VariableBlackboard()));
    // Needs both the variable and a definer; if either is missing, the scale already on the
    // explosion's board stays as it is.
    if (IVariable<float>* scale = Optional<float>(handOff.scaleKey, &explosionBoard);
        scale && handOff.scaleDefiner)
        scale->SetValue(ExplosionScaleOf(handOff.scaleDefiner->LossyScale()));
    // The actor's movement transform is placed separately from the object's root, using the
    // movement transform of the spawner's main. Without a main, only the root placement above
    // applies.
    if (IMainBehaviour* from = spawner.Main()) {
        const platform::Transform& source = MovementOf(*from);
        MovementOf(*explosionActor).SetPositionAndRotation(source.Position(), source.Rotation());
    }
    explosion->SetActive(true);
    explosionActor->Begin();
    return explosionActor;
}

// Reads the pool and the scale definer once, so later changes to those variables go unnoticed
// until the next call. The definer is cleared first so that none survives from an earlier entry.
// Call this before Spawn, which does nothing without a pool.
void ExplosionSpawnState::ResolveSpawn() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _scaleDefiner = nullptr;
    if (_scaleDefinerTransformOptCVK)
        if (auto* definer =
                Required<platform::Ref<platform::Transform>>(_scaleDefinerTransformOptCVK, blackboard))
            _scaleDefiner = definer->Value();
    auto* pool = Required<platform::InterfaceRef<IGameObjectPoolKeeper>>(_modelGameObjectPoolCVK, blackboard);
    _pool = pool ? pool->Value() : nullptr;
}

void ExplosionSpawnState::Spawn() {
    IGameObjectPoolKeeper* pool = _pool.Get();
    platform::SceneObject* prefab = _explosionPrefab.Get();
    if (!pool || !prefab) return;
    SpawnExplosion(*this, *pool, *prefab,
                   {_explosionActorBlackboardKey.Get(), _scaleDefiner.Get(), _explosionScaleCVK.Get()});
}

void OnEnterExplosionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    ResolveSpawn();
    Spawn();
}

void OnBoolExplosionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    ResolveSpawn();
    // The variable is kept so that exit removes the handler from the same one it was added to.
    // Adding the handler does not test the current value: a flag already true on entry spawns
    // nothing until a change is reported.
    _shouldDie.Set(Required<bool>(_shouldDieCVK, VariableBlackboard()));
    if (IVariable<bool>* shouldDie = _shouldDie.Get())
        shouldDie->onVariableValueChanged().Add<&OnBoolExplosionState::OnShouldDie>(*this);
}

void OnBoolExplosionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IVariable<bool>* shouldDie = _shouldDie.Get())
        shouldDie->onVariableValueChanged().Remove<&OnBoolExplosionState::OnShouldDie>(*this);
    _shouldDie.Set(nullptr);
}

void OnBoolExplosionState::OnShouldDie(const bool& value) {
    if (value) Spawn();
}

void OnFloatExplosionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Re-arms the trigger, so the first reported change at or above the desired value spawns, even
    // if the value was already that high on entry.
    _fired = false;
    _currentValue.Set(Required<float>(_currentValueCVK, blackboard));
    if (IVariable<float>* current = _currentValue.Get())
        current->onVariableValueChanged().Add<&OnFloatExplosionState::OnValueChanged>(*this);
    _desiredValue.Set(Required<float>(_desiredValueCVK, blackboard));
    ResolveSpawn();
}

void OnFloatExplosionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IVariable<float>* current = _currentValue.Get())
        current->onVariableValueChanged().Remove<&OnFloatExplosionState::OnValueChanged>(*this);
    _currentValue.Set(nullptr);
    _desiredValue.Set(nullptr);
}

// Spawns on the upward crossing only. With a desired value of 10, the reports 8, 10, 12, 9, 11
// spawn at 10 and at 11: 12 finds _fired set, and 9 clears it. Only changes of the current value
// are watched, so lowering the desired value takes effect at the next report. Without a desired
// variable nothing is ever reached.
void OnFloatExplosionState::OnValueChanged(const float& value) {
    IVariable<float>* desired = _desiredValue.Get();
    const bool reached = desired && value >= desired->Value();
    const bool crossed = reached && !_fired;
    _fired = reached;
    if (crossed) Spawn();
}

void ExplodeOnFloatAtMinimumState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _fired = false;
    // All three variables share one handler, so moving the minimum up to the current value can
    // trigger as well.
    for (VariableField<floatCVK, float>* field : {&_current, &_max, &_min})
        Subscribe(field->Get(blackboard), true);
    _pool.Get(blackboard);
}

void ExplodeOnFloatAtMinimumState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Uses the variable the field already holds instead of looking it up in the blackboard again
    // as entry does.
    for (VariableField<floatCVK, float>* field : {&_current, &_max, &_min})
        Subscribe(field->Variable(), false);
}

void ExplodeOnFloatAtMinimumState::Subscribe(IVariable<float>* variable, bool add) {
    if (!variable) return;
    auto& changed = variable->onVariableValueChanged();
    if (add) {
        changed.Add<&ExplodeOnFloatAtMinimumState::OnChanged>(*this);
    } else {
        changed.Remove<&ExplodeOnFloatAtMinimumState::OnChanged>(*this);
    }
}

// Ignores the argument, which may come from any of the three variables, and compares the fields
// afresh. With a minimum of 0, current going from 5 to 0 triggers once; a change of the maximum
// while still at 0 does not repeat it, and a rise to 3 re-arms it.
void ExplodeOnFloatAtMinimumState::OnChanged(const float&) {
    const bool atMinimum = _current.Value() <= _min.Value();
    const bool crossed = atMinimum && !_fired;
    _fired = atMinimum;
    if (!crossed) return;
    IGameObjectPoolKeeper* pool = _pool.Value().Get();
    platform::SceneObject* prefab = _explosionPrefab.Get();
    if (pool && prefab)
        if (platform::SceneObject* explosion = pool->Retrieve(prefab))
            if (platform::Transform* at = MainTransform())
                explosion->GetTransform().SetPosition(at->Position());
    // Depends on the crossing alone: the actor is stopped even when no explosion could be
    // retrieved.
    if (_alsoStopActor) StopActor(*this);
}

// A scene reference added to this class needs its own remap here. The loop takes each element by
// non-const reference because the map rewrites it in place.
void ExplosionBeginning::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_mainParticle);
    for (platform::Ref<platform::ParticleSystem>& particle : _allParticles) map.RemapInPlace(particle);
}

void ExplosionBeginning::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    auto* exploding =
        Required<platform::InterfaceRef<IVariableBlackboard>>(_explodingActorBlackboardCVK, blackboard);
    IVariableBlackboard* source = exploding ? exploding->Value().Get() : nullptr;
    // The same key is looked up on both boards, and the value is copied across once; later changes
    // on the source board do not follow.
    if (IVariable<float>* energy = Required<float>(_releasedEnergyPoolCVK, blackboard))
        if (IVariable<float>* from = Required<float>(_releasedEnergyPoolCVK, source))
            energy->SetValue(from->Value());
    platform::Renderer* renderer = nullptr;
    if (auto* own = Required<platform::Ref<platform::Renderer>>(_rendererCVK, blackboard)) {
        if (auto* from = Required<platform::Ref<platform::Renderer>>(_rendererCVK, source))
            own->SetValue(from->Value());
        // Read after the copy, so it is the source's renderer when there is one and otherwise the
        // renderer already on the explosion's own board.
        renderer = own->Value().Get();
    }
    // Shapes are set before Play so that emission starts from the right renderer.
    ShapeParticles(renderer);
    if (platform::ParticleSystem* main = _mainParticle.Get()) main->Play();
    FinishIfNot();
}

// The cast gives null for a missing renderer or one of another kind, and that null is still
// assigned, so a reused explosion does not keep the renderer of its previous use.
void CharacterExplosionBeginning::ShapeParticles(platform::Renderer* renderer) {
    auto* skinned = dynamic_cast<platform::SkinnedMeshRenderer*>(renderer);
    for (const platform::Ref<platform::ParticleSystem>& particle : _allParticles)
        if (platform::ParticleSystem* live = particle.Get()) live->Shape().skinnedMeshRenderer = skinned;
}

void NonCharacterExplosionBeginning::ShapeParticles(platform::Renderer* renderer) {
    auto* mesh = dynamic_cast<platform::MeshRenderer*>(renderer);
    for (const platform::Ref<platform::ParticleSystem>& particle : _allParticles)
        if (platform::ParticleSystem* live = particle.Get()) live->Shape().meshRenderer = mesh;
}

void ExplosionRadiusMoveState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_collider);
}

void ExplosionRadiusMoveState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    const IVariable<float>* scale = Optional<float>(_explosionScaleOptCVK.Get(), blackboard);
    // Without a scale variable the explosion keeps a uniform scale of 1. Setting it on each entry
    // also overwrites the scale left by an earlier use.
    const float s = scale ? scale->Value() : 1.0f;
    if (IMainBehaviour* main = Main()) MovementOf(*main).SetLocalScale({s, s, s});
    if (platform::SphereCollider* sphere = _collider.Get()) {
        // The radius is reset before the collider is enabled, so it never comes on with the size
        // reached in an earlier run.
        sphere->SetRadius(0.1f);
        sphere->SetEnabled(true);
    }
    _radius.Set(Required<float>(_radiusCVK, blackboard));
    _explosionTimer.Reset();
    StaticUpdater::onUpdate.Add<&ExplosionRadiusMoveState::OnUpdate>(*this);
}

void ExplosionRadiusMoveState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    StaticUpdater::onUpdate.Remove<&ExplosionRadiusMoveState::OnUpdate>(*this);
    if (platform::SphereCollider* sphere = _collider.Get()) sphere->SetEnabled(false);
    _radius.Set(nullptr);
}

void ExplosionRadiusMoveState::OnUpdate() {
    _explosionTimer.Tick(1.0f);
    // The clamp keeps the radius inside _explosionRange even if the curve overshoots. For a range
    // of 1 to 5, a curve value of 0.5 gives 1 + 4 * 0.5 = 3, and 1.2 is cut to 1, giving 5.
    const float t = std::clamp(_explosionCurve.Evaluate(_explosionTimer.Percentage()), 0.0f, 1.0f);
    const float radius = _explosionRange.x + (_explosionRange.y - _explosionRange.x) * t;
    if (platform::SphereCollider* sphere = _collider.Get()) sphere->SetRadius(radius);
    if (IVariable<float>* published = _radius.Get()) published->SetValue(radius);
    // Stopping comes last, after the final radius has been applied and published.
    if (_explosionTimer.IsFinished())
        if (IActor* actor = Actor()) actor->Stop();
}

void ExplosionStoppingState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_waitedParticle);
    map.RemapInPlace(_memberBehaviour);
}

void ExplosionStoppingState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    StaticUpdater::onUpdate.Add<&ExplosionStoppingState::OnUpdate>(*this);
}

void ExplosionStoppingState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Runs on every exit, whether or not the awaited particles have ended.
    if (GOPoolMember* member = _memberBehaviour.Get()) member->ReturnPool();
    StaticUpdater::onUpdate.Remove<&ExplosionStoppingState::OnUpdate>(*this);
}

void ExplosionStoppingState::OnUpdate() {
    platform::ParticleSystem* waited = _waitedParticle.Get();
    // The handler stays subscribed after finishing, until exit, hence the IsFinished test. A
    // system that is not yet playing at the first update counts as ended, and with no system set
    // this state never finishes by itself.
    if (!IsFinished() && waited && !waited->IsPlaying()) FinishIfNot();
}

}  // namespace varnel
