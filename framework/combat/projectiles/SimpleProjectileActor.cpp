/*
 * Runs one projectile flight from launch to the return to its pool. Begin looks up the launcher,
 * merges collider sets with it, resets the travel and hit counters and subscribes to the detectors
 * and the static updater. From then on trigger callbacks raise the hit counters, while frame
 * updates add up time and distance and compare them with the limits. Stop drops those
 * subscriptions, takes the projectile's colliders out of the shared set and hands the object back.
 * InitializeAction has to run first, because Begin and Stop use the pools, states and collider
 * copy it gathers.
 */
#include "framework/combat/projectiles/SimpleProjectileActor.h"

#include <array>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/fields/operations/GeneralFloatOperationEffect.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace {
// Yields null when the key is unset, the lookup fails or the variable itself is null, so an absent
// service shows up as a null pointer rather than an error.
template <class T, class K>
T* ValueOf(const platform::Ref<K>& key, IVariableBlackboard& blackboard) {
    IVariable<platform::InterfaceRef<T>>* variable = nullptr;
    if (key && key->TryGet(blackboard, variable) && variable) return variable->Value().Get();
    return nullptr;
}
}  // namespace

void SimpleProjectileActor::InitializeAction() {
    IVariableBlackboard& blackboard = VariableBlackboard();
    _scriptableObjectPool = ValueOf<IScriptableObjectPool>(_scriptableObjectPoolCVK, blackboard);
    _poolKeeper = ValueOf<IGameObjectPoolKeeper>(_poolKeeperCVK, blackboard);
    _ownedColliders = _ownedCollidersCVK ? _ownedCollidersCVK->Get(blackboard) : nullptr;
    // Cleared first, so that a repeated run would not list a state twice and enter it twice per
    // flight.
    _monoStates.clear();
    if (platform::Transform* location = _stateLocation.Get()) {
        for (MonoStateComponent* state : location->GetSceneObject()->GetComponents<MonoStateComponent>()) {
            _monoStates.emplace_back(state);
            auto* subState = dynamic_cast<IInitializedSubState*>(state);
            if (subState && !subState->IsInitialized()) subState->Initialize(_scriptableObjectPool);
        }
    }
    // A copy, taken while the variable is still the projectile's own. Begin may swap in the
    // launcher's set, and Stop then needs to know which colliders to take out of it.
    if (_ownedColliders) _originalColliderSet = _ownedColliders->Value();
    if (_speedModifierCVK) {
        _speedModifierExist = _speedModifierCVK->TryGet(blackboard, _speedModifier) && _speedModifier;
        // Read here and not in Begin, so a modifier changed during one flight does not become the
        // value that Stop resets to after the next.
        if (_speedModifierExist) _defaultSpeedModifier = _speedModifier->Value();
    }
}

void SimpleProjectileActor::Begin() {
    Actor::Begin();
    IVariableBlackboard& blackboard = VariableBlackboard();
    // Cleared first, so a lookup that fails for this flight cannot leave the previous operator in
    // place.
    _operator = nullptr;
    if (_operatorBlackboardKey && _floatOperatorCVK) {
        if (IVariable<platform::Ref<FloatVariableOperatorComponent>>* variable =
                _floatOperatorCVK->Get(GlobalBlackboardKeeper::Get(*_operatorBlackboardKey)))
            _operator = variable->Value();
    }
    IVariable<platform::Ref<Actor>>* launcher =
        _launcherActorCVK ? _launcherActorCVK->Get(blackboard) : nullptr;
    _launcherActor = launcher ? launcher->Value() : platform::Ref<Actor>();
    if (!_launcherActor) {
        // Nothing to share colliders with or to apply effects for: the flight cannot start.
        platform::Log::Error("The projectile " + Name() + " began without a launcher actor", this);
        Actor::Stop();
        return;
    }

    // The same object flies repeatedly, so the last flight's totals are dropped. The previous
    // position starts at the launch point; otherwise the first update would count the jump from
    // the old end point as distance.
    _currentDistanceTraveled = _currentTimeTraveled = 0.0f;
    _currentActorHitCount = _currentAnyHitCount = 0;
    _previousPosition = Movement().Position();

    if (_ownedCollidersCVK) {
        IVariableBlackboard& launcherBoard = _launcherActor->VariableBlackboard();
        if (IVariable<ColliderSet>* shared = _ownedCollidersCVK->Get(launcherBoard)) {
            // With a launcher set {A} and an own set {P}, the launcher's variable becomes {A, P}.
            // Placing that same variable on this blackboard makes both actors read one set, so
            // later additions by either side are seen by the other.
            ColliderSet colliders = shared->Value();
            colliders.insert(_originalColliderSet.begin(), _originalColliderSet.end());
            shared->SetValue(colliders);
            blackboard.ReplaceOrCreateAdd(*_ownedCollidersCVK, shared->shared_from_this());
        }
        _ownedColliders = _ownedCollidersCVK->Get(blackboard);
    }
    if (_speedModifierCVK) {
        _speedModifierExist = _speedModifierCVK->TryGet(blackboard, _speedModifier) && _speedModifier;
    }
    for (const platform::Ref<MonoStateComponent>& state : _monoStates)
        if (state) state->CheckoutEnter(this);

    // A snapshot for the detectors. Colliders that join the shared set later are missing from it;
    // OnAnyTriggerEnter covers those by testing the live set.
    BaseTriggerDetector::ColliderSet ignored;
    if (_ownedColliders)
        for (const platform::Ref<platform::Collider>& collider : _ownedColliders->Value())
            ignored.push_back(collider);
    if (TriggerDetector* any = _anyTriggerDetector.Get()) {
        any->SetIgnoredColliders(ignored);
        any->onTriggerEnter().Add<&SimpleProjectileActor::OnAnyTriggerEnter>(*this);
    }
    ForgetAppliedActors();
    // The ignored colliders and the handler are in place before the list begins, so a contact
    // reported while it begins is already filtered and handled.
    if (TriggerDetectorList* list = _triggerDetectorList.Get()) {
        if (BaseTriggerDetector* detector = list->TriggerDetector()) detector->SetIgnoredColliders(ignored);
        list->onUniqueEnter().Add<&SimpleProjectileActor::OnUniqueEnter>(*this);
        list->InitializeIfNot();
        list->BeginIfNot();
    }
    StaticUpdater::onUpdate.Add<&SimpleProjectileActor::OnStaticUpdate>(*this);
    StaticUpdater::onFixedUpdate.Add<&SimpleProjectileActor::OnStaticFixedUpdate>(*this);
    StaticUpdater::onLateUpdate.Add<&SimpleProjectileActor::OnStaticLateUpdate>(*this);
    if (_useDefaultMovementBehaviour) ApplyVelocity();
    CheckoutBegin();
}

