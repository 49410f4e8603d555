/*
 * Runs small level pieces: pickups and interactables that act on an accepted collider in sight, a
 * gate, a bomber, a spawner, a burning effect and an opening sound. Pickups and interactables
 * store a target in OnTriggerEnter and act on it in OnUpdate, which is subscribed between game
 * mode start and end. The state components set up in OnBBMainEnter, and those that poll or listen
 * undo it in OnBBMainExit. Several of them reach other systems through data sets looked up on a
 * main, and a missing set turns that step into a no-op.
 */
#include "game/abilities/level/SmallLevelObjects.h"

#include <algorithm>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/physics/Physics.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {

// Null passes straight through: no main, or one without movement data, yields null, so callers
// test the result alone.
platform::Transform* MoveTransformOf(varnel::IMainBehaviour* main) {
    auto* movement = main ? main->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

// Sets a request flag in the usage data stored under "BaseBody"; the explosion itself is not
// carried out here. A null main or a missing data set makes this a no-op.
void DesireExplosion(varnel::IMainBehaviour* main) {
    if (auto* usage = main ? main->TryGetDataSet<AbilityUsageDataSet>("BaseBody") : nullptr)
        usage->SetIsDesireUseAbility(true);
}

// The player as the attacker, from where its body stands.
AttackEventArg PlayerAttack() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    platform::Transform* move = MoveTransformOf(player);
    // With no player the event carries a null main, and its position falls back to a default
    // Vector3.
    return {player, move ? move->Position() : platform::Vector3()};
}

}  // namespace

namespace detail {

varnel::IMainBehaviour* AcceptedMain(const SightedByAuthored& rules, const platform::Collider& collider) {
    platform::SceneObject* object = collider.GetSceneObject();
    const auto& tags = rules._checkTransformTags;
    // Two filters in turn: the collider's own object needs a listed engine tag, then the main on
    // that object needs one listed key. An empty list in either filter accepts nothing.
    if (std::find(tags.begin(), tags.end(), object->Tag()) == tags.end()) return nullptr;
    auto* main = object->GetComponent<varnel::IMainBehaviour>();
    if (!main) return nullptr;
    for (const auto& key : rules._checkMainTags)
        if (key && main->Tags().contains(key->ID())) return main;
    return nullptr;
}

// `to` gives the direction alone: the ray runs a fixed 500 units, so a hit nearer or farther than
// `to` gives the same answer.
bool InSight(const SightedByAuthored& rules, platform::Vector3 from, platform::Vector3 to) {
    platform::RaycastHit hit;
    // Any hit on the mask counts, whatever it is.
    return platform::Physics::Raycast(from, (to - from).Normalized(), hit, 500.0f,
                                      rules._raycastMask.Value());
}

}  // namespace detail

void QVCollectable::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _audioSource.Get(nullptr);
    if (_goToPoolOnStart)
        if (auto* member = GetSceneObject()->GetComponent<varnel::GOPoolMember>()) member->ReturnPool();
    // _follows records the subscription, so a second start with no end in between does not add
    // OnUpdate twice.
    if (!_follows) varnel::StaticUpdater::onUpdate.Add<&QVCollectable::OnUpdate>(*this);
    _follows = true;
}

void QVCollectable::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (_follows) varnel::StaticUpdater::onUpdate.Remove<&QVCollectable::OnUpdate>(*this);
    _follows = false;
}

void QVCollectable::OnTriggerEnter(platform::Collider& collider) {
    varnel::IMainBehaviour* main = detail::AcceptedMain(*this, collider);
    if (!main) return;
    // The sight test aims at the entering collider, while the flight goes to the pivot from the
    // collector's blackboard. A later accepted collider replaces both. Without a blackboard there
    // is no pivot, and OnUpdate leaves the object where it is.
    _target = collider.GetTransform();
    varnel::IVariableBlackboard* board = varnel::VActorExtension::GetBlackboard(*main);
    _moveTarget = board ? _moveTargetPivotCVK.Get(board) : nullptr;
}

