/*
 * Chooses which ability state runs and when the next may follow, driven by blackboard variables
 * and their change events. The master maps the current mode to a child state, enters it, and
 * chooses again on a local event or when a watched child finishes. The branch state holds a busy
 * flag around its children, and the cycle runner stops the current ability once both the ability
 * and the character permit it. The continue state moves or resets the cycle index in the time
 * between abilities. Each subscription made on entry or later is paired with a removal on exit,
 * mostly guarded by a flag.
 */
#include "framework/animation/execution/AbilityMasterStates.h"

#include <string>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "framework/states/StateReferences.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"

namespace varnel {

// --- master ---

void AbilityMasterState::Initialize(IScriptableObjectPool* pool) {
    // The flag makes repeated calls harmless to the children, which are offered the pool once.
    if (_isInitialized) return;
    for (const Setup& setup : _stateSetup)
        VStateExtensions::TryInitializeIfInitializedSubState(setup.State.Get(), pool);
    _isInitialized = true;
}

void AbilityMasterState::OnFirstEnable() {
    MonoStateComponent::OnFirstEnable();
    for (const Setup& setup : _stateSetup) {
        // try_emplace leaves an existing entry untouched. A setup without a key is stored under
        // null and so serves as the child for an unset mode.
        if (!_stateDictionary.try_emplace(setup.Key.Get(), setup.State).second)
            platform::Log::Error("The mode " + (setup.Key ? setup.Key->Name() : std::string("None")) +
                                     " has a child state already on " + Name(),
                                 this);
    }
}

void AbilityMasterState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    IVariableBlackboard* board = VariableBlackboard();
    _currentMode.Get(board);
    _canContinue.Get(board);
}

MonoStateComponent* AbilityMasterState::ChildForMode() {
    const platform::Ref<GenericKey> mode = _currentMode.Value();
    auto it = _stateDictionary.find(mode.Get());
    // An entry whose state reference is empty counts as missing, just like an unknown mode.
    if (it == _stateDictionary.end() || !it->second) {
        platform::Log::Error(
            "No child state for the mode " + (mode ? mode->Name() : std::string("None")) + " on " + Name(),
            this);
        return nullptr;
    }
    return it->second.Get();
}

void AbilityMasterState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    RegisterLocalEvent(_evaluationLocalEvent.Get(),
                       EventAction::Bind<&AbilityMasterState::OnEvaluationLocalEventRaised>(*this));
    // The first child's finish is watched only if the setting asks for it; otherwise the master
    // stays with that child until the evaluation event. Children entered later are always watched.
    EnterChild(_evaluateOnCurrentFinish);
}

void AbilityMasterState::EnterChild(bool listen) {
    MonoStateComponent* child = ChildForMode();
    _currentState = child;
    if (!child) return;
    if (listen) child->onStateFinish().Add<&AbilityMasterState::OnStateFinish>(*this);
    // While this is set, OnStateFinish only records the finish, so the child is not exited from
    // within its own CheckoutEnter.
    _enteringChild = true;
    _finishedDuringEntry = false;
    child->CheckoutEnter(Main());
    _enteringChild = false;
    if (!_finishedDuringEntry) return;
    _finishedDuringEntry = false;
    ExitChild();
    if (!_canContinue.Value()) {
        FinishIfNot();
        return;
    }
    // Entering again right here could recurse without end if the child finishes at once each time.
    // The wait for an update breaks that chain, and the flag keeps it to one pending entry.
    if (_deferredEnter) return;
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&AbilityMasterState::OnDeferredEnter>(*this));
        _deferredEnter = true;
    }
}

void AbilityMasterState::ExitChild() {
    MonoStateComponent* child = _currentState.Get();
    // Cleared first, so code that runs during the exit no longer finds a current child.
    _currentState = nullptr;
    if (!child) return;
    // Removed before the exit, so a finish raised by leaving the child does not come back to
    // OnStateFinish and start another one.
    child->onStateFinish().Remove<&AbilityMasterState::OnStateFinish>(*this);
    child->CheckoutExitIfRunning();
}

