#include "framework/states/library/VizizozStates.h"

#include <typeinfo>

#include "platform/core/Log.h"
#include "platform/core/Type.h"

namespace varnel {

const std::string& VizizozActorState::Name() const {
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
    _actor = dynamic_cast<IActor*>(main);
    OnEnter();
}

void VizizozActorState::CheckoutExit() {
    _isRunning = false;
    OnExit();
}

void VizizozActorState::Finish() {
    if (_isFinished) return;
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
    for (const auto& parallel : _parallelStates) {
        if (IActorState* state = parallel.Get()) state->CheckoutEnter(Main());
    }
    _stateMachine.Start(Main(), InitialState.Get());
    // Without a main there is no update to follow.
    _updateBehaviour = dynamic_cast<IUpdateBehaviour*>(Main());
    if (IUpdateBehaviour* update = _updateBehaviour.Get()) {
        update->AddOnUpdate(UpdateAction::Bind<&VizizozSubStateMachineState::Evaluate>(*this));
    }
}

void VizizozSubStateMachineState::OnExit() {
    for (const auto& parallel : _parallelStates) {
        if (IActorState* state = parallel.Get()) state->CheckoutExit();
    }
    if (IUpdateBehaviour* update = _updateBehaviour.Get()) {
        update->RemoveOnUpdate(UpdateAction::Bind<&VizizozSubStateMachineState::Evaluate>(*this));
        _updateBehaviour = nullptr;
    }
    if (_stateMachine.IsRunning()) _stateMachine.Finish();
}

}  // namespace varnel
