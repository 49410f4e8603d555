/*
 * States that run an agent's movement with an optional additive ability, report whether the agent
 * is grounded, and play clips on animation layers. Entry is where a state fetches the data it
 * needs through Main() or its blackboard and subscribes to updates; exit takes the subscription
 * back. The update handlers use what entry fetched, so they rely on entry having run first.
 * Groundedness leaves these states through AgentConditionData, which both ground states write.
 */
#include "game/possession/body/BodyStates.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/states/StateReferences.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Physics.h"

namespace qv {

namespace detail {

void GroundedBranchState::RemapRefs(const platform::RefMap& map) {
    InitializedMonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_movement);
    map.RemapInPlace(_additiveAbility);
}

void GroundedBranchState::OnInitialize(varnel::IScriptableObjectPool* pool) {
    varnel::VStateExtensions::TryInitializeIfInitializedSubState(_movement.Get(), pool);
    varnel::VStateExtensions::TryInitializeIfInitializedSubState(_additiveAbility.Get(), pool);
}

void GroundedBranchState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    // The enemy data is fetched before the subscription below, because OnUpdate reads the stored
    // value and does not look it up again.
    _enemyData.Get(VariableBlackboard());
    if (varnel::MonoStateComponent* movement = _movement.Get()) movement->CheckoutEnter(Main());
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->AddOnUpdate(varnel::UpdateAction::Bind<&GroundedBranchState::OnUpdate>(*this));
}

void GroundedBranchState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    if (varnel::MonoStateComponent* movement = _movement.Get()) movement->CheckoutExit();
    if (varnel::IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(varnel::UpdateAction::Bind<&GroundedBranchState::OnUpdate>(*this));
}

void GroundedBranchState::OnUpdate() {
    EnemyData* data = _enemyData.Value().Get();
    varnel::MonoStateComponent* additive = _additiveAbility.Get();
    if (!data || !additive) return;
    // The flag is compared with what is running, not watched for changes, so updates with an
    // unchanged flag do nothing. An ability that stops by itself while the flag is still set is
    // entered again on the next update.
    if (data->UseAdditiveAbility() && !additive->IsRunning()) {
        additive->CheckoutEnter(Main());
    } else if (!data->UseAdditiveAbility() && additive->IsRunning()) {
        additive->CheckoutExit();
    }
}

}  // namespace detail

void AgentGroundDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    Main()->GetDataSet<AgentConditionData>().SetIsGrounded(true);
}

void QVGroundCheckState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _movementData = &Main()->GetDataSet<varnel::RodiMovementDataSet>();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    varnel::StaticUpdater::onUpdate.Add<&QVGroundCheckState::OnUpdate>(*this);
}

void QVGroundCheckState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    Unsubscribe();
}

void QVGroundCheckState::Unsubscribe() {
    varnel::StaticUpdater::onUpdate.Remove<&QVGroundCheckState::OnUpdate>(*this);
}

void QVGroundCheckState::OnUpdate() {
    platform::Transform* move = _movementData->MoveTransform();
    if (!move) {
        // Without a move transform there is no ray origin, so the check drops its subscription and
        // the grounded condition keeps its last value. Only a new entry subscribes again.
        Unsubscribe();
        return;
    }
    platform::RaycastHit hit;
    _agentConditionData->SetIsGrounded(platform::Physics::Raycast(move->Position(), platform::Vector3::down,
                                                                  hit, _maxDistance, GroundLayer.Value()));
}

void AgentUpperBodyAnimationState::OnInitialize(varnel::IScriptableObjectPool*) {
    // With no setup the play data stays null; entry then still masks and weights the layer but
    // plays nothing.
    if (varnel::ClipdeckPlayDataSetup* setup = _overrideSetup.Get())
        _overridePlayData = setup->CreatePlayDataInstance();
}

void AgentUpperBodyAnimationState::OnBBMainEnter() {
    InitializedMonoStateComponent::OnBBMainEnter();
    _characterData = &Main()->GetDataSet<CharacterDataSet>();
    platform::AnimationDeck* deck = _characterData->Clipdeck();
    if (!deck) return;
    platform::AnimationLayer& layer = deck->Layer(kUpperBodyLayer);
    layer.SetMask(_upperBodyMask.Get());
    layer.SetWeight(1.0f);
    if (_overridePlayData) _overridePlayData->PlayOnClipdeck(kUpperBodyLayer, *deck, true, _isSwap, 0.0f);
    // The first entry plays with false, the second with true, the third with false again. An entry
    // that finds no deck returns earlier and does not use up a turn.
    _isSwap = !_isSwap;
}

void AgentUpperBodyAnimationState::OnBBMainExit() {
    InitializedMonoStateComponent::OnBBMainExit();
    // The deck is asked for again instead of being kept from entry, so one that has gone in the
    // meantime is skipped.
    if (platform::AnimationDeck* deck = _characterData->Clipdeck())
        deck->Layer(kUpperBodyLayer).SetWeight(0.0f);
}

void ClipdeckPlayClipState::RemapRefs(const platform::RefMap& map) {
    MonoStateComponent::RemapRefs(map);
    map.RemapInPlace(_clipdeck);
}

void ClipdeckPlayClipState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    if (platform::AnimationDeck* deck = _clipdeck.Get())
        _abilityAnimPlay.PlayOnClipdeck(0, *deck, false, false, 0.0f);
}

}  // namespace qv
