/*
 * Implements entry, exit and finish for states built in code, and a state that runs a nested
 * machine beside parallel states. CheckoutEnter stores the main and sets the flags before it calls
 * OnEnter, and CheckoutExit clears the running flag before OnExit, so the hooks see the new
 * status. The nested state must be initialised before it is entered; its entry then enters the
 * parallel states, starts the machine and subscribes to the main's update, in that order. Its exit
 * raises a leave count, by which an entry still under way learns that it must stop.
 */
#include "framework/states/library/VizizozStates.h"

#include <typeinfo>

#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"

namespace varnel {

const std::string& VizizozActorState::Name() const {
    // Built on the first call and kept; typeid of the dereferenced object yields the derived
    // class, so subclasses need no override.
    if (_name.empty()) _name = platform::ShortTypeName(typeid(*this));
    return _name;
}

void VizizozActorState::CheckoutEnter(IMainBehaviour* main) {
    if (_isRunning) {
        platform::Log::Error("You cannot enter a state that you have already entered.(VizizozActorState)");
        return;
    }
    _mainBehaviour = main;
    _isRunning = true;
    _isFinished = false;
    _actor = platform::InterfaceCast<IActor>(main);
    OnEnter();
}

void VizizozActorState::CheckoutExit() {
    _isRunning = false;
    OnExit();
}

void VizizozActorState::Finish() {
    if (_isFinished) return;
    // Set before the event is raised, so a listener that calls Finish again returns at the check
    // above. The next entry clears it.
    _isFinished = true;
    _onStateFinish.Raise(this);
}

void VizizozSubStateMachineState::Initialize(IScriptableObjectPool* soPool,
                                             const std::vector<ActorStateBinding>& bindings,
                                             const std::vector<IActorState*>& parallelStates) {
    if (!parallelStates.empty()) {
        _parallelStates.assign(parallelStates.begin(), parallelStates.end());
        for (IActorState* state : parallelStates) {
            if (auto* sub = dynamic_cast<IInitializedSubState*>(state)) sub->Initialize(soPool);
        }
    }
    _stateMachine.Initialize(bindings, soPool);
}

void VizizozSubStateMachineState::OnEnter() {
    // A parallel state or the machine's start may leave this state: the exit left them all.
    const uint32_t entry = _leaves.Now();
    for (size_t i = 0; i < _parallelStates.size(); ++i) {
        if (IActorState* state = _parallelStates[i].Get()) state->CheckoutEnter(Main());
        if (_leaves.Now() != entry) return;
    }
    _stateMachine.Start(Main(), InitialState.Get());
    if (_leaves.Now() != entry) return;
    // Without a main there is no update to follow.
    _updateBehaviour = platform::InterfaceCast<IUpdateBehaviour>(Main());
    if (IUpdateBehaviour* update = _updateBehaviour.Get()) {
        update->AddOnUpdate(UpdateAction::Bind<&VizizozSubStateMachineState::Evaluate>(*this));
    }
}

void VizizozSubStateMachineState::OnExit() {
    _leaves.Left();
    // Those that run: an entry left early has not entered the later ones.
    for (size_t i = 0; i < _parallelStates.size(); ++i) {
        if (IActorState* state = _parallelStates[i].Get(); state && state->IsRunning()) state->CheckoutExit();
    }
    if (IUpdateBehaviour* update = _updateBehaviour.Get()) {
        // Binds the same method and object as OnEnter did, so that this names the subscription
        // made there.
        update->RemoveOnUpdate(UpdateAction::Bind<&VizizozSubStateMachineState::Evaluate>(*this));
        _updateBehaviour = nullptr;
    }
    // Left while the machine still starts: it finishes once started.
    if (_stateMachine.IsRunning() || _stateMachine.IsStarting()) _stateMachine.Finish();
}

}  // namespace varnel
