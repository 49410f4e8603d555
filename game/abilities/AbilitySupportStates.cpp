/*
 * Small states that work around an ability: they play its animation on the user, end it, stop its
 * main, and attach weapons and the bullet pivot. They mostly meet in the main's data sets rather
 * than calling each other. MomentBasedAbilityFinisher reports the end on the general ability data,
 * and AutoStopAfterAbilityFinish listens to that same data to stop the main after a delay.
 * Subscriptions and parents taken on entry are given back on exit, so the two halves of a state
 * have to change together.
 */
#include "game/abilities/AbilitySupportStates.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/routines/RoutineScheduler.h"

namespace qv {

namespace {

// A main that is not a MainBehaviour is left alone.
void StopMain(varnel::IMainBehaviour* main) {
    if (auto* stoppable = platform::InterfaceCast<varnel::MainBehaviour>(main)) stoppable->StopIfNot();
}

// Under the new parent, keeping the world pose.
void Reparent(platform::Transform& child, platform::Transform* parent) { child.SetParent(parent, true); }

}  // namespace

// Plays the clip on the deck of the ability's user, not of this main, so the user has to be set on
// the ability data before this state enters.
void CharacterAbilityAnimPlayState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _animPlayDataSet = &Main()->GetDataSet<varnel::RodiAnimPlayDataSet>(
        _animPlayDataKey ? _animPlayDataKey->ID() : std::string());
    varnel::IMainBehaviour* user = _abilityData->AbilityUser();
    _characterDataSet = user ? &user->GetDataSet<CharacterDataSet>() : nullptr;
    // Without a user nothing is played; exit and OnUpdate test the same pointer.
    if (!_characterDataSet) return;
    varnel::ClipdeckPlayData& playData = _animPlayDataSet->PlayData();
    _characterDataSet->HandleAnimPlayPivotOffsets(&playData);
    if (platform::AnimationDeck* deck = _characterDataSet->Clipdeck())
        playData.PlayOnClipdeck(_layer, *deck, true, _isSwap, 0.0f);
    // Flips on each entry that has a user, so successive plays pass alternating values to
    // PlayOnClipdeck.
    _isSwap = !_isSwap;
    if (_animateWeightCurve)
        if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
            updates->AddOnUpdate(varnel::UpdateAction::Bind<&CharacterAbilityAnimPlayState::OnUpdate>(*this));
}

void CharacterAbilityAnimPlayState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Runs even when entry added no update, so RemoveOnUpdate has to accept an action it doesn't
    // hold.
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&CharacterAbilityAnimPlayState::OnUpdate>(*this));
    if (!_characterDataSet) return;
    _characterDataSet->SetPreviousPivotOffsets();
    if (platform::AnimationDeck* deck = _characterDataSet->Clipdeck()) deck->Layer(_layer).SetWeight(0.0f);
}

// The layer's weight follows the clip's own progress rather than the clock: the curve is read at
// the normalised time and clamped, so a curve value of 1.3 gives a weight of 1. With no deck or no
// playing state the weight stays as it is.
void CharacterAbilityAnimPlayState::OnUpdate() {
    platform::AnimationDeck* deck = _characterDataSet ? _characterDataSet->Clipdeck() : nullptr;
    platform::AnimationState* prime = _animPlayDataSet->PlayData().PrimeState();
    if (!deck || !prime) return;
    deck->Layer(_layer).SetWeight(platform::Mathf::Clamp01(_weightCurve.Evaluate(prime->NormalizedTime())));
}

void AutoStopAfterAbilityFinish::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _abilityData->onAbilityCancelledOrFinished().Add<&AutoStopAfterAbilityFinish::OnCancelledOrFinished>(
        *this);
}

void AutoStopAfterAbilityFinish::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _abilityData->onAbilityCancelledOrFinished().Remove<&AutoStopAfterAbilityFinish::OnCancelledOrFinished>(
        *this);
    // Ends a StopLater still waiting out its delay, so it can't stop the main after this state has
    // been left. With _ensureStopOnExit the main is stopped at once instead.
    StopAllRoutines();
    if (_ensureStopOnExit) StopMain(Main());
}

void AutoStopAfterAbilityFinish::OnCancelledOrFinished(varnel::IMainBehaviour*) { StartRoutine(StopLater()); }

// With a delay of 0.5 the main stops half a second after the event, provided the state is not left
// sooner.
platform::Routine AutoStopAfterAbilityFinish::StopLater() {
    co_await platform::Seconds(_autoStopDelay);
    StopMain(Main());
}

// The moment state is looked up once, on this object; it may be missing, which entry allows for.
void MomentBasedAbilityFinisher::OnInitialize(varnel::IScriptableObjectPool*) {
    _momentState = GetSceneObject()->GetComponent<varnel::RodiAnimationMomentState>();
}

void MomentBasedAbilityFinisher::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _abilityData = &Main()->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    _abilityData->onRequestCancelAbility().Add<&MomentBasedAbilityFinisher::OnRequestCancel>(*this);
    varnel::RodiAnimationMomentState* state = _momentState.Get();
    // If there is no moment state or no moment of this ID, only a cancel request ends the ability
    // from here.
    _moment = state ? state->GetMoment(_momentID) : nullptr;
    if (_moment) _moment->onMomentPassed().Add<&MomentBasedAbilityFinisher::OnMomentPassed>(*this);
    _registeredToMoment = true;
}

