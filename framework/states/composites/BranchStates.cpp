/*
 * Drives states from a bool variable, either choosing one of two branches or switching a whole
 * list on and off. BranchStates stores the variable, enters the matching branch, and on a change
 * exits it and enters the other, finishing when the followed branch finishes. Entries and exits
 * can change the variable or leave the state in mid-switch, so the code compares a leave count and
 * the current branch after such calls. The list variant keeps no record of what it entered and
 * goes by the variable's value.
 */
#include "framework/states/composites/BranchStates.h"

#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/StateInstances.h"
#include "platform/core/Scopes.h"

namespace varnel {

void BranchStates::Initialize(IScriptableObjectPool* pool) {
    // Kept because Take draws instances from this pool and ExitCurrent returns them to it.
    _scriptableObjectPool = pool;
    VStateExtensions::TryInitializeIfInitializedSubState(_trueState.State(), pool);
    VStateExtensions::TryInitializeIfInitializedSubState(_falseState.State(), pool);
    _isInitialized = true;
}

void BranchStates::OnGetVariablesFromAny() {
    if (!booleanCVK) return;
    // The global setting wins: with _isGlobal and _fromRelation both set, only the global key is
    // looked at, and without a key the variable stays as it was.
    if (_isGlobal) {
        if (_globalKey) boolean.Set(booleanCVK->GetGlobal(*_globalKey));
        return;
    }
    // Asking for the relation without a definition falls back to this state's own blackboard.
    IVariableBlackboard* board = _fromRelation && _relationStackDefinition
                                     ? &_relationStackDefinition->GetBlackboard()
                                     : VariableBlackboard();
    if (board) boolean.Set(booleanCVK->Get(*board));
}

// What this returns must go back through GiveBackInstance, whether it was entered and later left
// by ExitCurrent or turned down by Evaluate.
IActorState* BranchStates::Take(bool value) {
    IActorState* state = value ? _trueState.State() : _falseState.State();
    return VStateExtensions::TakeInstance(state, _scriptableObjectPool.Get());
}

void BranchStates::Listen(IActorState& state) {
    state.onStateFinish().Add(
        IActorState::StateEvent::DelegateType::Bind<&BranchStates::OnStateFinish>(*this));
}

void BranchStates::OnAnyEnter() {
    IVariable<bool>* variable = boolean.Get();
    // Added before the branch is entered, so a change made by that entry is heard and switches at
    // once through Evaluate.
    if (!_commitOnEnter && variable)
        variable->onVariableValueChanged().Add<&BranchStates::OnValueChanged>(*this);
    // A missing variable counts as false and so picks _falseState.
    IActorState* chosen = Take(variable && variable->Value());
    // Stored before the entry, so that a switch or exit raised from inside it finds this branch
    // and can leave it.
    _currentState = chosen;
    if (!chosen) return;
    const uint32_t left = _leaves.Now();
    chosen->CheckoutEnter(Main());
    Follow(*chosen, left);
}

void BranchStates::Follow(IActorState& state, uint32_t left) {
    // Its entry switched the branch again, or left this state: that change stands.
    if (_leaves.Now() != left || _currentState.Get() != &state) return;
    // A branch that finished during its own entry did so before Listen was called, so its flag is
    // read here instead of waiting for an event.
    if (state.IsFinished()) {
        FinishIfNot();
    } else {
        Listen(state);
    }
}

void BranchStates::Evaluate(bool newValue) {
    // Asked while a branch is being left: taken once the switch under way is done, the last one
    // standing.
    if (_asked.Hold(_leaving, newValue)) return;
    while (true) {
        IActorState* next = Take(newValue);
        if (!next) return;
        const uint32_t left = _leaves.Now();
        {
            // The flag covers only the exit. A change raised by the next branch's entry is
            // therefore not held but runs as a nested Evaluate, and Follow then sees another
            // current branch and stands back.
            platform::FlagScope leaving(_leaving);
            ExitCurrent();
        }
        // This state was left (and maybe entered again) while its branch was: the exit stands,
        // and what was asked meanwhile goes with it.
        if (_leaves.Now() != left) {
            // The instance was taken but not entered, so it is given back without an exit.
            VStateExtensions::GiveBackInstance(next, _scriptableObjectPool.Get());
            return;
        }
        _currentState = next;
        // A state that is already running is not entered twice, though its finish is still
        // followed.
        if (!next->IsRunning()) next->CheckoutEnter(Main());
        Follow(*next, left);
        // Suppose a change to false leaves the true branch, whose exit sets the variable back to
        // true. That true is held, the false branch is entered, and the loop then runs once more
        // to return to the true branch.
        const auto asked = _asked.Take();
        if (!asked) return;
        newValue = *asked;
    }
}

void BranchStates::ExitCurrent() {
    IActorState* current = _currentState.Get();
    if (!current) return;
    // Recorded first: a request from its exit finds no branch running.
    _currentState = nullptr;
    current->CheckoutExit();
    current->onStateFinish().Remove<&BranchStates::OnStateFinish>(*this);
    // Given back last, once it has exited and this listener is off, so the pool does not receive
    // an instance still bound to this state.
    VStateExtensions::GiveBackInstance(current, _scriptableObjectPool.Get());
}

void BranchStates::OnStateFinish(IActorState* state) {
    // The finished branch stays in _currentState; a later switch or OnAnyExit exits it and gives
    // it back.
    if (state) state->onStateFinish().Remove<&BranchStates::OnStateFinish>(*this);
    FinishIfNot();
}

void BranchStates::OnAnyExit() {
    // Counted first, so an OnAnyEnter or Evaluate still on the stack can tell that the state was
    // left, even if it has been entered again since.
    _leaves.Left();
    // Changes asked while a branch was being left go with this state.
    _asked.Drop();
    // The listener goes before ExitCurrent, so a change made by the branch's exit does not start a
    // new switch.
    if (!_commitOnEnter && boolean.Get()) {
        boolean.Get()->onVariableValueChanged().Remove<&BranchStates::OnValueChanged>(*this);
    }
    ExitCurrent();
}

void BranchStates::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning() && _currentState) _currentState->UpdateDataRecursively(main);
}

