/*
 * Carries an agent from its death check through dying to dead, and back to life, as separate
 * states on one main. The states share the main's RodiLivingDataSet: the check sets its death
 * trigger, the dead and revive states set its dead flag. LivingDyingCheckState and
 * DyingStyleSelectionState each enter a child state on the same main and finish when that child
 * finishes. Listeners are added on enter and taken off on exit, so an enter without its exit would
 * leave a handler behind.
 */
#include "game/possession/living/DyingStates.h"

#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/states/StateReferences.h"
#include "game/possession/disables/Ragdoll.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

namespace {

// An unset key still leads to a lookup, under an empty id, so callers get a reference and have no
// null case to handle.
varnel::RodiNumericAttributeDataSet& Attribute(varnel::IMainBehaviour& main,
                                               const platform::Ref<varnel::GenericKey>& key) {
    const varnel::GenericKey* live = key.Get();
    return main.GetDataSet<varnel::RodiNumericAttributeDataSet>(live ? live->ID() : std::string());
}

// The visible model of the character goes out of sight.
void HideModel(CharacterDataSet* character) {
    // A missing character or deck makes this a no-op, so the dying styles can pass the result of
    // TryGetDataSet unchecked.
    if (platform::AnimationDeck* deck = character ? character->Clipdeck() : nullptr)
        deck->GetSceneObject()->SetActive(false);
}

}  // namespace

void AgentDefaultShouldDieCheck::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _healthData = &Attribute(*Main(), _healthAttributeKey);
    _livingData = &Main()->GetDataSet<varnel::RodiLivingDataSet>();
    // The attribute's pointer is kept so that the exit unsubscribes from the same object. The
    // check reacts to this event alone and does not read the current health on enter.
    _healthData->onMinimumReached().Add<&AgentDefaultShouldDieCheck::OnMinimumReached>(*this);
}

void AgentDefaultShouldDieCheck::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _healthData->onMinimumReached().Remove<&AgentDefaultShouldDieCheck::OnMinimumReached>(*this);
}

void AgentDefaultShouldDieCheck::OnMinimumReached(varnel::IMainBehaviour*, float, float) {
    // Only the request is made here: the state neither finishes nor marks the agent dead, and goes
    // on listening until it is exited.
    _livingData->ShouldDieTrigger = true;
}

void LivingDyingCheckState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _livingData = &Main()->GetDataSet<varnel::RodiLivingDataSet>();
    _livingData->onDyingCheckChanged().Add<&LivingDyingCheckState::OnDyingCheckChanged>(*this);
    // The check is remembered here so that a later replacement or the exit deals with the one
    // entered by this state.
    _check = _livingData->DyingCheck();
    varnel::MonoStateComponent* check = _check.Get();
    // With no check to enter, the state simply stays running, since only a check's finish leads to
    // FinishIfNot.
    if (!check) return;
    varnel::VStateExtensions::TryInitializeIfInitializedSubState(check, Main()->SOPool());
    // Subscribed before the check is entered, so a check that finishes inside its own enter is
    // still heard.
    check->onStateFinish().Add<&LivingDyingCheckState::OnFinished>(*this);
    check->CheckoutEnter(Main());
}

void LivingDyingCheckState::OnDyingCheckChanged(varnel::IMainBehaviour*, varnel::MonoStateComponent* old,
                                                varnel::MonoStateComponent* check) {
    // A replacement while the old check is not running is ignored.
    if (!old || !old->IsRunning()) return;
    // The old check is unhooked before it is stopped, so nothing it signals while exiting can
    // finish this state in the middle of the swap.
    old->onStateFinish().Remove<&LivingDyingCheckState::OnFinished>(*this);
    old->CheckoutExit();
    _check = check;
    if (!check) return;
    check->onStateFinish().Add<&LivingDyingCheckState::OnFinished>(*this);
    check->CheckoutEnter(Main());
}

void LivingDyingCheckState::OnFinished(varnel::IActorState*) { FinishIfNot(); }

void LivingDyingCheckState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // The living data is set only on enter, hence the test before unsubscribing.
    if (_livingData)
        _livingData->onDyingCheckChanged().Remove<&LivingDyingCheckState::OnDyingCheckChanged>(*this);
    varnel::MonoStateComponent* check = _check.Get();
    if (!check) return;
    // The check may already have stopped by itself, for example when its finish is what ended this
    // state, so it is exited only if still running.
    check->CheckoutExitIfRunning();
    check->onStateFinish().Remove<&LivingDyingCheckState::OnFinished>(*this);
}

void DyingStyleSelectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _livingData = &Main()->GetDataSet<varnel::RodiLivingDataSet>();
    _currentInstanceDyingState = nullptr;
    varnel::MonoStateComponent* style = _defaultDyingState.Get();
    // A prefab replaces the default style altogether: from here on the style is whatever state the
    // pooled object carries.
    if (platform::SceneObject* prefab = _livingData->DyingStylePrefab()) {
        varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
        platform::SceneObject* object = pool ? pool->Retrieve(prefab) : nullptr;
        _currentInstanceDyingState = object ? object->GetComponent<varnel::MonoStateComponent>() : nullptr;
        style = _currentInstanceDyingState.Get();
    }
    // Kept apart from the pooled instance so that the exit can stop either kind of style, yet
    // return only a pooled one.
    _runningStyle = style;
    if (!style) return;
    // The order matters: NothingDyingState and ShatterDyingState finish within their enter, and a
    // listener added after CheckoutEnter would miss that and leave the dying unfinished.
    style->onStateFinish().Add<&DyingStyleSelectionState::OnDyingStyleFinished>(*this);
    style->CheckoutEnter(Main());
}