void MomentBasedAbilityFinisher::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _abilityData->onRequestCancelAbility().Remove<&MomentBasedAbilityFinisher::OnRequestCancel>(*this);
    LeaveMoment();
}

void MomentBasedAbilityFinisher::OnMomentPassed(varnel::AnimPlayMoment&) {
    // Should this report make the state exit, LeaveMoment runs there first and the call below
    // finds the flag cleared and does nothing.
    _abilityData->CheckoutAbilityFinished();
    LeaveMoment();
}

// A request is granted at once, without waiting for the moment.
void MomentBasedAbilityFinisher::OnRequestCancel(varnel::IMainBehaviour*) {
    _abilityData->InvokeAbilityCancelled();
    LeaveMoment();
}

// May be called repeatedly: the finish, the cancel and the exit all come here, and the flag lets
// one call per entry do the work.
void MomentBasedAbilityFinisher::LeaveMoment() {
    if (!_registeredToMoment) return;
    if (_moment) _moment->onMomentPassed().Remove<&MomentBasedAbilityFinisher::OnMomentPassed>(*this);
    _moment = nullptr;
    _registeredToMoment = false;
}

void ClipdeckLayerHandlerState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    // The deck is that of this state's own main, unlike the play state above, which uses the
    // ability's user.
    if (platform::AnimationDeck* deck = Main()->GetDataSet<CharacterDataSet>().Clipdeck())
        deck->Layer(_layerIndex).SetMask(_upperBodyMask.Get());
}

void EquipWeaponState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    // A further scene reference added to this state needs its own line here, or it keeps its old
    // target when the others are remapped.
    map.RemapInPlace(_weaponGO);
    map.RemapInPlace(_weaponGO2);
    map.RemapInPlace(_gameObjectMultiState);
}

void EquipWeaponState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (varnel::MonoStateComponent* multi = _gameObjectMultiState.Get())
        multi->CheckoutEnterIfNotRunning(Main());
    // Scale and parent are references, so the loop below stores into the state's members for the
    // exit, although each Hand is itself a copy.
    struct Hand {
        platform::SceneObject* weapon;
        PivotField& pivot;
        platform::Vector3& scale;
        platform::Ref<platform::Transform>& parent;
    };
    for (Hand hand : {Hand{_weaponGO.Get(), _pivot, _weaponGOLocalScale, _formerParentGO},
                      Hand{_weaponGO2.Get(), _pivot2, _weaponGO2LocalScale, _formerParentGO2}}) {
        if (!hand.weapon) continue;
        // Resolved from the blackboard on each entry, so a pivot that has changed since the last
        // one is picked up.
        hand.pivot.Get(VariableBlackboard());
        platform::Transform* pivot = hand.pivot.Value().Get();
        platform::Transform& weapon = hand.weapon->GetTransform();
        if (pivot) {
            // The pose is set first because Reparent keeps it: a weapon moved to a pivot at (2, 1,
            // 0) is still there once parented, and then follows the pivot.
            weapon.SetPosition(pivot->Position());
            weapon.SetRotation(pivot->Rotation());
        }
        // Both are saved before Reparent, which replaces the parent and can change the local
        // scale.
        hand.scale = weapon.LocalScale();
        hand.parent = weapon.Parent();
        // With no pivot the weapon keeps its pose and gets no parent.
        Reparent(weapon, pivot);
        hand.weapon->SetActive(true);
    }
}

void EquipWeaponState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    struct Hand {
        platform::SceneObject* weapon;
        platform::Vector3 scale;
        platform::Transform* parent;
    };
    for (Hand hand : {Hand{_weaponGO.Get(), _weaponGOLocalScale, _formerParentGO.Get()},
                      Hand{_weaponGO2.Get(), _weaponGO2LocalScale, _formerParentGO2.Get()}}) {
        if (!hand.weapon) continue;
        Reparent(hand.weapon->GetTransform(), hand.parent);
        // Set after the parent, so the stored local scale replaces whatever the change of parent
        // made of it.
        hand.weapon->GetTransform().SetLocalScale(hand.scale);
        hand.weapon->SetActive(false);
    }
}

void PivotParentState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_pivotOnStyle);
}

void PivotParentState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _shootingData = &Main()->GetDataSet<AgentShootingData>();
    platform::Transform* pivot = _shootingData->bulletPivot.Get();
    platform::Transform* style = _pivotOnStyle.Get();
    if (!pivot || !style) return;
    // Remembered before Reparent replaces it; the exit hands the pivot back to this parent.
    _parentStore = pivot->Parent();
    Reparent(*pivot, style);
    // These are world values, so the pivot lands on the style's pose although it is already its
    // child.
    pivot->SetPosition(style->Position());
    pivot->SetRotation(style->Rotation());
}

void PivotParentState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Only the parent is put back: the pivot keeps the world pose it has at that moment.
    if (platform::Transform* pivot = _shootingData->bulletPivot.Get()) Reparent(*pivot, _parentStore.Get());
}

}  // namespace qv
