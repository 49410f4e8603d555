/*
 * Runs a character's combo from variables on its blackboard, in two states that share nothing but
 * what their keys point to. The runner takes the prefab at the current index from a pool, parents
 * the instance to the character, subscribes to the instance's own variables and events, and then
 * begins it. Those callbacks open the input window, and either advance to the next index or wait
 * for a request. The starter decides from a trigger and a timer whether an attack may begin and at
 * which index. Both cache variable pointers on entry, so their handlers rely on entry having run.
 */
#include "framework/animation/execution/AbilityExecutionStates.h"

#include <string>

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

// Resolves a key to its variable on the board and throws with the state's name when either is
// missing, so a setup mistake shows on entry and not later as a null pointer in a callback.
template <class K>
auto* Bound(const platform::Ref<K>& key, IVariableBlackboard* board, const std::string& name) {
    if (!key) throw platform::NullReferenceError("A key is missing on " + name);
    if (!board) throw platform::NullReferenceError("No blackboard for " + name);
    return key->Get(*board);
}

}  // namespace

void AbilityExecutionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _isExecutingAbility = Bound(_isExecutingAbilityCVK, board, Name());
    _pool = Bound(_poolCVK, board, Name());
    _currentAbilityIndex = Bound(_currentAbilityIndexCVK, board, Name());
    _canReceiveNextAbilityInput = Bound(_canReceiveNextAbilityInputCVK, board, Name());
    _abilityPrefabs = Bound(_abilityPrefabsCVK, board, Name());
    _doNextAbilityTrigger = Bound(_doNextAbilityTriggerCVK, board, Name());
    ExecuteCurrentAbility();
}

void AbilityExecutionState::ExecuteCurrentAbility() {
    // Consumes the request that led here; left true, it would make the new ability advance as soon
    // as its transition window opens.
    _doNextAbilityTrigger->SetValue(false);
    const IListGameObjectCVK::TList& prefabs = _abilityPrefabs->Value();
    const int index = _currentAbilityIndex->Value();
    // With 3 prefabs the indices 0 to 2 pass, while -1 and 3 are logged. When Advance led here, no
    // ability is tracked after this return.
    if (!prefabs || index < 0 || index >= prefabs->Count()) {
        platform::Log::Error("No ability at index " + std::to_string(index) + " of the combo of " + Name(),
                             this);
        return;
    }
    _currentAbilityPrefab = (*prefabs)[index];
    IGameObjectPoolKeeper* pool = _pool->Value().Get();
    if (!pool) throw platform::NullReferenceError("No pool keeper for " + Name());
    platform::SceneObject* instance = pool->Retrieve(_currentAbilityPrefab.Get());
    if (!instance) throw platform::NullReferenceError("No ability instance for " + Name());
    if (IActor* character = this->Actor())
        instance->GetTransform().SetParent(character->GetTransform(), true);
    auto* actor = instance->GetComponent<varnel::Actor>();
    if (!actor) throw platform::NullReferenceError("An ability without an actor on " + instance->Name());
    _currentAbilityInstanceActor = actor;
    actor->InitializeIfNot();
    IVariableBlackboard& abilityBoard = actor->VariableBlackboard();
    // The cast gives null when the character is not a varnel::Actor, and the ability then sees no
    // executing actor.
    _executingActorCVK->Get(abilityBoard)->SetValue(dynamic_cast<varnel::Actor*>(this->Actor()));
    _currentAbilityIsFinished = _isAbilityFinishedCVK->Get(abilityBoard);
    _currentAbilityIsFinished->onVariableValueChanged()
        .Add<&AbilityExecutionState::OnCurrentAbilityIsFinishedChanged>(*this);
    // The shared pointer keeps this very event alive, so the listener is later removed from the
    // object it was added to, even if the ability's variable has come to hold another event.
    _onCanQueueNextAbility = _onCanQueueNextAbilityCVK->Get(abilityBoard)->Value();
    if (_onCanQueueNextAbility)
        _onCanQueueNextAbility->AddListener(
            ActorEvent::DelegateType::Bind<&AbilityExecutionState::OnCanQueueNextAbility>(*this));
    _onCanTransitionNextAbility = _onCanTransitionNextAbilityCVK->Get(abilityBoard)->Value();
    if (_onCanTransitionNextAbility)
        _onCanTransitionNextAbility->AddListener(
            ActorEvent::DelegateType::Bind<&AbilityExecutionState::OnCanTransitionNextAbility>(*this));
    // Input is closed before Begin, so a queue window that opens during Begin is not overwritten.
    // The subscriptions above come first for the same reason: nothing raised while beginning is
    // missed.
    _canReceiveNextAbilityInput->SetValue(false);
    _onStartNewAbility.Raise(instance);
    actor->Begin();
}

void AbilityExecutionState::OnCanQueueNextAbility(varnel::Actor*) {
    _canReceiveNextAbilityInput->SetValue(true);
}

// A request already queued advances at once. Otherwise the trigger is watched, and the flag keeps
// a repeated event from subscribing twice.
void AbilityExecutionState::OnCanTransitionNextAbility(varnel::Actor*) {
    _onCanTransitionNextMoveRaised.Raise();
    if (_doNextAbilityTrigger->Value()) {
        Advance();
        return;
    }
    if (_registeredNextAbilityTrigger) return;
    _doNextAbilityTrigger->onVariableValueChanged().Add<&AbilityExecutionState::OnDoNextAbilityTriggerChange>(
        *this);
    _registeredNextAbilityTrigger = true;
}