void DyingStyleSelectionState::OnDyingStyleFinished(varnel::IActorState*) { FinishIfNot(); }

void DyingStyleSelectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    varnel::MonoStateComponent* style = _runningStyle.Get();
    _runningStyle = nullptr;
    if (!style) return;
    style->onStateFinish().Remove<&DyingStyleSelectionState::OnDyingStyleFinished>(*this);
    style->CheckoutExitIfRunning();
    // The style is exited first and its object returned after, so the pool does not get back an
    // object whose state still runs. For the default style this reference is null and nothing is
    // returned.
    if (varnel::MonoStateComponent* retrieved = _currentInstanceDyingState.Get()) {
        if (auto* member = retrieved->GetSceneObject()->GetComponent<varnel::GOPoolMember>())
            member->ReturnPool();
        _currentInstanceDyingState = nullptr;
    }
}

void NothingDyingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    FinishIfNot();
}

void ShatterDyingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    HideModel(Main()->TryGetDataSet<CharacterDataSet>());
    FinishIfNot();
}

void GoldShatterDyingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _audioSource.Get(nullptr);
    _characterData = Main()->TryGetDataSet<CharacterDataSet>();
    StartRoutine(DyingState());
}

// Each part is optional: without a blackboard, key or variable the spine stays null and only the
// explosion is skipped, while the sound, the hiding and the finish still follow.
platform::Routine GoldShatterDyingState::DyingState() {
    platform::Transform* spine = nullptr;
    if (varnel::IVariableBlackboard* blackboard = varnel::VActorExtension::GetBlackboard(*Main()))
        if (const varnel::TransformCVK* key = _spinePivot.Get())
            if (auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key))
                spine = variable->Value().Get();
    if (GoldExplosion && spine)
        if (varnel::IGameObjectPoolKeeper* pool = Main()->GOPool())
            varnel::VPoolExtension::Retrieve(*pool, GoldExplosion->Root(), spine->Position(),
                                             platform::Quaternion::identity);
    if (platform::AudioSource* source = _audioSource.Value().Get())
        source->PlayOneShot(GoldExplosionSound.Get());
    HideModel(_characterData);
    // Unlike the plain shatter, the state stays running past this frame before it reports its
    // finish.
    co_await platform::NextFrame();
    FinishIfNot();
}

void RagdollDyingState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _middleSpine.Get(VariableBlackboard());
    _characterData = Main()->TryGetDataSet<CharacterDataSet>();
    _movementData = Main()->TryGetDataSet<varnel::RodiMovementDataSet>();
    _hittableData = Main()->TryGetDataSet<HittableDataSet>();
    // The push is given once and the state finishes at once; the bodies go on falling without it.
    // SliceDyingState inherits this enter unchanged.
    DoRagDoll();
    FinishIfNot();
}

void RagdollDyingState::DoRagDoll() {
    platform::Rigidbody* own = _movementData ? _movementData->Rigidbody() : nullptr;
    if (_characterData) Ragdoll::Enter(*_characterData, own);
    platform::Transform* spine = _middleSpine.Value().Get();
    platform::Rigidbody* spineBody =
        spine ? spine->GetSceneObject()->GetComponent<platform::Rigidbody>() : nullptr;
    if (!spineBody || !_hittableData) return;
    // The direction runs from the hit's source to the spine and has length 1. With the spine at
    // (0, 1, 0) and the source at (0, 1, -2), the difference (0, 0, 2) becomes (0, 0, 1), so a
    // force of 5 adds 5 along z.
    const platform::Vector3 away = (spine->Position() - _hittableData->LastHitSourcePosition()).Normalized();
    spineBody->AddForce(away * _appliedForce, platform::ForceMode::VelocityChange);
}

void AgentDeadState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    auto& living = Main()->GetDataSet<varnel::RodiLivingDataSet>();
    Attribute(*Main(), _healthGK).SetCurrent(0.0f);
    living.SetIsDead(true);
    // Raised last, so listeners find the health already set and the dead flag true.
    if (varnel::MBEventSignalContainer* dead = living.GlobalDeadEvent()) dead->Raise(Main());
}

void AgentReviveState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    varnel::RodiNumericAttributeDataSet& health = Attribute(*Main(), _healthAttributeKey);
    // The flag is cleared before the health is filled, so a listener to the health change sees an
    // agent that is no longer dead.
    Main()->GetDataSet<varnel::RodiLivingDataSet>().SetIsDead(false);
    health.SetCurrent(health.CurrentMax());
    FinishIfNot();
}

void MinHealthEventSenderState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _healthData = &Attribute(*Main(), _healthKey);
    _healthData->onCurrentChanged().Add<&MinHealthEventSenderState::OnHealthChanged>(*this);
}

void MinHealthEventSenderState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _healthData->onCurrentChanged().Remove<&MinHealthEventSenderState::OnHealthChanged>(*this);
}

void MinHealthEventSenderState::OnHealthChanged(varnel::IMainBehaviour*, float, float value) {
    // The comparison is exact: with a minimum of 0, a change from 5 to 0 raises the event and one
    // from 5 to 1 does not.
    if (value == _healthData->CurrentMin())
        if (varnel::EventSignalContainer* die = _dieEvent.Get()) die->Raise();
}

}  // namespace qv