void QVCollectable::OnUpdate() {
    platform::Transform* target = _target.Get();
    // The subscription outlives collection until the game mode ends, so _collected is what
    // prevents a second Finish.
    if (!target || _collected) return;
    platform::Transform& self = *GetTransform();
    if (!detail::InSight(*this, self.Position(), target->Position())) return;
    platform::Transform* pivot = _moveTarget ? _moveTarget->Value().Get() : nullptr;
    if (!pivot) return;
    // Clamping to 1 makes a long frame land on the pivot instead of overshooting. With _moveSpeed
    // 3 and a frame of 0.02 s the factor is 0.06: from 10 units away the object moves 0.6, leaving
    // 9.4. The scale shrinks by the same factor.
    const float factor = platform::Mathf::Clamp01(_moveSpeed * platform::Time::DeltaTime());
    self.SetPosition(platform::Vector3::Lerp(self.Position(), pivot->Position(), factor));
    self.SetLocalScale(platform::Vector3::Lerp(self.LocalScale(), platform::Vector3(), factor));
    // Each step covers a share of what is left, so the exact pivot may never be reached and 0.7
    // units counts as arrival. Measuring after the move lets arrival and Finish fall in the same
    // frame.
    if (platform::Vector3::Distance(self.Position(), pivot->Position()) <= 0.7f) {
        _collected = true;
        Finish();
    }
}

void QVCollectable::Finish() {
    platform::AudioSource* source = _audioSource.Value().Get();
    if (source && _collectSound) source->PlayOneShot(_collectSound.Get());
    if (platform::Template* fx = CollectFX.Get())
        varnel::DefaultPoolProvider::Retrieve(fx->Root(), GetTransform()->Position(),
                                              platform::Quaternion::identity);
    // Raised before the object is deactivated below, so listeners are handed it ahead of that
    // switch.
    if (varnel::GameObjectEventSignalContainer* collected = _collectEvent.Get())
        collected->Raise(GetSceneObject());
    GetSceneObject()->SetActive(false);
}

void QVInteractable::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _audioSource.Get(nullptr);
    if (!_follows) varnel::StaticUpdater::onUpdate.Add<&QVInteractable::OnUpdate>(*this);
    _follows = true;
}

void QVInteractable::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (_follows) varnel::StaticUpdater::onUpdate.Remove<&QVInteractable::OnUpdate>(*this);
    _follows = false;
}

void QVInteractable::OnTriggerEnter(platform::Collider& collider) {
    if (detail::AcceptedMain(*this, collider)) _target = collider.GetTransform();
}

void QVInteractable::OnUpdate() {
    platform::Transform* target = _target.Get();
    if (!target || _interacted) return;
    if (detail::InSight(*this, GetTransform()->Position(), target->Position())) Interact();
}

void QVInteractable::Interact() {
    // Set first, so listeners of _onInteract already see Interacted() as true. The flag guards
    // OnUpdate only: a direct call plays and fires again.
    _interacted = true;
    if (platform::AnimationDeck* deck = _clipdeck.Get(); deck && _clip) deck->Play(*_clip);
    _onInteract.Invoke();
}

void QVInteractable::Testing() { platform::Log::Message("interact testing", this); }

void EnemyOccupyGateConditionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Must be set before Listen, which does nothing while this pointer is null.
    _enemyWaitingGateData = Main()->TryGetDataSet<EnemyWaitingGateDataSet>();
    Listen(true);
}

void EnemyOccupyGateConditionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    Listen(false);
}

// Entry and exit share this loop, so the same handler is added and removed. Enemies that are gone
// or are not a MainBehaviour are skipped.
void EnemyOccupyGateConditionState::Listen(bool listen) {
    if (!_enemyWaitingGateData) return;
    for (const auto& enemy : _enemyWaitingGateData->EnemyMains()) {
        auto* main = platform::InterfaceCast<varnel::MainBehaviour>(enemy.Get());
        if (!main) continue;
        if (listen)
            main->onTagAdded().Add<&EnemyOccupyGateConditionState::OnTagAdded>(*this);
        else
            main->onTagAdded().Remove<&EnemyOccupyGateConditionState::OnTagAdded>(*this);
    }
}

void EnemyOccupyGateConditionState::OnTagAdded(varnel::MainBehaviour&, const std::string& tag) {
    // Every tag added to a listened enemy arrives here; only the one equal to the occupy key's ID
    // opens the gate. A single enemy is enough, as nothing counts them.
    if (!_occupyTag || tag != _occupyTag->ID() || !_enemyWaitingGateData) return;
    if (platform::Animator* animator = _enemyWaitingGateData->Animator()) animator->SetTrigger("OpenDoor");
    // Main() is this state's own main, not the enemy's. The call is made even when there was no
    // animator to trigger.
    if (_doOnce)
        if (auto* gate = platform::InterfaceCast<varnel::MainBehaviour>(Main())) gate->StopIfNot();
}

