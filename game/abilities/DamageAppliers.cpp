/*
 * Turns contacts with mains into damage along two routes. The hit route filters a candidate main
 * and raises a main-to-main event naming applier, source, target and point, without touching an
 * attribute here; the direct route ends in ApplyDirectDamage, which subtracts from a numeric
 * attribute. States subscribe to detectors or update loops on entering and unsubscribe on leaving,
 * except that the moment-window state listens only while its effect runs. The overlap types query
 * through a growing collider buffer. Two further types reuse the owner lookup to send AI agents to
 * random points and to announce mains that pass a set of filters.
 */
#include "game/abilities/DamageAppliers.h"

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/data/TagStates.h"
#include "framework/detection/VActorExtension.h"
#include "framework/detection/VDetectionUtil.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/hits/DetectionRecords.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/agents/AgentData.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {

// An empty list, or one whose keys are all unset, matches nothing: used as a block list it blocks
// nobody, used as an allow list it admits nobody.
bool CarriesAny(varnel::IMainBehaviour& main, const KeyList& tags) {
    const auto& carried = main.Tags();
    for (const auto& key : tags)
        if (const varnel::GenericKey* live = key.Get(); live && carried.contains(live->ID())) return true;
    return false;
}

// The main component on the collider's own object.
varnel::IMainBehaviour* MainOn(const platform::Collider& collider) {
    return collider.GetSceneObject()->GetComponent<varnel::IMainBehaviour>();
}

varnel::IMainBehaviour* FinalOwner(const platform::Collider& collider) {
    // Starts as null so that a lookup which writes nothing reads as no owner. The transform is
    // only there to satisfy the call.
    varnel::IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    varnel::KColliderExtension::GetFinalPointedColliderOwner(collider, owner, ownerTransform);
    return owner;
}

// A missing key, blackboard or variable and an unset reference all come back as null, so callers
// need a single check.
platform::Transform* TransformIn(varnel::IMainBehaviour& main, const varnel::TransformCVK* key) {
    varnel::IVariableBlackboard* blackboard = varnel::VActorExtension::GetBlackboard(main);
    if (!key || !blackboard) return nullptr;
    auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key);
    return variable ? variable->Value().Get() : nullptr;
}

void RetrieveExplosion(varnel::IGameObjectPoolKeeper* pool, platform::Template* prefab,
                       platform::Transform* at) {
    // Prefab and pool are both optional, and without either nothing appears. Without a transform
    // the explosion is placed at the world origin.
    if (!prefab || !pool) return;
    varnel::VPoolExtension::Retrieve(*pool, prefab->Root(), at ? at->Position() : platform::Vector3::zero,
                                     platform::Quaternion::identity);
}

void Stagger(varnel::IMainBehaviour& main, platform::Template* stagger) {
    // Mains without a disable receiver are passed over.
    if (auto* receiver = main.TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
        receiver->SetActiveDisablePrefab(stagger);
}

// Away from the pivot on the ground plane, by the distance (not normalised), and up by `up`.
platform::Vector3 PushFrom(const platform::Transform* pivot, const platform::Transform& pushed, float power,
                           float up) {
    // A missing pivot counts as the world origin. With the pivot at (1, 0, 2), the pushed
    // transform at (4, 5, 6), power 2 and up 3, the result is (6, 3, 8): the height difference
    // plays no part, and the push grows with distance.
    const platform::Vector3 p = pivot ? pivot->Position() : platform::Vector3::zero;
    const platform::Vector3 t = pushed.Position();
    return {power * (t.x - p.x), up, power * (t.z - p.z)};
}

void RaiseHit(varnel::MainToMainEventSignalContainer* event, varnel::IMainBehaviour* applier,
              varnel::IMainBehaviour* source, varnel::IMainBehaviour* target, platform::Vector3 point) {
    if (!event) return;
    varnel::MainToMainInteractionArgs args;
    args.Applier = applier;
    args.Source = source;
    args.Target = target;
    args.PositionalEffectData.SourcePoint = point;
    event->Raise(args);
}

void StopDamagedMain(varnel::IMainBehaviour* main) {
    // Stopping needs the concrete MainBehaviour; a main of another kind is left running.
    if (auto* stoppable = platform::InterfaceCast<varnel::MainBehaviour>(main)) stoppable->StopIfNot();
}

}  // namespace