void SimpleProjectileActor::Stop() {
    Actor::Stop();
    if (_speedModifierExist && _resetModifierOnStop && _speedModifier)
        _speedModifier->SetValue(_defaultSpeedModifier);
    if (TriggerDetector* any = _anyTriggerDetector.Get())
        any->onTriggerEnter().Remove<&SimpleProjectileActor::OnAnyTriggerEnter>(*this);
    StaticUpdater::onUpdate.Remove<&SimpleProjectileActor::OnStaticUpdate>(*this);
    StaticUpdater::onFixedUpdate.Remove<&SimpleProjectileActor::OnStaticFixedUpdate>(*this);
    StaticUpdater::onLateUpdate.Remove<&SimpleProjectileActor::OnStaticLateUpdate>(*this);
    if (_ownedColliders) {
        // Takes out just the colliders recorded at initialization. From {A, P1, P2} the first
        // projectile removes P1, and the launcher and its second projectile go on sharing {A, P2}.
        ColliderSet colliders = _ownedColliders->Value();
        for (const platform::Ref<platform::Collider>& collider : _originalColliderSet)
            colliders.erase(collider);
        _ownedColliders->SetValue(colliders);
    }
    for (const platform::Ref<MonoStateComponent>& state : _monoStates)
        if (state) state->CheckoutExitIfRunning();
    if (TriggerDetectorList* list = _triggerDetectorList.Get()) {
        // Unsubscribed before the list stops, so nothing reported while it stops can count as a
        // hit.
        list->onUniqueEnter().Remove<&SimpleProjectileActor::OnUniqueEnter>(*this);
        list->StopIfNot();
    }
    // An object under destruction neither spawns a follow-up nor goes back to the pool. Otherwise
    // the stop prefab is placed before the return, while the transform still holds the spot where
    // the flight ended.
    if (!IsBeingDestroyed()) {
        if (_onStopPrefab && _poolKeeper) {
            platform::Transform& movement = Movement();
            VPoolHelpers::CreateObject(*_poolKeeper, _onStopPrefab.Get(), nullptr, movement.Position(),
                                       movement.Rotation());
        }
        if (GOPoolMember* member = PoolMember()) member->ReturnPool();
    }
    CheckoutStop();
}

void SimpleProjectileActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    // A pooled copy flies with its own body, detectors and flight states.
    map.RemapInPlace(_rigidbody);
    map.RemapInPlace(_triggerDetectorList);
    map.RemapInPlace(_anyTriggerDetector);
    map.RemapInPlace(_stateLocation);
}

void SimpleProjectileActor::EvaluateDefaultStop() {
    if (!_useDefaultStopBehaviour) return;
    // One reached limit is enough. A limit of 0 is met by a counter of 0 and ends the flight at
    // the first check, so a limit that should not matter needs a large value.
    if (_currentTimeTraveled >= _maxTimeTraveled || _currentDistanceTraveled >= _maxDistanceTraveled ||
        _currentActorHitCount >= _maxActorHitTraveled || _currentAnyHitCount >= _maxAnyHitTraveled)
        StopIfNot();
}

