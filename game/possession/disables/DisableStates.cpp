/*
 * Runs disables on two sides. On the agent, AgentDisableState takes the receiver's template from
 * the pool, makes the agent its ability user and begins it. On the disable's own main, one of the
 * other states tags, animates or dresses that user, and its exit takes back the tags, effects and
 * materials. The sides meet in RodiGeneralAbilityDataSet: a cancel request goes to the disable,
 * and a finish or cancel comes back to the agent. Most disable states fill in
 * GenericDisableState's begin and end hooks, while stagger and freeze handle entry and exit
 * themselves.
 */
#include "game/possession/disables/DisableStates.h"

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/possession/disables/Ragdoll.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationState.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {

void StopMain(varnel::IMainBehaviour* main) {
    if (auto* stoppable = platform::InterfaceCast<varnel::MainBehaviour>(main)) stoppable->StopIfNot();
}

// Tags are reached through MainBehaviour rather than the interface, so callers test the result and
// skip tagging when it is null.
varnel::MainBehaviour* Tagged(varnel::IMainBehaviour* main) {
    return platform::InterfaceCast<varnel::MainBehaviour>(main);
}

std::string IdOf(const platform::Ref<varnel::GenericKey>& key) {
    const varnel::GenericKey* live = key.Get();
    return live ? live->ID() : std::string();
}

// A null result is an ordinary case: stagger and freeze then run without their health listener.
varnel::RodiNumericAttributeDataSet* Attribute(varnel::IMainBehaviour* main,
                                               const platform::Ref<varnel::GenericKey>& key) {
    return main ? main->TryGetDataSet<varnel::RodiNumericAttributeDataSet>(IdOf(key)) : nullptr;
}

platform::Rigidbody* OwnBody(varnel::IMainBehaviour* user) {
    auto* movement = user ? user->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->Rigidbody() : nullptr;
}

// The clip plays on the user's deck, not on the disable's own main; a user without character data
// or a deck simply shows no animation.
void PlayOnUser(CharacterDataSet* character, varnel::ClipdeckPlayData& playData) {
    if (platform::AnimationDeck* deck = character ? character->Clipdeck() : nullptr)
        playData.PlayOnClipdeck(0, *deck, false, false, 0.0f);
}

}  // namespace

void AgentDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _isDisableFinished = false;
    _disableReceiverData = &Main()->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    // Subscribed before the first start, so a disable the receiver begins during that start is not
    // missed.
    _disableReceiverData->onDisableMustBegin().Add<&AgentDisableState::OnDisableMustBegin>(*this);
    StartCurrent();
}

void AgentDisableState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _disableReceiverData->onDisableMustBegin().Remove<&AgentDisableState::OnDisableMustBegin>(*this);
    if (_isDisableFinished) return;
    // Left from outside (the receiver cleared, or the machine stopped): the disable is cancelled.
    varnel::RodiGeneralAbilityDataSet* running = _abilityDataCurrent;
    // Unlisten() nulls _abilityDataCurrent, which is why the pointer was copied first. It comes
    // before the request so that the cancel does not call back into this state.
    Unlisten();
    if (running) running->RequestCancelAbility();
}

// Leaves no disable running, and _currentDisableMain null, when the receiver has no template, the
// main has no pool or the pooled object has no main behaviour.
void AgentDisableState::StartCurrent() {
    platform::Template* disable = _disableReceiverData->ActiveDisablePrefab();
    varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
    platform::SceneObject* object = disable && pool ? pool->Retrieve(disable->Root()) : nullptr;
    auto* main = object ? object->GetComponent<varnel::IMainBehaviour>() : nullptr;
    _currentDisableMain = main;
    if (!main) return;
    main->InitializeIfNot();
    _abilityDataCurrent = &main->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    // The user and both listeners must be in place before BeginIfNot: the disable's states read
    // their user on entry, and a disable that ends during its own start must still be heard.
    _abilityDataCurrent->SetAbilityUser(Main());
    _abilityDataCurrent->onAbilityFinished().Add<&AgentDisableState::OnDisableFinished>(*this);
    _abilityDataCurrent->onAbilityCancelled().Add<&AgentDisableState::OnDisableCancelled>(*this);
    _abilityDataCurrent->CheckoutAbilityBeginning();
    if (auto* begun = platform::InterfaceCast<varnel::MainBehaviour>(main)) begun->BeginIfNot();
}