// A clone's references still point at the template's objects until they are remapped. Without this
// the clone would listen to the template's detector and push from the template's pivot.
void QVDoDamageOnCollisionState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_explosionPosition);
    map.RemapInPlace(_detector);
    map.RemapInPlace(_forcePivot);
}

void QVDoDamageOnCollisionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Optional: without hit info, Main stands in as both applier and source when a hit is raised.
    _physicalHitInfoData = Main()->TryGetDataSet<PhysicalHitInfoDataSet>();
    RetrieveExplosion(GOPool(), _explosionPrefab.Get(), _explosionPosition.Get());
    if (auto* detector = _detector.Get())
        detector->onTriggerEnter().Add<&QVDoDamageOnCollisionState::OnTriggerEnter>(*this);
    // The delay counts from entering, whether or not anything has been hit by then.
    if (_autoStop) StartRoutine(StopLater());
}

void QVDoDamageOnCollisionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The auto-stop routine keeps running.
    if (auto* detector = _detector.Get())
        detector->onTriggerEnter().Remove<&QVDoDamageOnCollisionState::OnTriggerEnter>(*this);
}

platform::Routine QVDoDamageOnCollisionState::StopLater() {
    co_await platform::Seconds(_autoStopDelay);
    StopDamagedMain(Main());
}

// The filters all come before the first effect, so a refused main is neither staggered nor pushed.
// _damageApplied is set at the very end, so a refused main does not use up the single hit of
// _onlyDamageOnce either.
void QVDoDamageOnCollisionState::OnTriggerEnter(platform::Collider& collider) {
    varnel::IMainBehaviour* candidate = MainOn(collider);
    if (!candidate || candidate == Main()) return;
    if (CarriesAny(*candidate, _mustNotExistOnTargetTag)) return;
    if (_onlyDamageOnce && _damageApplied) return;
    varnel::IMainBehaviour* sourceMain = _physicalHitInfoData ? _physicalHitInfoData->SourceMain() : nullptr;
    // The source main is spared only when the hit info asks for it, whereas Main itself is refused
    // above in every case.
    if (_physicalHitInfoData && _physicalHitInfoData->IgnoreSourceMain() && candidate == sourceMain) return;
    if (!candidate->Tags().contains("Living")) return;
    Stagger(*candidate, _staggerDisablePrefab.Get());
    // The body is looked up on the targeted transform's object, not on the candidate. The lift is
    // the plain _forcePower while the sideways push is multiplied by the distance: power 5 at 2
    // units along x gives (10, 5, 0).
    if (platform::Transform* pushed = TransformIn(*candidate, _targetedTransformCVK.Get()))
        if (auto* body = pushed->GetSceneObject()->GetComponent<platform::Rigidbody>())
            body->AddForce(PushFrom(_forcePivot.Get(), *pushed, _forcePower, _forcePower),
                           platform::ForceMode::Impulse);
    // Both roles switch together on sourceMain. It can be non-null only when the hit info exists,
    // which is what makes the dereference here valid.
    varnel::IMainBehaviour* applier = sourceMain ? _physicalHitInfoData->ApplierMain() : Main();
    varnel::IMainBehaviour* source = sourceMain ? sourceMain : Main();
    RaiseHit(_physicalHitEvent.Get(), applier, source, candidate, GetTransform()->Position());
    _damageApplied = true;
}

void QVDoDamageOnTrigger::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_explosionPosition);
    map.RemapInPlace(_detector);
    map.RemapInPlace(_forcePivot);
}

void QVDoDamageOnTrigger::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    RetrieveExplosion(GOPool(), _explosionPrefab.Get(), _explosionPosition.Get());
    // Each entry begins ready to hit, even if the previous one was left during its delay.
    _canDoDamage = true;
    if (auto* detector = _detector.Get())
        detector->onTriggerEnter().Add<&QVDoDamageOnTrigger::OnTriggerEnter>(*this);
}

void QVDoDamageOnTrigger::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (auto* detector = _detector.Get())
        detector->onTriggerEnter().Remove<&QVDoDamageOnTrigger::OnTriggerEnter>(*this);
}