void QVSuicideBomberExplosionTriggerCheck::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    auto* targeting = Main()->TryGetDataSet<AgentTargetingDataSet>();
    // The target of this moment, whatever the bomber targets later.
    _currentTargetTransform = MoveTransformOf(targeting ? targeting->CurrentTarget() : nullptr);
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(
            varnel::UpdateAction::Bind<&QVSuicideBomberExplosionTriggerCheck::OnUpdate>(*this));
}

void QVSuicideBomberExplosionTriggerCheck::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The action is bound afresh for removal, so it must name the same method and object as the
    // one added on entry.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(
            varnel::UpdateAction::Bind<&QVSuicideBomberExplosionTriggerCheck::OnUpdate>(*this));
}

void QVSuicideBomberExplosionTriggerCheck::OnUpdate() {
    platform::Transform* target = _currentTargetTransform.Get();
    platform::Transform* own = MoveTransformOf(Main());
    if (!target || !own || _explodedOnce) return;
    // The comparison is strict, so the default distance of 0 never fires. With 3, a gap of 2.9
    // asks for the explosion and a gap of exactly 3 does not.
    if (platform::Vector3::Distance(target->Position(), own->Position()) < _triggerDistance) {
        DesireExplosion(Main());
        // Neither entry nor exit clears this, so one instance asks at most once. A copy starts at
        // false, because the copy constructor carries over only the authored fields.
        _explodedOnce = true;
    }
}

void QVSuicideBomberInflatingSkin::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    for (const auto& part : _inflateBodyParts) {
        platform::Transform* transform = part.Get();
        if (!transform) continue;
        // The goal comes from the scale at entry: a part at (1, 2, 1) with _scaleMultiply 1.5
        // grows to (1.5, 3, 1.5). Each part has its own completion, so with no parts
        // OnPartInflated is never reached.
        platform::Tweens::Scale(*transform, transform->LocalScale() * _scaleMultiply, _duration)
            .SetEase(_easeType)
            .OnComplete(
                platform::Delegate<void()>::Bind<&QVSuicideBomberInflatingSkin::OnPartInflated>(*this));
    }
}

void QVSuicideBomberInflatingSkin::OnPartInflated() {
    if (!_explodeOnComplete || !Main()) return;
    auto* living = Main()->TryGetDataSet<varnel::RodiLivingDataSet>();
    // A bomber that died while inflating must not ask for the explosion. One without living data
    // counts as alive.
    if (living && living->IsDead()) return;
    DesireExplosion(Main());
}

void QVSpawner::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    // A copied spawner must follow its own copy of the spawn point; the SpawnGO and SpawnFX
    // templates are left as they are.
    map.RemapInPlace(SpawnPoint);
}

void QVSpawner::Spawn() { StartRoutine(SpawnRoutine()); }

platform::Routine QVSpawner::SpawnRoutine() {
    co_await Yielders::Get(SpawnDelay);
    // Read after the delay, so a spawn point that moved in the meantime is honoured. Without one,
    // the spawner's own position is used.
    platform::Transform* point = SpawnPoint.Get();
    const platform::Vector3 at = point ? point->Position() : GetTransform()->Position();
    if (platform::Template* prefab = SpawnGO.Get()) {
        platform::SceneObject* spawned =
            platform::Instantiate(prefab, at, platform::Quaternion::identity, GetTransform());
        auto* main = spawned ? spawned->GetComponent<varnel::MainBehaviour>() : nullptr;
        // Assigned even when null, so SpawnedMain() does not keep reporting an earlier spawn.
        _spawnedMain = main;
        if (main) main->onMainDataReady().Add<&QVSpawner::OnMainDataReady>(*this);
    }
    // The effect takes the spawn point's own rotation.
    if (platform::Template* fx = SpawnFX.Get())
        platform::Instantiate(fx, at, point ? point->Rotation() : platform::Quaternion::identity,
                              GetTransform());
}