// Counts contacts with actors and plain scenery alike and keeps no record of colliders already
// counted. The limit takes effect at the next update, not inside this callback.
void SimpleProjectileActor::OnAnyTriggerEnter(platform::Collider& other) {
    if (_ownedColliders && _ownedColliders->Value().contains(platform::Ref<platform::Collider>(&other)))
        return;
    ++_currentAnyHitCount;
}

void SimpleProjectileActor::OnUniqueEnter(platform::SceneObject& object) {
    IActor* hit = nullptr;
    if (!VActorExtension::GetActorIfValidDetectionObject(object, _requiredTags, hit, _tagValidationMode) ||
        !hit)
        return;
    if (hit == static_cast<IActor*>(this) || VActorExtension::HasOwner(*this, *hit)) return;
    if (_alreadyAppliedActorSet.contains(hit)) return;
    platform::SceneObject* applier = _launcherActor ? _launcherActor->GetSceneObject() : nullptr;
    // Without an operator the effects are skipped, but the hit is still counted and its prefab
    // still spawned.
    if (_operator) {
        // Kept per hit actor, so a running operation on one actor never stands in for another.
        const std::array<IActor*, 4> actors{this, this, hit, _launcherActor.Get()};
        for (const platform::Ref<GeneralFloatOperationEffect>& effect : _floatEffects)
            if (effect)
                effect->ApplyEffectFor(hit->GetSceneObject(), applier, *_operator, nullptr, nullptr, actors);
    }
    // The set holds raw pointers, so an entry has to go when its actor is destroyed. This
    // subscription belongs to the insert below and ends in OnHitActorDestroyed or
    // ForgetAppliedActors.
    hit->onActorDestroyed().Add<&SimpleProjectileActor::OnHitActorDestroyed>(*this);
    ++_currentActorHitCount;
    if (_perActorHitPrefab && _poolKeeper) {
        platform::Transform& movement = Movement();
        if (platform::SceneObject* spawned = VPoolHelpers::CreateObject(
                *_poolKeeper, _perActorHitPrefab.Get(), nullptr, movement.Position(), movement.Rotation())) {
            platform::Transform& placed = spawned->GetTransform();
            // Moves it one unit back along its forward direction: spawned at (0, 0, 10) facing +Z,
            // it ends up at (0, 0, 9).
            placed.SetPosition(placed.Position() - placed.Forward());
        }
    }
    _alreadyAppliedActorSet.insert(hit);
}

void SimpleProjectileActor::OnHitActorDestroyed(IActor& actor) {
    // A new actor could be allocated at the same address and would pass for one already hit if the
    // entry stayed.
    _alreadyAppliedActorSet.erase(&actor);
    actor.onActorDestroyed().Remove<&SimpleProjectileActor::OnHitActorDestroyed>(*this);
}

void SimpleProjectileActor::ForgetAppliedActors() {
    // Those still listed are alive: a destroyed one has left the set.
    for (IActor* actor : _alreadyAppliedActorSet)
        actor->onActorDestroyed().Remove<&SimpleProjectileActor::OnHitActorDestroyed>(*this);
    _alreadyAppliedActorSet.clear();
}

void SimpleProjectileActor::OnStaticUpdate() {
    _onUpdate.Raise();
    // A listener of the event just raised may have stopped the projectile, and a stopped one must
    // not gather time or distance.
    if (!IsRunning()) return;
    const platform::Vector3 position = Movement().Position();
    _currentTimeTraveled += platform::Time::DeltaTime();
    // Sums the steps between frames, so the total is path length: 3 units out and 3 back count as
    // 6, not 0.
    _currentDistanceTraveled += platform::Vector3::Distance(_previousPosition, position);
    EvaluateDefaultStop();
    _previousPosition = position;
}

void SimpleProjectileActor::OnStaticFixedUpdate() {
    _onFixedUpdate.Raise();
    // Repeating the velocity on each physics step lets turns and speed modifier changes act in
    // mid-flight.
    if (IsRunning() && _useDefaultMovementBehaviour && !_applyVelocityOnlyAtLaunch) ApplyVelocity();
}

void SimpleProjectileActor::OnStaticLateUpdate() { _onLateUpdate.Raise(); }

void SimpleProjectileActor::ApplyVelocity() {
    platform::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    // A base speed of 5 with a modifier of 2 gives 10 units per second; without a modifier it
    // stays 5.
    body->SetVelocity(Movement().Forward() * (_baseMoveSpeed * SpeedMultiplier()));
    body->SetAngularVelocity(platform::Vector3::zero);
}

float SimpleProjectileActor::SpeedMultiplier() const {
    return _speedModifierExist && _speedModifier ? _speedModifier->Value() : 1.0f;
}

platform::Transform& SimpleProjectileActor::Movement() const {
    platform::Transform* movement = MovementTransform();
    return movement ? *movement : GetSceneObject()->GetTransform();
}

}  // namespace varnel