// One raised hit closes the gate for _nextDamageDelay seconds. The gate belongs to this state, not
// to the target, so a second main that enters meanwhile is skipped too.
void QVDoDamageOnTrigger::OnTriggerEnter(platform::Collider& collider) {
    platform::Log::Message(kDamageDoneTo + collider.GetTransform()->ToString());
    if (_doTagCheck) {
        // One matching tag is enough. With the check on, an empty tag list refuses every collider.
        _hasTag = false;
        for (const std::string& tag : _damageAllowedTransformTags)
            _hasTag = _hasTag || collider.CompareTag(tag);
        if (!_hasTag) return;
    }
    varnel::IMainBehaviour* candidate = MainOn(collider);
    if (!candidate || !_canDoDamage || candidate == Main()) return;
    Stagger(*candidate, _staggerDisablePrefab.Get());
    // The targeted transform sets the direction, but the impulse goes to the body on the candidate
    // itself. The lift is half the power: a _forcePower of 8 lifts by 4.
    if (platform::Transform* pushed = TransformIn(*candidate, _targetedTransformCVK.Get()))
        if (auto* body = candidate->GetComponent<platform::Rigidbody>())
            body->AddForce(PushFrom(_forcePivot.Get(), *pushed, _forcePower, _forcePower * 0.5f),
                           platform::ForceMode::Impulse);
    // Only a main with this data set raises the hit and starts the delay. Another one has been
    // staggered and perhaps pushed by now, but leaves the gate open for the next main.
    if (!candidate->TryGetDataSet<HittableDataSet>()) return;
    RaiseHit(_physicalHitEvent.Get(), Main(), Main(), candidate, GetTransform()->Position());
    _canDoDamage = false;
    StartRoutine(AllowDamageLater());
}

platform::Routine QVDoDamageOnTrigger::AllowDamageLater() {
    co_await platform::Seconds(_nextDamageDelay);
    _canDoDamage = true;
}

void QVMomentWindowCollisionDamage::OnBBMainEnter() {
    BaseRodiMomentWindowEffectState::OnBBMainEnter();
    // The owner comes from the authored address and may differ from Main. If it or its detector is
    // missing, the window opens without listening.
    _owner = _ownerAddress.GetAddressMain(Main());
    _detector = _owner ? _owner->GetComponent<varnel::CollisionDetector>() : nullptr;
}

void QVMomentWindowCollisionDamage::OnBeginStartFX() {
    BaseRodiMomentWindowEffectState::OnBeginStartFX();
    auto* detector = _detector.Get();
    // _listening keeps the handler from being added twice if the effect begins again before it is
    // finalized, and tells the finalizer whether there is anything to remove.
    if (!detector || _listening) return;
    detector->onAnyCollisionEnter().Add<&QVMomentWindowCollisionDamage::OnCollision>(*this);
    _listening = true;
}

void QVMomentWindowCollisionDamage::OnFinalizeCurrentFX() {
    BaseRodiMomentWindowEffectState::OnFinalizeCurrentFX();
    if (!_listening) return;
    if (auto* detector = _detector.Get())
        detector->onAnyCollisionEnter().Remove<&QVMomentWindowCollisionDamage::OnCollision>(*this);
    // Cleared even when the detector is gone, so the next window can subscribe again.
    _listening = false;
}

// Has no limit on hits: each collision that passes the filters while the window is open raises the
// event. The resolved owner is the one refused as a target and named as source, while Main is
// named as applier.
void QVMomentWindowCollisionDamage::OnCollision(const platform::Collision& collision) {
    const platform::Collider* collider = collision.collider.Get();
    varnel::IMainBehaviour* candidate = collider ? FinalOwner(*collider) : nullptr;
    if (!candidate || candidate == _owner) return;
    if (!varnel::detail::PassesTargetTags(*candidate, _anyExistTagsOnTarget, _mustNotExistOnTargetTag,
                                          _mustExistTagsOnTarget))
        return;
    varnel::MainToMainInteractionArgs args;
    args.Applier = Main();
    args.Source = _owner;
    args.Target = candidate;
    args.PositionalEffectData.SourcePoint = GetTransform()->Position();
    _physicalHitEvent.Raise(Main(), args);
}

void ApplyDirectDamage(const DirectDamageAuthored& applier, float damage, varnel::IMainBehaviour* main) {
    // The tag list is an allow list, so an empty one means no main takes damage.
    if (!main || !CarriesAny(*main, applier._damageApplicableMainTags)) return;
    static const std::string kNoKey;
    const varnel::GenericKey* key = applier._damagedAttributeKey.Get();
    auto& attribute = main->GetDataSet<varnel::RodiNumericAttributeDataSet>(key ? key->ID() : kNoKey);
    // Nothing is clamped here: a current value of 10 and a damage of 15 pass -5 to SetCurrent.
    attribute.SetCurrent(attribute.Current() - damage);
}