void QVSpawner::OnMainDataReady(varnel::IMainBehaviour& main) {
    StartRoutine(NotifyRoutine());
    // Unsubscribing here limits the notification to one per spawned main, even if its data is
    // reported ready again.
    if (auto* behaviour = platform::InterfaceCast<varnel::MainBehaviour>(&main))
        behaviour->onMainDataReady().Remove<&QVSpawner::OnMainDataReady>(*this);
}

platform::Routine QVSpawner::NotifyRoutine() {
    co_await platform::NextFrame();
    // Read again after the wait, since the main may have gone during that frame.
    varnel::IMainBehaviour* main = _spawnedMain.Get();
    if (auto* hittable = main ? main->TryGetDataSet<HittableDataSet>() : nullptr)
        hittable->NotifyAttack(PlayerAttack());
}

void QVBurningCheckState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&QVBurningCheckState::OnUpdate>(*this));
}

void QVBurningCheckState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&QVBurningCheckState::OnUpdate>(*this));
}

void QVBurningCheckState::OnUpdate() {
    if (!Main() || !Main()->Tags().contains("Burning")) return;
    // The effect is fetched once and then reused. While the template or the pool is missing
    // nothing is stored, so the next update tries again.
    if (!_burningFxInstance) {
        platform::Template* fx = _burningFX.Get();
        varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
        if (!fx || !pool) return;
        platform::SceneObject* instance = varnel::VPoolExtension::Retrieve(
            *pool, fx->Root(), Main()->GetSceneObject()->GetTransform().Position(),
            platform::Quaternion::identity);
        if (!instance) return;
        if (platform::Transform* move = MoveTransformOf(Main()))
            instance->GetTransform().SetParent(move, true);
        _burningFxInstance = instance;
        _burningParticle = instance->GetComponent<platform::ParticleSystem>();
        return;
    }
    // On later updates an effect that has run out is started again, so it lasts as long as the tag
    // does.
    if (platform::ParticleSystem* particle = _burningParticle.Get(); particle && !particle->IsPlaying())
        particle->Play();
}

void QVSpecialMechanicOpeningAudioEffect::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_openingSource);
    map.RemapInPlace(_loopSource);
}

void QVSpecialMechanicOpeningAudioEffect::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (platform::AudioSource* opening = _openingSource.Get()) {
        opening->SetClip(_openingClip.Get());
        opening->Play();
    }
    // The loop starts together with the opening sound; only its volume curve can keep it quiet
    // until later.
    if (platform::AudioSource* loop = _loopSource.Get()) {
        loop->SetClip(_loopClip.Get());
        loop->SetLoop(true);
        loop->Play();
    }
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(
            varnel::UpdateAction::Bind<&QVSpecialMechanicOpeningAudioEffect::OnUpdate>(*this));
    _registeredUpdate = true;
}

void QVSpecialMechanicOpeningAudioEffect::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (platform::AudioSource* opening = _openingSource.Get()) opening->Stop();
    if (platform::AudioSource* loop = _loopSource.Get()) loop->Stop();
    if (_registeredUpdate)
        if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
            updates->RemoveOnUpdate(
                varnel::UpdateAction::Bind<&QVSpecialMechanicOpeningAudioEffect::OnUpdate>(*this));
    _registeredUpdate = false;
}

void QVSpecialMechanicOpeningAudioEffect::OnUpdate() {
    _openingTimer.Tick();
    _loopTimer.Tick();
    // The opening timer's progress drives both curves: one second into a 2 s opening, each is read
    // at 0.5.
    const float progress = _openingTimer.Percentage();
    if (platform::AudioSource* opening = _openingSource.Get()) {
        opening->SetVolume(_openingVolumeCurve.Evaluate(progress));
        if (_openingTimer.IsFinished()) opening->Stop();
    }
    if (platform::AudioSource* loop = _loopSource.Get()) loop->SetVolume(_loopVolumeCurve.Evaluate(progress));
    // The loop timer decides when volume updates end, and the loop then plays on at its last
    // volume. With a 4 s opening and a 1 s loop timer, both volumes freeze near progress 0.25 and
    // OnBBMainExit is left to stop the opening source.
    if (_loopTimer.IsFinished()) {
        if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
            updates->RemoveOnUpdate(
                varnel::UpdateAction::Bind<&QVSpecialMechanicOpeningAudioEffect::OnUpdate>(*this));
        _registeredUpdate = false;
    }
}

}  // namespace qv