void AgentDisableState::OnDisableMustBegin(varnel::IMainBehaviour*, platform::Template*) {
    // The old disable is detached before it is cancelled, so its cancelled event cannot mark this
    // state finished while the replacement starts.
    if (varnel::RodiGeneralAbilityDataSet* running = _abilityDataCurrent) {
        Unlisten();
        running->RequestCancelAbility();
    }
    StartCurrent();
}

void AgentDisableState::OnDisableFinished(varnel::IMainBehaviour* main) {
    // Released before the receiver is cleared: if clearing makes this state exit, OnBBMainExit
    // finds _isDisableFinished set and sends no cancel request to a disable that has already
    // ended.
    ReleaseCurrentDisable(main);
    // Clearing the receiver lets the body machine leave Disabled.
    _disableReceiverData->SetActiveDisablePrefab(nullptr);
}

// Unlike a finish, a cancel does not touch the receiver's active template.
void AgentDisableState::OnDisableCancelled(varnel::IMainBehaviour* main) { ReleaseCurrentDisable(main); }

void AgentDisableState::ReleaseCurrentDisable(varnel::IMainBehaviour*) {
    Unlisten();
    _isDisableFinished = true;
}

// The null test makes a repeated call do nothing. The pointer is cleared last because both
// removals go through it.
void AgentDisableState::Unlisten() {
    if (!_abilityDataCurrent) return;
    _abilityDataCurrent->onAbilityFinished().Remove<&AgentDisableState::OnDisableFinished>(*this);
    _abilityDataCurrent->onAbilityCancelled().Remove<&AgentDisableState::OnDisableCancelled>(*this);
    _abilityDataCurrent = nullptr;
}

void GenericDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // Must be set before User() is called, since User() reads the agent from it and returns null
    // without it.
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    varnel::IMainBehaviour* user = User();
    _characterData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
    _abilityData->onRequestCancelAbility().Add<&GenericDisableState::OnRequestCancel>(*this);
    _takenTags.clear();
    if (varnel::MainBehaviour* tagged = Tagged(user)) {
        for (const auto& key : _disableTags)
            if (key) tagged->AddTag(key->ID());
        // A tag the user does not carry is passed over and not recorded: with A and B listed and
        // only A present, _takenTags holds A alone. Ids are kept as strings, so the exit does not
        // depend on the authored keys for them.
        for (const auto& key : _removedTagsWhileDisabled) {
            if (!key || !tagged->ContainsTag(key->ID())) continue;
            tagged->RemoveTag(key->ID());
            _takenTags.push_back(key->ID());
        }
    }
    OnDisableBegin();
}

void GenericDisableState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The derived state cleans up first, while the user still wears the disable tags.
    OnDisableEnd();
    _abilityData->onRequestCancelAbility().Remove<&GenericDisableState::OnRequestCancel>(*this);
    if (varnel::MainBehaviour* tagged = Tagged(User())) {
        // The test covers a taken tag that something else put back during the disable, which must
        // not be added a second time.
        for (const std::string& tag : _takenTags)
            if (!tagged->ContainsTag(tag)) tagged->AddTag(tag);
        for (const auto& key : _disableTags)
            if (key) tagged->RemoveTag(key->ID());
    }
    _takenTags.clear();
}

// Stops the main without reporting a finish; a caller that ends the disable by itself reports that
// separately, as the cannon state does.
void GenericDisableState::FinishDisable() { StopMain(Main()); }

void GenericDisableState::OnRequestCancel(varnel::IMainBehaviour*) { StopMain(Main()); }

