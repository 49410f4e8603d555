/*
 * Turns Begin and Stop into state changes of a root machine, and touches the running states when
 * the machine arrives. Each command runs the base step at once, attaches a transition listener and
 * pushes the machine to the beginning or stopping slot. The listener later sees the active or
 * inactive slot reached, detaches itself and calls CheckoutBegin or CheckoutStop. Two flags record
 * which listener is attached, so a flag and its subscription must change together. The machine is
 * built at the first initialisation and only started again at later ones.
 */
#include "framework/mains/actors/FSMActor.h"

#include "framework/mains/RootMachineSlots.h"
#include "framework/states/ActorStateTransition.h"
#include "platform/core/Log.h"

namespace varnel {

using RootMachineSlots::Reaches;

void FSMActor::Invoke(ActionKey<>& key) {
    InvokeLifecycleKey(&key, _initializeKey.Get(), _beginKey.Get(), _stopKey.Get(), "Beginning by key");
}

ActorStateBinding FSMActor::FinishBinding(StateField& from, StateField& to) {
    return RootMachineSlots::FinishBinding(from, to);
}

std::vector<ActorStateBinding> FSMActor::PrepareBindings() {
    IScriptableObjectPool* pool = SOPool();
    // Only the states not yet initialised: an actor initialised again after a Finish keeps them.
    for (StateField* slot :
         {&_initializeState, &_activeState, &_inactiveState, &_beginningState, &_stoppingState})
        slot->InitializeIfNeedsInitialize(pool);
    // These three move on when a state finishes: initialise to inactive, beginning to active,
    // stopping to inactive. The ways out of inactive and active come from the virtual hook below,
    // so a subclass can replace them.
    std::vector<ActorStateBinding> bindings{FinishBinding(_initializeState, _inactiveState),
                                            FinishBinding(_beginningState, _activeState),
                                            FinishBinding(_stoppingState, _inactiveState)};
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

void FSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    // Both transitions go straight to the machine and not into the list. Their conditions return
    // false unless a subclass overrides them, so by default neither fires.
    _rootStateMachine.AddCallbackTransition(RootMachineSlots::CodeTransition(
        _inactiveState, _beginningState, TransitionCondition::Bind<&FSMActor::OnEvaluateBegin>(*this),
        TransitionAction::Bind<&FSMActor::OnTransitionToBeginning>(*this)));
    _rootStateMachine.AddCallbackTransition(RootMachineSlots::CodeTransition(
        _activeState, _stoppingState, TransitionCondition::Bind<&FSMActor::OnEvaluateStop>(*this),
        TransitionAction::Bind<&FSMActor::OnTransitionToStopping>(*this)));
}

void FSMActor::InitializeAction() {
    // The machine keeps its bindings and code transitions across a Finish: built once.
    if (!_rootStateMachine.IsInitialized()) _rootStateMachine.Initialize(PrepareBindings(), SOPool());
    IActorState* initial = _initializeState.State();
    if (!initial) platform::Log::Error("Initial Actor State is null " + Name(), this);
    _rootStateMachine.Start(this, initial);
}

void FSMActor::FinishAction() {
    // A stop the finish cuts short never reaches the inactive state: its running states are left
    // now. Begun again from there, the actor is not finished.
    CompleteCutShortStop();
    // The call above can run exit code that begins the actor again, and the machine must then stay
    // started. A dying actor gets no such exception, or its machine would be left unfinished.
    if (IsRunning() && !IsBeingDestroyed()) return;
    _rootStateMachine.Finish();
}

void FSMActor::CompleteCutShortStop() {
    if (!_isTrackingForInactiveAfterStopping) return;
    _rootStateMachine.onStateTransition().Remove<&FSMActor::OnTransitionWhileStopping>(*this);
    _isTrackingForInactiveAfterStopping = false;
    CheckoutStop();
}

void FSMActor::Begin() {
    Actor::Begin();
    if (CanDebug()) platform::Log::Message("Begin " + Name(), this);
    // Attached before SetState, so that an arrival at the active state during that call is not
    // missed. A second Begin while still waiting finds the flag set and adds no second listener,
    // but it does push the machine to the beginning state again.
    if (!_isTrackingForActiveAfterBeginning) {
        _isTrackingForActiveAfterBeginning = true;
        _rootStateMachine.onStateTransition().Add<&FSMActor::OnTransitionWhileBeginning>(*this);
    }
    if (CanDebug()) platform::Log::Message("Setting beginning state", this);
    _rootStateMachine.SetState(_beginningState.State());
}

void FSMActor::OnTransitionWhileBeginning(IActorState*, IActorState* to, IActorStateTransition*) {
    if (!_isTrackingForActiveAfterBeginning || !Reaches(to, _activeState)) return;
    // Untracked first: a running state or listener that stops and begins the actor again tracks anew.
    _rootStateMachine.onStateTransition().Remove<&FSMActor::OnTransitionWhileBeginning>(*this);
    _isTrackingForActiveAfterBeginning = false;
    CheckoutBegin();
}

void FSMActor::Stop() {
    Actor::Stop();
    if (CanDebug()) platform::Log::Message("Stop " + Name(), this);
    if (!_isTrackingForInactiveAfterStopping) {
        _isTrackingForInactiveAfterStopping = true;
        _rootStateMachine.onStateTransition().Add<&FSMActor::OnTransitionWhileStopping>(*this);
    }
    _rootStateMachine.SetState(_stoppingState.State());
}

void FSMActor::OnTransitionWhileStopping(IActorState*, IActorState* to, IActorStateTransition*) {
    // The change into the stopping state returns here and the listener stays attached; the later
    // change into the inactive state goes on to leave the running states.
    if (!_isTrackingForInactiveAfterStopping || !Reaches(to, _inactiveState)) return;
    _rootStateMachine.onStateTransition().Remove<&FSMActor::OnTransitionWhileStopping>(*this);
    // Cleared before CheckoutStop, so exit code that begins and stops the actor again attaches a
    // fresh listener.
    _isTrackingForInactiveAfterStopping = false;
    CheckoutStop();
}

void FSMActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    for (StateField* slot :
         {&_initializeState, &_beginningState, &_stoppingState, &_inactiveState, &_activeState})
        map.RemapInPlace(slot->MonoState);
}

void FSMActor::Update() {
    if (IsInitialized()) _rootStateMachine.EvaluateTransitions();
    // The initialised flag is read again here, because a transition taken just above may have
    // finished the actor.
    RaiseUpdate(IsInitialized());
}

void FSMActor::FixedUpdate() { RaiseFixedUpdate(IsInitialized()); }

void FSMActor::LateUpdate() { RaiseLateUpdate(IsInitialized()); }

// The base version is not called, so OnEvaluateBegin and OnEvaluateStop play no part in this
// machine.
void AutoFSMActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    auto assetBinding = [](StateField& from, StateField& to, ActorStateTransition* transition) {
        ActorStateBinding binding;
        binding.FromState = from.State();
        binding.ToState = to.State();
        binding.DisallowReenter = true;
        binding.Transition.Transition = transition;
        binding.Transition.NextStateOnFinish = to.State();
        return binding;
    };
    bindings.push_back(assetBinding(_inactiveState, _beginningState, _inactiveToBeginningTransition.Get()));
    bindings.push_back(assetBinding(_activeState, _stoppingState, _activeToStoppingTransition.Get()));
}

}  // namespace varnel