void AbilityMasterState::OnEvaluationLocalEventRaised() {
    // A pending entry is dropped because a child is chosen right here, from the mode as it is now.
    CancelDeferredEnter();
    ExitChild();
    EnterChild(true);
}

void AbilityMasterState::OnStateFinish(IActorState*) {
    if (_enteringChild) {
        _finishedDuringEntry = true;
        return;
    }
    ExitChild();
    ContinueAfterFinish();
}

// The mode is looked up again in EnterChild, so a mode changed while the child ran takes effect
// here.
void AbilityMasterState::ContinueAfterFinish() {
    if (!_canContinue.Value()) {
        FinishIfNot();
        return;
    }
    EnterChild(true);
}

void AbilityMasterState::OnDeferredEnter() {
    // Unsubscribes first, which makes the update callback run once per deferral.
    CancelDeferredEnter();
    // The master may have finished or gained a child since the deferral, and then nothing is
    // entered.
    if (IsRunning() && !_currentState) EnterChild(true);
}

void AbilityMasterState::CancelDeferredEnter() {
    if (!_deferredEnter) return;
    _deferredEnter = false;
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(UpdateAction::Bind<&AbilityMasterState::OnDeferredEnter>(*this));
}

void AbilityMasterState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    UnregisterLocalEvent(_evaluationLocalEvent.Get(),
                         EventAction::Bind<&AbilityMasterState::OnEvaluationLocalEventRaised>(*this));
    // Without this a deferred entry would stay subscribed to updates after the master was left.
    CancelDeferredEnter();
    ExitChild();
}

// --- branch ---

void AbilityBranchStates::OnActorEnter() {
    _isBusyExecutingAbility.Get(VariableBlackboard());
    // Set before the base enters, so whatever the branch starts already sees the character as
    // busy. The exit mirrors this and clears the flag only after the base has left.
    _isBusyExecutingAbility.SetValue(true);
    BranchStates::OnActorEnter();
}

void AbilityBranchStates::OnActorExit() {
    BranchStates::OnActorExit();
    _isBusyExecutingAbility.SetValue(false);
}

// --- cycle ---

void AbilityCycleExecutionState::StopListening() {
    if (_registeredToTransition && _allowTransitionToAbility)
        _allowTransitionToAbility->onVariableValueChanged()
            .Remove<&AbilityCycleExecutionState::OnAllowTransitionAbility>(*this);
    _registeredToTransition = false;
    if (_registeredForContinue)
        if (IVariable<bool>* canContinue = _canContinueIteration.Variable())
            canContinue->onVariableValueChanged().Remove<&AbilityCycleExecutionState::OnContinueChanged>(
                *this);
    _registeredForContinue = false;
}

void AbilityCycleExecutionState::OnAfterCurrentChanged() {
    // Runs before the pointer is replaced, since the old subscription can only be removed through
    // the previous ability's variable.
    StopListening();
    _allowTransitionToAbility = nullptr;
    auto* owner = dynamic_cast<IVariableBlackboardOwner*>(ExecutedMain());
    // An executed main without a blackboard, or a missing key, leaves the pointer null, and TryCut
    // then never stops that ability.
    if (!owner || !_allowTransitionToAbilityCVK) return;
    _allowTransitionToAbility = _allowTransitionToAbilityCVK->Get(owner->VariableBlackboard());
    _allowTransitionToAbility->onVariableValueChanged()
        .Add<&AbilityCycleExecutionState::OnAllowTransitionAbility>(*this);
    _registeredToTransition = true;
}

bool AbilityCycleExecutionState::TryCut() {
    MainBehaviour* current = ExecutedMain();
    if (!current || !_allowTransitionToAbility || !_allowTransitionToAbility->Value() ||
        !_canContinueIteration.Value())
        return false;
    current->StopIfNot();
    return true;
}

void AbilityCycleExecutionState::OnAllowTransitionAbility(const bool&) {
    // If the ability allows the cut but the character may not continue yet, the continue variable
    // is watched as well. That subscription lasts until the current ability changes or the state
    // exits.
    if (TryCut() || _registeredForContinue) return;
    if (IVariable<bool>* canContinue = _canContinueIteration.Variable()) {
        canContinue->onVariableValueChanged().Add<&AbilityCycleExecutionState::OnContinueChanged>(*this);
        _registeredForContinue = true;
    }
}