void StunnedDisableState::OnDisableBegin() {
    _stunnedDisableData = &Main()->GetDataSet<StunnedDisableDataSet>();
    varnel::IMainBehaviour* user = User();
    // Resolved against the user's blackboard, not the disable's, so the effects sit on the
    // disabled agent.
    _fxTransform.Get(user ? varnel::VActorExtension::GetBlackboard(*user) : nullptr);
    platform::Transform* at = _fxTransform.Value().Get();
    PlayOnUser(_characterData, _stunnedDisableData->PlayData());
    varnel::IGameObjectPoolKeeper* pool = user ? user->GOPool() : nullptr;
    if (!pool) return;
    for (const auto& effect : _stunnedDisableData->StunFXList()) {
        if (!effect) continue;
        platform::SceneObject* placed = pool->Retrieve(effect->Root());
        if (!placed) continue;
        // With no transform the effect is still kept in the list, so it is returned at the end,
        // but it is neither moved nor parented.
        if (at) {
            placed->GetTransform().SetPosition(at->Position());
            placed->GetTransform().SetParent(at, true);
        }
        _instanceFXList.emplace_back(placed);
    }
}

// An effect destroyed in the meantime resolves to null and is skipped. Clearing the list keeps a
// reused state from returning the same objects twice.
void StunnedDisableState::OnDisableEnd() {
    for (const auto& placed : _instanceFXList)
        if (platform::SceneObject* live = placed.Get())
            if (auto* member = live->GetComponent<varnel::GOPoolMember>()) member->ReturnPool();
    _instanceFXList.clear();
}

void ElectrocuteDisableState::OnDisableBegin() {
    StunnedDisableState::OnDisableBegin();
    // A delay of 2.5 reports the finish 2.5 seconds after the start; with 0 no routine runs and
    // the disable lasts until it is ended from outside.
    if (_autoStopDelay != 0.0f) StartRoutine(FinishLater());
}

void ElectrocuteDisableState::OnDisableEnd() {
    StunnedDisableState::OnDisableEnd();
    // Drops a pending delay: a disable cancelled one second into a three-second delay must not
    // report a finish two seconds later, when its pooled main may be serving another use.
    StopAllRoutines();
}

platform::Routine ElectrocuteDisableState::FinishLater() {
    co_await platform::Seconds(_autoStopDelay);
    _abilityData->CheckoutAbilityFinished();
}

// Borrows the stun data set for its clip only; the effect list in it is not used here.
void CloningDisableState::OnDisableBegin() {
    varnel::IMainBehaviour* user = User();
    _movementData = user ? user->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    _stunnedDisableData = &Main()->GetDataSet<StunnedDisableDataSet>();
    PlayOnUser(_characterData, _stunnedDisableData->PlayData());
    if (_autoStopDelay != 0.0f) StartRoutine(FinishLater());
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->AddOnFixedUpdate(varnel::UpdateAction::Bind<&CloningDisableState::OnFixedUpdate>(*this));
    platform::Log::Message(std::string("CloningDisableMain") +
                           (user ? user->GetSceneObject()->ToString() : std::string()));
}

void CloningDisableState::OnDisableEnd() {
    StopAllRoutines();
    // The binding has to name the same method and object as the one added at the start, or the
    // user would still be driven after the disable ends.
    if (varnel::IFixedUpdateBehaviour* updates = FixedUpdateBehaviour())
        updates->RemoveOnFixedUpdate(varnel::UpdateAction::Bind<&CloningDisableState::OnFixedUpdate>(*this));
    platform::Log::Message("DisableEnded");
}

platform::Routine CloningDisableState::FinishLater() {
    co_await platform::Seconds(_autoStopDelay);
    platform::Log::Message("DisableEnded1");
    _abilityData->CheckoutAbilityFinished();
}

void CloningDisableState::OnFixedUpdate() {
    platform::Rigidbody* body = _movementData ? _movementData->Rigidbody() : nullptr;
    platform::Transform* move = _movementData ? _movementData->MoveTransform() : nullptr;
    if (!body || !move) return;
    // A delta of 0.02 gives 0.02 * 150, a forward speed of 3. The vertical part is then replaced
    // by the body's own, so a fall at -4 stays at -4.
    platform::Vector3 velocity = move->Forward() * (platform::Time::DeltaTime() * 150.0f);
    velocity.y = body->Velocity().y;
    body->SetVelocity(velocity);
}

void KneelDisableState::OnDisableBegin() {
    _kneelDisableData = &Main()->GetDataSet<KneelDisableDataSet>();
    PlayOnUser(_characterData, _kneelDisableData->PlayData());
}

