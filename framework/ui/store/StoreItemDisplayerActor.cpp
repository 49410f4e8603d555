/*
 * Drives one store tile by running two state machines over boolean flags kept in the tile's
 * blackboard. InitializeAction turns the flag keys into variable pointers, builds both machines
 * once and starts the root one; Begin and Stop then raise and lower the activated flag. Update
 * evaluates the root machine, which reads that flag to pass between the disabled state and the
 * item machine. Hover takes another path: a subscription made in Begin calls ApplyHover as soon as
 * the flag changes, without waiting for Update.
 */
#include "framework/ui/store/StoreItemDisplayerActor.h"

#include "framework/mains/RootMachineSlots.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

using RootMachineSlots::FinishBinding;

void StoreItemDisplayerActor::Invoke(ActionKey<>& key) {
    InvokeLifecycleKey(&key, _initializeKey.Get(), _beginKey.Get(), _stopKey.Get(), "Beginning by key");
}

// Null when the key is unset; Flag then reads false and SetFlag does nothing, so a tile may leave
// out flags it has no use for.
IVariable<bool>* StoreItemDisplayerActor::Resolve(const platform::Ref<boolCVK>& key) {
    return key ? key->Get(VariableBlackboard()) : nullptr;
}

// Binds both callbacks to this very tile and keeps the two states as raw pointers, so the tile
// must outlive the machines that hold the result. OnTransition is bound as a virtual method, which
// lets a subclass's override receive the call.
CallbackTransitionInfo StoreItemDisplayerActor::Code(IActorState* from, IActorState* to,
                                                     const TransitionCondition& decide) {
    CallbackTransitionInfo info;
    info.Callback = decide;
    info.TransitionCallback = TransitionAction::Bind<&StoreItemDisplayerActor::OnTransition>(*this);
    info.fromState = from;
    info.toState = to;
    info.disallowReenter = true;
    return info;
}

void StoreItemDisplayerActor::BuildItemMachine() {
    // The transitions below take State() of these slots as plain pointers, so the slots are
    // initialised first.
    IScriptableObjectPool* pool = SOPool();
    for (StateField* slot : {&_activateState, &_notObtainableState, &_obtainableState, &_obtainedState,
                             &_selectedState, &_parallelHoverState, &_parallelNotHoverState})
        slot->InitializeIfNeedsInitialize(pool);
    ActorStateMachine& machine = _activeSubState.StateMachine();
    using Self = StoreItemDisplayerActor;
    // The default tests out of one look exclude each other, so the order of adding does not decide
    // the outcome. From obtainable, one test needs the obtainable flag down and the other needs it
    // up; from obtained, one needs the obtained flag down and the other needs it up.
    machine.AddCallbackTransition(
        Code(_notObtainableState.State(), _obtainableState.State(),
             TransitionCondition::Bind<&Self::EvaluateNotObtainableToObtainable>(*this)));
    machine.AddCallbackTransition(
        Code(_obtainableState.State(), _notObtainableState.State(),
             TransitionCondition::Bind<&Self::EvaluateObtainableToNotObtainable>(*this)));
    machine.AddCallbackTransition(
        Code(_obtainableState.State(), _obtainedState.State(),
             TransitionCondition::Bind<&Self::EvaluateObtainableToObtained>(*this)));
    machine.AddCallbackTransition(
        Code(_obtainedState.State(), _obtainableState.State(),
             TransitionCondition::Bind<&Self::EvaluateObtainedToObtainable>(*this)));
    machine.AddCallbackTransition(Code(_obtainedState.State(), _selectedState.State(),
                                       TransitionCondition::Bind<&Self::EvaluateObtainedToSelected>(*this)));
    machine.AddCallbackTransition(Code(_selectedState.State(), _obtainedState.State(),
                                       TransitionCondition::Bind<&Self::EvaluateSelectedToObtained>(*this)));
    _activeSubState.Initialize(pool, {}, {});
    // None of the transitions added above starts at the activate state, so leaving it takes
    // something else, such as SetObtainable or its siblings.
    _activeSubState.InitialState = _activateState.State();
}

void StoreItemDisplayerActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>&) {
    using Self = StoreItemDisplayerActor;
    _rootStateMachine.AddCallbackTransition(
        Code(_disabledState.State(), &_activeSubState, TransitionCondition::Bind<&Self::IsActivated>(*this)));
    _rootStateMachine.AddCallbackTransition(Code(&_activeSubState, _disabledState.State(),
                                                 TransitionCondition::Bind<&Self::IsNotActivated>(*this)));
}