// The new value is not needed, as TryCut reads both conditions again.
void AbilityCycleExecutionState::OnContinueChanged(const bool&) { TryCut(); }

void AbilityCycleExecutionState::OnActorExit() {
    IterationMainBehaviourExecutionState::OnActorExit();
    // Comes after the base exit, so a subscription made by a change of the current ability during
    // that exit is removed too.
    StopListening();
    _allowTransitionToAbility = nullptr;
}

// --- continue ---

void AbilityCycleContinueState::OnGetVariablesFromActor() {
    IVariableBlackboard* board = VariableBlackboard();
    _cycleIndex.Get(board);
    _duration.Get(board);
    _elapsed.Get(board);
    _desireUseAbility.Get(board);
    _isUsingAbility.Get(board);
    _executedPrefabs.Get(board);
}

// The countdown starts only on a change of the in-use variable to false, not when it is already
// false on entry.
void AbilityCycleContinueState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (IVariable<bool>* inUse = _isUsingAbility.Variable())
        inUse->onVariableValueChanged().Add<&AbilityCycleContinueState::OnIsUsingAbilityChanged>(*this);
    if (IVariable<bool>* desire = _desireUseAbility.Variable())
        desire->onVariableValueChanged().Add<&AbilityCycleContinueState::OnDesireUseAbilityChanged>(*this);
}

void AbilityCycleContinueState::OnIsUsingAbilityChanged(const bool& value) {
    // A running ability halts the countdown; its end starts it and arms one advance of the index.
    if (value) {
        Unsubscribe();
        return;
    }
    if (_isRegistered) return;
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&AbilityCycleContinueState::CountdownForCycleReset>(*this));
        _isRegistered = true;
    }
    _canTriggerCycleContinue = true;
}

void AbilityCycleContinueState::OnDesireUseAbilityChanged(const bool& value) {
    // Only the first press after an ability ends counts, because the flag is cleared below.
    if (!value || !_canTriggerCycleContinue) return;
    const IListGameObjectCVK::TList prefabs = _executedPrefabs.Value();
    const int count = prefabs ? prefabs->Count() : 0;
    const int next = _cycleIndex.Value() + 1;
    // With 3 prefabs, index 1 becomes 2, and index 2 gives 3 % 3 = 0. The count check also avoids
    // a modulo by zero.
    _cycleIndex.SetValue(count > 0 ? next % count : next);
    _canTriggerCycleContinue = false;
}

// With a duration of 0.5 and frames of 0.2, elapsed reads 0.2, 0.4, then 0.6, and the third frame
// resets the index. Elapsed goes on from the value on the board, since the end of an ability does
// not reset it.
void AbilityCycleContinueState::CountdownForCycleReset() {
    _elapsed.SetValue(_elapsed.Value() + platform::Time::DeltaTime());
    if (_elapsed.Value() < _duration.Value()) return;
    _canTriggerCycleContinue = false;
    _cycleIndex.SetValue(0);
    _elapsed.SetValue(0.0f);
}

void AbilityCycleContinueState::Unsubscribe() {
    if (!_isRegistered) return;
    // Cleared even without an update behaviour, so the next end of an ability can register again.
    _isRegistered = false;
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->RemoveOnUpdate(
            UpdateAction::Bind<&AbilityCycleContinueState::CountdownForCycleReset>(*this));
}

void AbilityCycleContinueState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (IVariable<bool>* inUse = _isUsingAbility.Variable())
        inUse->onVariableValueChanged().Remove<&AbilityCycleContinueState::OnIsUsingAbilityChanged>(*this);
    if (IVariable<bool>* desire = _desireUseAbility.Variable())
        desire->onVariableValueChanged().Remove<&AbilityCycleContinueState::OnDesireUseAbilityChanged>(*this);
    // The next entry thus begins the cycle at its first ability.
    _cycleIndex.SetValue(0);
    Unsubscribe();
}

}  // namespace varnel