void DoNothingDisableState::OnDisableBegin() {
    platform::Rigidbody* body = OwnBody(User());
    if (body) body->SetVelocity(platform::Vector3::zero);
    if (platform::AnimationDeck* deck = _characterData ? _characterData->Clipdeck() : nullptr) {
        // The kind of state on layer 0 is known only at run time, so both mixer types are tried; a
        // null or a different state fails both casts and is left as it is.
        platform::AnimationState* current = deck->Layer(0).CurrentState();
        if (auto* linear = dynamic_cast<platform::LinearMixerState*>(current)) linear->SetParameter(0.0f);
        if (auto* planar = dynamic_cast<platform::MixerState2D*>(current)) planar->SetParameter({0, 0});
    }
    if (_ragdoll && _characterData) Ragdoll::Enter(*_characterData, body);
}

void DoNothingDisableState::OnDisableEnd() {
    // Guarded by the same condition as Ragdoll::Enter, so the two stay paired. The body is looked
    // up afresh because the state keeps no pointer to it.
    if (_ragdoll && _characterData) Ragdoll::Leave(*_characterData, OwnBody(User()));
}

void CannonFlyingDisableState::OnDisableBegin() {
    // The authored duration stays as it is: a reused template lasts as long again.
    if (DisableDuration > 0.0f) _endTime = platform::Time::Time() + DisableDuration;
    if (_subscribed) return;
    varnel::StaticUpdater::onUpdate.Add<&CannonFlyingDisableState::OnUpdate>(*this);
    _subscribed = true;
}

// onUpdate belongs to StaticUpdater and outlives this state, so a subscription left behind would
// go on calling it. The flag keeps adding and removing paired.
void CannonFlyingDisableState::OnDisableEnd() {
    if (!_subscribed) return;
    varnel::StaticUpdater::onUpdate.Remove<&CannonFlyingDisableState::OnUpdate>(*this);
    _subscribed = false;
}

void CannonFlyingDisableState::OnUpdate() {
    if (DisableDuration <= 0.0f || platform::Time::Time() < _endTime) return;
    // Copied to a local so that the report does not read this object once its main has been
    // stopped. Stopping comes first, so the user's tags are restored before the finish is
    // reported.
    varnel::RodiGeneralAbilityDataSet* data = _abilityData;
    FinishDisable();
    data->CheckoutAbilityFinished();
}

void StaggerDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _abilityData->onRequestCancelAbility().Add<&StaggerDisableState::OnRequestCancel>(*this);
    // Kept from entry so that the exit takes the tag from the user that received it, whoever the
    // ability data names by then.
    _user = User();
    varnel::IMainBehaviour* user = _user.Get();
    _characterData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
    _healthData = Attribute(user, _healthKey);
    _livingData = user ? user->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
    if (_healthData)
        _healthData->onMinimumReached().Add<&StaggerDisableState::OnMinimumReachedWhileStaggered>(*this);
    _staggerDisableData = &Main()->GetDataSet<StaggerDisableDataSet>();
    varnel::ClipdeckPlayData& playData = _staggerDisableData->PlayData();
    PlayOnUser(_characterData, playData);
    playData.onEnd().Add<&StaggerDisableState::OnAnimationEnd>(*this);
    if (varnel::MainBehaviour* tagged = Tagged(user)) tagged->AddTag(IdOf(_staggerKey));
}

void StaggerDisableState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_healthData)
        _healthData->onMinimumReached().Remove<&StaggerDisableState::OnMinimumReachedWhileStaggered>(*this);
    _abilityData->onRequestCancelAbility().Remove<&StaggerDisableState::OnRequestCancel>(*this);
    if (varnel::MainBehaviour* tagged = Tagged(_user.Get())) tagged->RemoveTag(IdOf(_staggerKey));
    _staggerDisableData->PlayData().onEnd().Remove<&StaggerDisableState::OnAnimationEnd>(*this);
}

void StaggerDisableState::OnRequestCancel(varnel::IMainBehaviour*) { StopMain(Main()); }

// Heard only between entry and exit, so the style is set only when health runs out during the
// stagger. An unset _dyingStyle passes null.
void StaggerDisableState::OnMinimumReachedWhileStaggered(varnel::IMainBehaviour*, float, float) {
    if (_livingData) _livingData->SetDyingStylePrefab(_dyingStyle ? _dyingStyle->Root() : nullptr);
}

