/*
 * Runs a panel as a root state machine in which showing and hiding are states, and ties the
 * actor's begin and stop to the moments that machine reaches the visible or hidden state.
 * InitializeAction builds and starts the machine, Update evaluates its transitions, and Begin and
 * Stop set the showing or hiding state and then wait through a transition listener. Two flags
 * remember which wait is open, so a listener is attached once and detached when its state is
 * reached or, for a stop, when FinishAction cuts the wait short.
 */
#include "framework/ui/panels/PanelActor.h"

#include "framework/mains/RootMachineSlots.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

using RootMachineSlots::FinishBinding;
using RootMachineSlots::Reaches;

void PanelActor::Invoke(ActionKey<>& key) {
    InvokeLifecycleKey(&key, _initializeKey.Get(), _beginKey.Get(), _stopKey.Get(), "Beginning by key");
}

// Initialises the slots before the bindings are made from them. The parallel state is left to
// InitializeAction, as it takes no part in the machine. The vector goes to the hook by reference,
// so an override can add bindings before the machine receives them.
std::vector<ActorStateBinding> PanelActor::PrepareBindings() {
    IScriptableObjectPool* pool = SOPool();
    for (StateField* slot : {&_initializeState, &_visibleState, &_hiddenState, &_showingState, &_hidingState,
                             &_immediateHidingState, &_immediateShowingState})
        slot->InitializeIfNeedsInitialize(pool);
    std::vector<ActorStateBinding> bindings{
        FinishBinding(_initializeState, _hiddenState), FinishBinding(_showingState, _visibleState),
        FinishBinding(_hidingState, _hiddenState), FinishBinding(_immediateHidingState, _hiddenState),
        FinishBinding(_immediateShowingState, _visibleState)};
    OnPrepareRootStateMachineBindings(bindings);
    return bindings;
}

// The base leaves the bindings alone, and its transitions do not fire until a subclass overrides
// an evaluation hook, since those return false here. An override that does not call this one loses
// all four.
void PanelActor::OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings) {
    (void)bindings;
    using RootMachineSlots::CodeTransition;
    _rootStateMachine.AddCallbackTransition(CodeTransition(
        _hiddenState, _showingState, TransitionCondition::Bind<&PanelActor::OnEvaluateBegin>(*this),
        TransitionAction::Bind<&PanelActor::OnTransitionToBeginning>(*this)));
    _rootStateMachine.AddCallbackTransition(CodeTransition(
        _visibleState, _hidingState, TransitionCondition::Bind<&PanelActor::OnEvaluateStop>(*this),
        TransitionAction::Bind<&PanelActor::OnTransitionToStopping>(*this)));
    _rootStateMachine.AddCallbackTransition(
        CodeTransition(_visibleState, _immediateHidingState,
                       TransitionCondition::Bind<&PanelActor::OnEvaluateImmediateStop>(*this),
                       TransitionAction::Bind<&PanelActor::OnTransitionToImmediateStopping>(*this)));
    _rootStateMachine.AddCallbackTransition(
        CodeTransition(_hiddenState, _immediateShowingState,
                       TransitionCondition::Bind<&PanelActor::OnEvaluateImmediateBegin>(*this),
                       TransitionAction::Bind<&PanelActor::OnTransitionToImmediateBeginning>(*this)));
}

// The parallel state is entered before the machine starts. PrepareBindings also adds code
// transitions to the machine, so running it again on a second initialisation would add them twice.
void PanelActor::InitializeAction() {
    _parallelAlwaysState.InitializeIfNeedsInitialize(SOPool());
    if (IActorState* parallel = _parallelAlwaysState.State()) parallel->CheckoutEnter(this);
    // The machine keeps its bindings and code transitions across a finish: built once.
    if (!_rootStateMachine.IsInitialized()) _rootStateMachine.Initialize(PrepareBindings(), SOPool());
    IActorState* initial = _initializeState.State();
    if (!initial) platform::Log::Error("Initial Actor State is null " + Name(), this);
    _rootStateMachine.Start(this, initial);
}

// Ends a pending stop as OnTransitionWhileStopping does, but without waiting for the hidden state.
// With no stop pending it does nothing.
void PanelActor::CompleteCutShortStop() {
    if (!_isTrackingForInactiveAfterStopping) return;
    _rootStateMachine.onStateTransition().Remove<&PanelActor::OnTransitionWhileStopping>(*this);
    _isTrackingForInactiveAfterStopping = false;
    CheckoutStop();
}