void TriggerDamagerApplyState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_triggerDetector);
}

void TriggerDamagerApplyState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (auto* detector = _triggerDetector.Get())
        detector->onTriggerEnter().Add<&TriggerDamagerApplyState::OnTriggerEnter>(*this);
}

void TriggerDamagerApplyState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (auto* detector = _triggerDetector.Get())
        detector->onTriggerEnter().Remove<&TriggerDamagerApplyState::OnTriggerEnter>(*this);
}

// Damages once for each enter signal, so staying inside the trigger costs nothing more, unlike the
// overlap types below.
void TriggerDamagerApplyState::OnTriggerEnter(platform::Collider& collider) {
    ApplyDirectDamage(*this, _damage, FinalOwner(collider));
}

void CollisionDamagerApplyState::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_collisionDetector);
}

void CollisionDamagerApplyState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (auto* detector = _collisionDetector.Get())
        detector->onCollisionEnter().Add<&CollisionDamagerApplyState::OnCollisionEnter>(*this);
}

void CollisionDamagerApplyState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (auto* detector = _collisionDetector.Get())
        detector->onCollisionEnter().Remove<&CollisionDamagerApplyState::OnCollisionEnter>(*this);
}

void CollisionDamagerApplyState::OnCollisionEnter(const varnel::CollisionEventArgs& args) {
    varnel::CollisionDetectable* detectable = args.Detectable.Get();
    // Contacts that do not belong to a main are dropped before the owner is read.
    if (!detectable || !detectable->OwnerIsMainBehaviour()) return;
    // A speed equal to the threshold still counts: with a threshold of 5, a hit at 4.9 is ignored
    // and one at 5 does damage.
    if (args.Collision.relativeVelocity.Magnitude() < _relativeCollisionSpeedThreshold) return;
    ApplyDirectDamage(*this, _damage, detectable->Owner());
}

// A count below the buffer size proves that the result is complete. With 16 slots, 15 hits are
// returned at once, while 16 hits double the buffer to 32 and repeat the query. The larger size is
// kept for later calls. Doubling needs a buffer that is not empty to begin with, and the returned
// span points into the buffer, so use it before the next call.
std::span<platform::Collider*> OverlapBuffer::Overlap(platform::Vector3 centre, float radius, int layerMask) {
    for (;;) {
        const int count = platform::Physics::OverlapSphereNonAlloc(centre, radius, _colliders, layerMask);
        // A full buffer may have left colliders out: grow and ask again.
        if (static_cast<size_t>(count) < _colliders.size())
            return std::span<platform::Collider*>(_colliders.data(), static_cast<size_t>(count));
        _colliders.resize(_colliders.size() * 2);
    }
}

void OverlapSphereDamagerApplyState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->AddOnFixedUpdate(
            varnel::UpdateAction::Bind<&OverlapSphereDamagerApplyState::OnFixedUpdate>(*this));
}

void OverlapSphereDamagerApplyState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Removal builds the binding anew, so it has to name the same method and object as the one
    // added on entering.
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->RemoveOnFixedUpdate(
            varnel::UpdateAction::Bind<&OverlapSphereDamagerApplyState::OnFixedUpdate>(*this));
}

// _damage is an amount per fixed update and per collider, not per second. At 50 updates a second,
// a _damage of 2 takes 100 a second from a main with one collider in range, and 200 from a main
// with two.
void OverlapSphereDamagerApplyState::OnFixedUpdate() {
    platform::Transform* centre = Main() ? Main()->MovementTransform() : nullptr;
    if (!centre) return;
    for (platform::Collider* collider : _buffer.Overlap(centre->Position(), _radius, _layerMask))
        if (collider) ApplyDirectDamage(*this, _damage, FinalOwner(*collider));
}

void OverlapSphereDamagerApplier::OnStart() {
    VizizozGameModeBehaviour::OnStart();
    // Guards against a second subscription, which would double the damage of each step.
    if (_subscribed) return;
    varnel::StaticUpdater::onFixedUpdate.Add<&OverlapSphereDamagerApplier::OnFixedUpdate>(*this);
    _subscribed = true;
}

