/*
 * Two states take a character into death and back by writing shared blackboard variables and
 * switching its colliders. Both bind their fields to the actor's blackboard first, because the
 * entry code reads and writes through those fields. The dying entry switches body parts and the
 * controller collider off, then leaves it to an animation event window to finish the state. The
 * reviving entry switches the same parts on and is done before it returns. A busy flag shows other
 * readers of the blackboard that either one is under way.
 */
#include "framework/character/templates/LivingStates.h"

#include "framework/character/CharacterBodyPart.h"
#include "framework/foundation/engine/AnimationEventWindow.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

namespace {

template <class TList>
void SwitchBodyParts(TList& field, bool enable) {
    // A missing list means nothing to switch, and null entries are skipped, so a partly filled
    // list still switches the rest.
    auto parts = field.Value();
    if (!parts) return;
    for (const platform::Ref<CharacterBodyPart>& part : *parts) {
        if (CharacterBodyPart* body = part.Get()) enable ? body->EnableColliders() : body->DisableColliders();
    }
}

template <class TField>
void SwitchCollider(TField& field, bool enable) {
    if (platform::Collider* collider = field.Value().Get()) collider->SetEnabled(enable);
}

}  // namespace

void AnimatedDyingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _rigidbody.Get(blackboard);
    _isBusyDying.Get(blackboard);
    _layerPlayerState.Get(blackboard);
    _playData.Get(blackboard);
    _characterBodyParts.Get(blackboard);
    _controllerCollider.Get(blackboard);
}

void AnimatedDyingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isBusyDying.SetValue(true);
    if (platform::Rigidbody* body = _rigidbody.Value().Get()) body->SetIsKinematic(true);
    std::shared_ptr<ClipdeckPlayData> playData = _playData.Value();
    if (ClipdeckLayerPlayerState* player = _layerPlayerState.Value().Get(); player && playData)
        player->Play(*playData, false, false);
    SwitchBodyParts(_characterBodyParts, false);
    SwitchCollider(_controllerCollider, false);
    // Without play data or an event key no window can call OnDeathFinished, and this state then
    // clears busy-dying only on exit.
    if (playData && _deathFinishedEventKey) {
        // Keeps the very play data that received the handlers, since the variable may hold a
        // different one by the time of exit.
        _registeredPlayData = playData;
        playData->RegisterToAllEventWindows(
            _deathFinishedEventKey.Get(),
            EventWindowCallback::Bind<&AnimatedDyingType1::OnDeathStarted>(*this),
            EventWindowCallback::Bind<&AnimatedDyingType1::OnDeathFinished>(*this));
    }
}

void AnimatedDyingType1::OnDeathFinished(AnimationEventWindow&) {
    _isBusyDying.SetValue(false);
    FinishIfNot();
}

void AnimatedDyingType1::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // Moving the pointer out empties the member, so a second exit unregisters nothing. The key and
    // both bound callbacks repeat those given at registration.
    if (std::shared_ptr<ClipdeckPlayData> playData = std::move(_registeredPlayData)) {
        playData->UnregisterFromAllEventWindows(
            _deathFinishedEventKey.Get(),
            EventWindowCallback::Bind<&AnimatedDyingType1::OnDeathStarted>(*this),
            EventWindowCallback::Bind<&AnimatedDyingType1::OnDeathFinished>(*this));
    }
    // Covers an exit before the window ended; after a normal finish the flag is already false.
    _isBusyDying.SetValue(false);
}

void InstantRevivingType1::OnGetVariablesFromActor() {
    MonoStateComponent::OnGetVariablesFromActor();
    IVariableBlackboard* blackboard = VariableBlackboard();
    _shouldDie.Get(blackboard);
    _isBusyReviving.Get(blackboard);
    _controllerCollider.Get(blackboard);
    _characterRenderers.Get(blackboard);
    _characterBodyParts.Get(blackboard);
}

void InstantRevivingType1::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _isBusyReviving.SetValue(true);
    // Busy is raised before the death request is dropped, so there is no moment between the two
    // writes when both flags are false.
    _shouldDie.SetValue(false);
    if (auto renderers = _characterRenderers.Value()) {
        for (const platform::Ref<platform::Renderer>& renderer : *renderers) {
            if (platform::Renderer* shown = renderer.Get()) shown->SetEnabled(true);
        }
    }
    SwitchBodyParts(_characterBodyParts, true);
    SwitchCollider(_controllerCollider, true);
    // Cleared last, so code that runs during the switching above still sees the character as
    // reviving.
    _isBusyReviving.SetValue(false);
}

}  // namespace varnel