void PanelActor::FinishAction() {
    // A hide the finish cuts short never reaches the hidden state: the running states are left
    // now. Begun again from there, the actor is not finished.
    CompleteCutShortStop();
    // Destruction overrides a new begin: the machine and the parallel state are then finished even
    // though the actor runs.
    if (IsRunning() && !IsBeingDestroyed()) return;
    _rootStateMachine.Finish();
    if (IActorState* parallel = _parallelAlwaysState.State(); parallel && parallel->IsRunning())
        parallel->CheckoutExit();
}

// Where the machine is heading: a show asked while the panel becomes visible (from a begin
// listener or a running state's entry) finds it visible already, not in the showing state it leaves.
bool PanelActor::IsIn(StateField& slot) const { return Reaches(_rootStateMachine.TargetState(), slot); }

void PanelActor::Show() {
    if (!IsIn(_visibleState)) Begin();
}

void PanelActor::Hide() {
    if (!IsIn(_hiddenState)) Stop();
}

// Goes straight to the machine without Begin, so it neither calls Actor::Begin nor starts the
// tracking that leads to CheckoutBegin. ImmediateHide bypasses Stop in the same way.
void PanelActor::ImmediateShow() {
    if (IsIn(_visibleState)) return;
    if (CanDebug()) platform::Log::Message("Setting showing state", this);
    _rootStateMachine.SetState(_immediateShowingState.State());
}

void PanelActor::ImmediateHide() {
    if (IsIn(_hiddenState)) return;
    if (CanDebug()) platform::Log::Message("Setting showing state", this);
    _rootStateMachine.SetState(_immediateHidingState.State());
}

void PanelActor::Begin() {
    Actor::Begin();
    if (CanDebug()) platform::Log::Message("Begin " + Name(), this);
    // Attached before SetState, so a transition raised inside that call is heard. The flag keeps a
    // second Begin during the showing state from attaching the listener twice.
    if (!_isTrackingForActiveAfterBeginning) {
        _isTrackingForActiveAfterBeginning = true;
        _rootStateMachine.onStateTransition().Add<&PanelActor::OnTransitionWhileBeginning>(*this);
    }
    if (CanDebug()) platform::Log::Message("Setting showing state", this);
    _rootStateMachine.SetState(_showingState.State());
}

// On the way from hidden through showing to visible, the first transition fails the Reaches test
// and the second runs CheckoutBegin.
void PanelActor::OnTransitionWhileBeginning(IActorState*, IActorState* to, IActorStateTransition*) {
    if (!_isTrackingForActiveAfterBeginning || !Reaches(to, _visibleState)) return;
    // Untracked first: a running state or listener that stops and begins the actor again tracks anew.
    _rootStateMachine.onStateTransition().Remove<&PanelActor::OnTransitionWhileBeginning>(*this);
    _isTrackingForActiveAfterBeginning = false;
    CheckoutBegin();
}

void PanelActor::Stop() {
    Actor::Stop();
    if (CanDebug()) platform::Log::Message("Stop " + Name(), this);
    if (!_isTrackingForInactiveAfterStopping) {
        _isTrackingForInactiveAfterStopping = true;
        _rootStateMachine.onStateTransition().Add<&PanelActor::OnTransitionWhileStopping>(*this);
    }
    _rootStateMachine.SetState(_hidingState.State());
}

// Detaches and clears the flag before CheckoutStop, so a Stop called from there can start a new
// wait.
void PanelActor::OnTransitionWhileStopping(IActorState*, IActorState* to, IActorStateTransition*) {
    if (!_isTrackingForInactiveAfterStopping || !Reaches(to, _hiddenState)) return;
    _rootStateMachine.onStateTransition().Remove<&PanelActor::OnTransitionWhileStopping>(*this);
    _isTrackingForInactiveAfterStopping = false;
    CheckoutStop();
}

void PanelActor::Update() {
    // Evaluated before the update event is raised, so its listeners run after this update's
    // transitions.
    if (IsInitialized()) _rootStateMachine.EvaluateTransitions();
    RaiseUpdate(IsInitialized());
}

void PanelActor::FixedUpdate() { RaiseFixedUpdate(IsInitialized()); }

void PanelActor::LateUpdate() { RaiseLateUpdate(IsInitialized()); }

void PanelActor::RemapRefs(const platform::RefMap& map) {
    Actor::RemapRefs(map);
    // A state slot added to PanelActorAuthored needs an entry here too, or its MonoState is not
    // remapped.
    for (StateField* slot : {&_parallelAlwaysState, &_initializeState, &_hiddenState, &_showingState,
                             &_hidingState, &_visibleState, &_immediateHidingState, &_immediateShowingState})
        map.RemapInPlace(slot->MonoState);
}

}  // namespace varnel