void AbilityExecutionState::OnDoNextAbilityTriggerChange(const bool& value) {
    // ExecuteCurrentAbility also writes false to this trigger, which must not count as a request.
    if (!value) return;
    // Unsubscribing before Advance lets the next ability's transition window subscribe afresh.
    if (_registeredNextAbilityTrigger) {
        _doNextAbilityTrigger->onVariableValueChanged()
            .Remove<&AbilityExecutionState::OnDoNextAbilityTriggerChange>(*this);
        _registeredNextAbilityTrigger = false;
        platform::Log::Message("Unregister NextAttackTrigger");
    }
    if (!_currentAbilityInstanceActor) return;
    Advance();
}

// The old ability is ended before the index moves. With 3 prefabs, index 0 goes to 1, and index 2
// gives 3, which wraps to 0.
void AbilityExecutionState::Advance() {
    PrematureFinishCurrentAbility();
    const IListGameObjectCVK::TList& prefabs = _abilityPrefabs->Value();
    int index = _currentAbilityIndex->Value() + 1;
    if (!prefabs || index >= prefabs->Count()) index = 0;
    _currentAbilityIndex->SetValue(index);
    ExecuteCurrentAbility();
}

void AbilityExecutionState::PrematureFinishCurrentAbility() {
    varnel::Actor* actor = _currentAbilityInstanceActor.Get();
    if (!actor) return;
    // Raised while the actor is still tracked, so listeners can still read it from
    // CurrentAbilityInstanceActor.
    _onFinishAbility.Raise(actor->GetSceneObject());
    // Must precede Stop: if stopping sets the finished variable, OnCurrentAbilityIsFinishedChanged
    // would otherwise clear _isExecutingAbility in the middle of a combo.
    StopTrackingCurrentAbility();
    actor->Stop();
    _currentAbilityInstanceActor = nullptr;
}

// Clears the pointers after unsubscribing, so a second call does nothing.
void AbilityExecutionState::StopTrackingCurrentAbility() {
    if (_currentAbilityIsFinished)
        _currentAbilityIsFinished->onVariableValueChanged()
            .Remove<&AbilityExecutionState::OnCurrentAbilityIsFinishedChanged>(*this);
    if (_onCanQueueNextAbility)
        _onCanQueueNextAbility->RemoveListener(
            ActorEvent::DelegateType::Bind<&AbilityExecutionState::OnCanQueueNextAbility>(*this));
    if (_onCanTransitionNextAbility)
        _onCanTransitionNextAbility->RemoveListener(
            ActorEvent::DelegateType::Bind<&AbilityExecutionState::OnCanTransitionNextAbility>(*this));
    _currentAbilityIsFinished = nullptr;
    _onCanQueueNextAbility = nullptr;
    _onCanTransitionNextAbility = nullptr;
}

// The natural end of an ability, with no onFinishAbility and no advance. Clearing the tracked
// actor makes later requests do nothing.
void AbilityExecutionState::OnCurrentAbilityIsFinishedChanged(const bool& value) {
    if (!value) return;
    StopTrackingCurrentAbility();
    _isExecutingAbility->SetValue(false);
    _currentAbilityInstanceActor = nullptr;
}

void AbilityExecutionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The trigger lives on the character's board, so a subscription left here would let a request
    // start an ability after the state was left.
    if (_registeredNextAbilityTrigger) {
        _doNextAbilityTrigger->onVariableValueChanged()
            .Remove<&AbilityExecutionState::OnDoNextAbilityTriggerChange>(*this);
        _registeredNextAbilityTrigger = false;
    }
    if (_canReceiveNextAbilityInput) _canReceiveNextAbilityInput->SetValue(true);
    if (_currentAbilityInstanceActor) PrematureFinishCurrentAbility();
}

void AbilityExecutionStarterState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _nextAttackTrigger = Bound(_nextAttackTriggerCVK, board, Name());
    _ableToAttack = Bound(_ableToAttackCVK, board, Name());
    _moves = Bound(_movesCVK, board, Name());
    _currentMoveIndex = Bound(_currentMoveIndexCVK, board, Name());
    _extraComboAdvanceTimer.Reset();
    _nextAttackTrigger->onVariableValueChanged().Add<&AbilityExecutionStarterState::OnTriggerChanged>(*this);
    // A trigger already set on entry raises no change, so it is handled here; the move index stays
    // as it is.
    if (_nextAttackTrigger->Value()) _ableToAttack->SetValue(true);
    StaticUpdater::onUpdate.Add<&AbilityExecutionStarterState::OnUpdate>(*this);
}

void AbilityExecutionStarterState::OnTriggerChanged(const bool& value) {
    if (!value) return;
    // While the timer started on entry still runs, the trigger moves the combo on: with 3 moves,
    // index 1 becomes 2 and index 2 wraps to 0. Once it has finished, the current index is used
    // again.
    if (!_extraComboAdvanceTimer.IsFinished()) {
        const IListGameObjectCVK::TList& moves = _moves->Value();
        int index = _currentMoveIndex->Value() + 1;
        if (!moves || index >= moves->Count()) index = 0;
        _currentMoveIndex->SetValue(index);
    }
    // Set after the index, so whatever reacts to this variable already reads the new move.
    _ableToAttack->SetValue(true);
}

void AbilityExecutionStarterState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // onUpdate is static and shared, so the subscription would otherwise go on ticking this
    // state's timer after exit.
    StaticUpdater::onUpdate.Remove<&AbilityExecutionStarterState::OnUpdate>(*this);
    if (_nextAttackTrigger)
        _nextAttackTrigger->onVariableValueChanged().Remove<&AbilityExecutionStarterState::OnTriggerChanged>(
            *this);
}

}  // namespace varnel