void StoreItemDisplayerActor::InitializeAction() {
    // Looked up again on every initialisation, while the machines below are kept; the tests read
    // these members when they run, so kept transitions see the new variables.
    _isObtained = Resolve(_isObtainedCVK);
    _isObtainable = Resolve(_isObtainableCVK);
    _isActivated = Resolve(_isActivatedCVK);
    _isSelected = Resolve(_isSelectedCVK);
    _isHovered = Resolve(_isHoveredCVK);
    IScriptableObjectPool* pool = SOPool();
    for (StateField* slot : {&_parallelHoverState, &_parallelNotHoverState, &_parallelAlwaysState})
        slot->InitializeIfNeedsInitialize(pool);
    if (IActorState* always = _parallelAlwaysState.State()) always->CheckoutEnter(this);
    // The machines keep their transitions across a finish: built once.
    if (!_rootStateMachine.IsInitialized()) {
        // Both machines get their transitions before their own Initialize, and the item machine is
        // complete before the root machine is given a transition to it.
        BuildItemMachine();
        for (StateField* slot : {&_initializeState, &_disabledState}) slot->InitializeIfNeedsInitialize(pool);
        std::vector<ActorStateBinding> bindings{FinishBinding(_initializeState, _disabledState)};
        // Runs before Initialize takes the list, so an override can still append bindings. An
        // override that does not call this class's version loses the two transitions between
        // disabled and the item machine.
        OnPrepareRootStateMachineBindings(bindings);
        _rootStateMachine.Initialize(bindings, pool);
    }
    IActorState* initial = _initializeState.State();
    // A null initial state is logged and Start is still called with it.
    if (!initial) platform::Log::Error("Initial Actor State is null " + Name(), this);
    _rootStateMachine.Start(this, initial);
}

// Mirrors InitializeAction: the always state was entered before the root machine started and is
// left after it finishes. The running test covers an always state that was never entered or has
// already ended.
void StoreItemDisplayerActor::FinishAction() {
    _rootStateMachine.Finish();
    if (IActorState* always = _parallelAlwaysState.State(); always && always->IsRunning())
        always->CheckoutExit();
}

void StoreItemDisplayerActor::Begin() {
    Actor::Begin();
    if (CanDebug()) platform::Log::Message("Begin " + Name(), this);
    // The root machine moves to the item machine at a later evaluation, not inside this call.
    SetFlag(_isActivated, true);
    // A second Begin without a Stop finds the same variable stored and does not subscribe twice.
    if (_isHovered && _hoverSubscribed != _isHovered) {
        _isHovered->onVariableValueChanged().Add<&StoreItemDisplayerActor::OnHoverFlagChanged>(*this);
        _hoverSubscribed = _isHovered;
    }
    // The subscription reports changes alone, so the value already present is applied once by
    // hand.
    ApplyHover(IsHovered());
    CheckoutBegin();
}

void StoreItemDisplayerActor::Stop() {
    Actor::Stop();
    if (CanDebug()) platform::Log::Message("Stop " + Name(), this);
    SetFlag(_isActivated, false);
    // Unsubscribes through the pointer stored by Begin, because InitializeAction may have pointed
    // _isHovered at another variable since.
    if (_hoverSubscribed) {
        _hoverSubscribed->onVariableValueChanged().Remove<&StoreItemDisplayerActor::OnHoverFlagChanged>(
            *this);
        _hoverSubscribed = nullptr;
    }
    CheckoutStop();
}

// The flag as it is now: a listener heard before this one may have changed it again.
void StoreItemDisplayerActor::OnHoverFlagChanged(const bool&) { ApplyHover(IsHovered()); }

// With hovered true, the not-hover state is left and the hover state entered; with false, the
// reverse. The running tests make a repeated call with the same value do nothing.
void StoreItemDisplayerActor::ApplyHover(bool hovered) {
    IActorState* leave = (hovered ? _parallelNotHoverState : _parallelHoverState).State();
    IActorState* enter = (hovered ? _parallelHoverState : _parallelNotHoverState).State();
    // A look's hook may destroy the tile: its memory stays until the switch is done.
    platform::detail::EngineScope scope;
    if (leave && leave->IsRunning()) leave->CheckoutExit();
    // The look's exit turned the flag back or destroyed the tile: that change has applied itself.
    if (IsDestroyed() || IsHovered() != hovered) return;
    if (enter && !enter->IsRunning()) enter->CheckoutEnter(this);
}

void StoreItemDisplayerActor::Update() {
    // Transitions come before the update event, so its listeners see the state already switched.
    // IsInitialized is read again for the event, as it stands after the transitions.
    if (IsInitialized()) _rootStateMachine.EvaluateTransitions();
    RaiseUpdate(IsInitialized());
}

void StoreItemDisplayerActor::FixedUpdate() { RaiseFixedUpdate(IsInitialized()); }

void StoreItemDisplayerActor::LateUpdate() { RaiseLateUpdate(IsInitialized()); }

void StoreItemDisplayerActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    // Only the MonoState of each slot is remapped and the keys stay as they are. A slot added to
    // the authored struct needs a place in this list too.
    for (StateField* slot :
         {&_parallelAlwaysState, &_initializeState, &_disabledState, &_activateState, &_notObtainableState,
          &_obtainableState, &_obtainedState, &_selectedState, &_parallelHoverState, &_parallelNotHoverState})
        map.RemapInPlace(slot->MonoState);
}

}  // namespace varnel