void BooleanStateActivatorState::Initialize(IScriptableObjectPool* pool) {
    for (const auto& state : _monoStateComponents.GetComponents()) {
        // An empty list entry is passed over, since the cast inside the helper gives null for it.
        VStateExtensions::TryInitializeIfInitializedSubState(state.Get(), pool);
    }
    _isInitialized = true;
}

void BooleanStateActivatorState::EnterAll() {
    for (const auto& state : _monoStateComponents.GetComponents()) {
        if (state) state->CheckoutEnter(Main());
    }
}

void BooleanStateActivatorState::ExitAll() {
    for (const auto& state : _monoStateComponents.GetComponents()) {
        if (state) state->CheckoutExit();
    }
}

void BooleanStateActivatorState::OnActorEnter() {
    // Resolves the variable against the blackboard before Value() is read below.
    IVariable<bool>* variable = _boolean.Get(VariableBlackboard());
    if (_boolean.Value()) EnterAll();
    if (variable)
        variable->onVariableValueChanged().Add<&BooleanStateActivatorState::OnVariableChanged>(*this);
}

void BooleanStateActivatorState::OnVariableChanged(const bool&) {
    if (_boolean.Value()) {
        EnterAll();
    } else {
        ExitAll();
    }
}

void BooleanStateActivatorState::OnActorExit() {
    if (_boolean.Value()) ExitAll();
    // The listener is removed whatever the value is, so later changes no longer drive the list
    // once this state has been left.
    if (IVariable<bool>* variable = _boolean.Variable()) {
        variable->onVariableValueChanged().Remove<&BooleanStateActivatorState::OnVariableChanged>(*this);
    }
}

}  // namespace varnel
