#include "framework/states/StateComponents.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/Scopes.h"

namespace varnel {

void BranchMonoStateComponent::SwitchStateIfNotEntered(IActorState* toState) {
    if (_asked.Hold(_leaving, toState)) return;
    while (toState != _currentState.Get()) {
        if (IActorState* old = _currentState.Get()) {
            const uint32_t left = _leaves.Now();
            {
                platform::FlagScope leaving(_leaving);
                old->CheckoutExit();
            }
            // The branch was left (and maybe entered again, in that same child) while its child
            // was being left: the exit stands, and what was asked meanwhile goes with it.
            if (_leaves.Now() != left) return;
        }
        _currentState = toState;
        if (toState) toState->CheckoutEnter(Main());
        const auto asked = _asked.Take();
        if (!asked) return;
        toState = asked->Get();
    }
}

void BranchMonoStateComponent::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    _currentState = InitialState();
    if (IActorState* current = _currentState.Get()) current->CheckoutEnter(Main());
}

void BranchMonoStateComponent::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    _leaves.Left();
    IActorState* current = _currentState.Get();
    _currentState = nullptr;
    // A child that a switch is leaving right now is on its way out already.
    if (current && !_leaving) {
        platform::FlagScope leaving(_leaving);
        current->CheckoutExit();
    }
    // Switches asked while the branch is left go with it.
    _asked.Drop();
}

void UpdatedMonoStateComponent::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (_fixedUpdateEnabled && (_fixed = FixedUpdateBehaviour())) {
        _fixed->AddOnFixedUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnFixedUpdate>(*this));
    }
    if (_updateEnabled && (_update = UpdateBehaviour())) {
        _update->AddOnUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnUpdate>(*this));
    }
    if (_lateUpdateEnabled && (_late = LateUpdateBehaviour())) {
        _late->AddOnLateUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnLateUpdate>(*this));
    }
}

void UpdatedMonoStateComponent::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_fixed)
        _fixed->RemoveOnFixedUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnFixedUpdate>(*this));
    if (_update) _update->RemoveOnUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnUpdate>(*this));
    if (_late) _late->RemoveOnLateUpdate(UpdateAction::Bind<&UpdatedMonoStateComponent::OnLateUpdate>(*this));
    _fixed = nullptr;
    _update = nullptr;
    _late = nullptr;
}

}  // namespace varnel