// The static signal does not depend on this object's lifetime, so the handler has to be removed
// here or the signal would call into a destroyed object.
void OverlapSphereDamagerApplier::OnValidDestroy() {
    if (!_subscribed) return;
    varnel::StaticUpdater::onFixedUpdate.Remove<&OverlapSphereDamagerApplier::OnFixedUpdate>(*this);
    _subscribed = false;
}

void OverlapSphereDamagerApplier::OnFixedUpdate() {
    // Centred on this object's own transform, so unlike the state above it needs no main to work.
    for (platform::Collider* collider : _buffer.Overlap(GetTransform()->Position(), _radius, _layerMask))
        if (collider) ApplyDirectDamage(*this, _damage, FinalOwner(*collider));
}

void OverlapSphereDestinationSetterState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(
            varnel::UpdateAction::Bind<&OverlapSphereDestinationSetterState::OnUpdate>(*this));
}

void OverlapSphereDestinationSetterState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(
            varnel::UpdateAction::Bind<&OverlapSphereDestinationSetterState::OnUpdate>(*this));
}

void OverlapSphereDestinationSetterState::OnUpdate() {
    platform::Transform* centre = Main() ? Main()->MovementTransform() : nullptr;
    // Leaving early on an empty list also protects the random draw below, which needs at least one
    // point.
    if (!centre || _destinationPoints.empty()) return;
    // A point is drawn for each matching collider on each update, so an agent's destination can
    // change from frame to frame while it stays in range.
    for (platform::Collider* collider : _buffer.Overlap(centre->Position(), _radius, _layerMask)) {
        varnel::IMainBehaviour* owner = collider ? FinalOwner(*collider) : nullptr;
        if (!owner || !CarriesAny(*owner, _damageApplicableMainTags)) continue;
        auto* ai = owner->TryGetDataSet<AIAgentDataSet>();
        if (!ai) continue;
        ai->DestinationOverrided = true;
        const auto last = static_cast<int32_t>(_destinationPoints.size());
        // The size is passed as the upper bound and must itself not be drawn: with 3 points the
        // valid indices are 0, 1 and 2.
        platform::Transform* point =
            _destinationPoints[static_cast<size_t>(platform::Random::Range(0, last))].Get();
        // An agent without a pathfinding state, or a draw that lands on an unset point, gets no
        // new destination, though its override flag is already set.
        if (QVPathfindingState* pathfinding = ai->PathfindingState.Get(); pathfinding && point)
            pathfinding->Pathfinding().SetDestination(point->Position());
    }
}

// Copies the authored lists into sets for quick lookup, once, at the first trigger contact;
// changes to the lists after that have no effect. Unset keys are skipped, so a list made up only
// of them leaves its set empty.
void MainTriggerDetector::InitializeIfNot() {
    if (_isInitialized) return;
    _allowedColliderSet.insert(_allowedColliderTags.begin(), _allowedColliderTags.end());
    for (const auto& key : _allowedMainArchetypes)
        if (const varnel::GenericKey* live = key.Get()) _allowedMainArchetypeSet.insert(live->ID());
    for (const auto& key : _allowedMainTags)
        if (const varnel::GenericKey* live = key.Get()) _allowedMainTagSet.insert(live->ID());
    _isInitialized = true;
}

// A main has to pass each filter that is in use, and an empty set switches its filter off. The
// cheap collider tag check comes before the owner lookup.
void MainTriggerDetector::OnTriggerEnter(platform::Collider& other) {
    InitializeIfNot();
    if (!_allowedColliderSet.empty() && !_allowedColliderSet.contains(other.Tag())) return;
    varnel::IMainBehaviour* owner = FinalOwner(other);
    if (!owner) return;
    if (!_allowedMainArchetypeSet.empty()) {
        // The archetype is read from the concrete MainBehaviour, so a main of another kind is
        // refused whenever this filter is in use.
        auto* main = platform::InterfaceCast<varnel::MainBehaviour>(owner);
        if (!main || !_allowedMainArchetypeSet.contains(main->ArchetypeID())) return;
    }
    if (!_allowedMainTagSet.empty()) {
        bool carries = false;
        // One shared tag is enough: with A and B allowed, a main carrying B and C passes.
        for (const std::string& tag : owner->Tags()) carries = carries || _allowedMainTagSet.contains(tag);
        if (!carries) return;
    }
    _onTriggerEnterMain.Raise(owner);
}

}  // namespace qv