void StaggerDisableState::OnAnimationEnd(varnel::ClipdeckPlayData&) {
    // The receiver is cleared first, so the user is back on its feet when the tag goes.
    _abilityData->CheckoutAbilityFinished();
    StopMain(Main());
}

void FreezeDisableState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _user = _abilityData->AbilityUser();
    varnel::IMainBehaviour* user = _user.Get();
    _livingData = user ? user->TryGetDataSet<varnel::RodiLivingDataSet>() : nullptr;
    _healthAttribute = Attribute(user, _healthAttributeKey);
    if (_healthAttribute)
        _healthAttribute->onMinimumReached().Add<&FreezeDisableState::OnMinimumHealthReachedWhileFrozen>(
            *this);
    _abilityData->onRequestCancelAbility().Add<&FreezeDisableState::OnCancelAbility>(*this);
    _freezeDisableData = &Main()->GetDataSet<FreezeDisableDataSet>();
    _characterData = user ? user->TryGetDataSet<CharacterDataSet>() : nullptr;
    // Speed 0 holds the user in its current pose; the exit sets the speed to 1 to let it move
    // again.
    if (platform::AnimationDeck* deck = _characterData ? _characterData->Clipdeck() : nullptr)
        deck->SetGraphSpeed(0.0f);
    _storedMaterials.clear();
    // Recorded now because the break effect is placed here on exit, when the user may no longer be
    // reachable.
    if (platform::Transform* move = user ? user->MovementTransform() : nullptr)
        _freezePosition = move->Position();
    if (_characterData) {
        for (const auto& renderer : _characterData->Renderers()) {
            platform::Renderer* live = renderer.Get();
            if (!live) {
                // A dead renderer still stores an empty entry, keeping _storedMaterials in step
                // with Renderers(): if the second of three is gone, the third still finds its own
                // materials at index 2.
                _storedMaterials.emplace_back();
                continue;
            }
            // Saved before the overwrite, which keeps the slot count: a renderer with three
            // materials gets the ice three times.
            _storedMaterials.push_back(live->materials);
            live->materials.assign(live->materials.size(), _freezeDisableData->IceMaterial());
        }
    }
    if (varnel::MainBehaviour* tagged = Tagged(user); tagged && !tagged->ContainsTag(IdOf(_frozenDisableTag)))
        tagged->AddTag(IdOf(_frozenDisableTag));
}

void FreezeDisableState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _abilityData->onRequestCancelAbility().Remove<&FreezeDisableState::OnCancelAbility>(*this);
    if (_healthAttribute)
        _healthAttribute->onMinimumReached().Remove<&FreezeDisableState::OnMinimumHealthReachedWhileFrozen>(
            *this);
    if (varnel::MainBehaviour* tagged = Tagged(_user.Get())) tagged->RemoveTag(IdOf(_frozenDisableTag));
    // The ice breaks on every exit, however the freeze ended. Without a template or a pool only
    // the effect is left out; the materials still come back.
    if (platform::Template* shards = _freezeDisableData->FreezeBreakPrefab())
        if (varnel::IGameObjectPoolKeeper* pool = Main()->GOPool())
            varnel::VPoolExtension::Retrieve(*pool, shards->Root(), _freezePosition,
                                             platform::Quaternion::identity);
    if (_characterData) {
        const auto& renderers = _characterData->Renderers();
        // Bounded by both lists, as the renderer count may have changed since entry: with four
        // renderers and three stored entries, the fourth keeps what it has.
        for (size_t i = 0; i < renderers.size() && i < _storedMaterials.size(); ++i)
            if (platform::Renderer* live = renderers[i].Get()) live->materials = _storedMaterials[i];
        if (platform::AnimationDeck* deck = _characterData->Clipdeck()) deck->SetGraphSpeed(1.0f);
    }
}

void FreezeDisableState::OnCancelAbility(varnel::IMainBehaviour*) { StopMain(Main()); }

// Swaps in the shatter style while the user is still frozen; the listener goes on exit, so health
// that runs out later does not set it.
void FreezeDisableState::OnMinimumHealthReachedWhileFrozen(varnel::IMainBehaviour*, float, float) {
    if (_livingData)
        _livingData->SetDyingStylePrefab(_shatterDyingStyle ? _shatterDyingStyle->Root() : nullptr);
}

}  // namespace qv
