/*
 * Runs a state machine as the body of a state. Entering with a main starts the machine and, unless
 * it is manual, subscribes OnUpdate; leaving unsubscribes first and then finishes the machine.
 * Updates count a wait down and go through Evaluate, the same path a manual owner calls directly.
 * Starting the machine can leave this state again within the same call, so the entry code checks
 * IsRunning afterwards. The molded variant feeds code-added transitions and its own initial state
 * into this sequence.
 */
#include "framework/states/StateMachineComponent.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/objects/Time.h"

namespace varnel {

void StateMachineComponent::Initialize(IScriptableObjectPool* pool) {
    if (_actorStateMachine.IsInitialized()) {
        platform::Log::Error("This " + Name() + " is already initialized something is wrong!", this);
        return;
    }
    // Must come before the machine's Initialize, which raises this event; a later listener would
    // miss it. The guard above keeps it to one listener per component.
    _actorStateMachine.onInitializeWithData().Add(
        this, 1, [this](ActorStateMachineData& data) { OnInitializeWithData(data); });
    _actorStateMachine.Initialize(pool);
    _isInitialized = true;
}

void StateMachineComponent::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    _currentActor = Main();
    // A main that owns no blackboard leaves this null, and the hook below still runs.
    auto* owner = platform::InterfaceCast<IVariableBlackboardOwner>(Main());
    _blackboard = owner ? &owner->VariableBlackboard() : nullptr;
    OnVariableBlackboardReceivedAtEnter();
}

void StateMachineComponent::OnAnyMainEnter() {
    MonoStateComponent::OnAnyMainEnter();
    _actorStateMachine.Begin(Main());
    // The machine's start may have left this state (its initial state switched the main away), or
    // left it and entered it again, which subscribed already.
    if (IsManual() || !IsRunning() || _subscribedUpdate) return;
    _subscribedUpdate = UpdateBehaviour();
    if (IUpdateBehaviour* update = _subscribedUpdate.Get())
        update->AddOnUpdate(UpdateAction::Bind<&StateMachineComponent::OnUpdate>(*this));
}

void StateMachineComponent::OnAnyMainExit() {
    MonoStateComponent::OnAnyMainExit();
    // The source subscribed at entry, so a change of mode while running leaves nothing behind.
    if (IUpdateBehaviour* update = _subscribedUpdate.Get()) {
        update->RemoveOnUpdate(UpdateAction::Bind<&StateMachineComponent::OnUpdate>(*this));
    }
    // Null also means not subscribed: entry skips subscribing while this is set, so a stale source
    // would leave the next run without updates.
    _subscribedUpdate = nullptr;
    // Left while the machine still starts: it finishes once started.
    if (_actorStateMachine.IsRunning() || _actorStateMachine.IsStarting()) _actorStateMachine.Finish();
}

void StateMachineComponent::OnUpdate() {
    if (!_actorStateMachine.IsRunning()) return;
    _elapsedWaitTime -= platform::Time::DeltaTime();
    // With a wait of 0.25 and steps of 0.1 the count goes 0.15, 0.05, -0.05, so the third update
    // evaluates; the overshoot is dropped. With a wait of 0, any update with a positive step
    // evaluates, and a zero step does not.
    if (_elapsedWaitTime < 0.0f) {
        Evaluate();
        _elapsedWaitTime = _evaluateWaitTime;
    }
}

void StateMachineComponent::Evaluate() {
    OnBeforeEvaluate();
    IMainBehaviour* actor = _currentActor.Get();
    if (actor && actor->CanDebug()) {
        platform::Log::Message(actor->Name() + " Evaluates state machine " + ToString(), this);
    }
    _actorStateMachine.EvaluateTransitions();
    OnAfterEvaluate();
}

void StateMachineComponent::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (!IsRunning()) return;
    if (IActorState* current = StateMachine().CurrentState()) current->UpdateDataRecursively(main);
}

void MoldedStateMachineComponent::Initialize(IScriptableObjectPool* pool) {
    // Stored first because the transitions added next initialize their state fields with this
    // pool.
    _initialSOPool = pool;
    OnRequireAddTransitions();
    StateMachineComponent::Initialize(pool);
}

void MoldedStateMachineComponent::AddCallbackTransition(StateField& from, StateField& to,
                                                        const TransitionCondition& condition) {
    from.InitializeIfNeedsInitialize(_initialSOPool.Get());
    to.InitializeIfNeedsInitialize(_initialSOPool.Get());
    // No transition action is passed, and re-entry is disallowed.
    _actorStateMachine.AddCallbackTransition(from.State(), to.State(), condition, {}, true);
}

void MoldedStateMachineComponent::AddAnyCallbackTransition(StateField& to,
                                                           const TransitionCondition& condition) {
    to.InitializeIfNeedsInitialize(_initialSOPool.Get());
    _actorStateMachine.AddCallbackTransition(nullptr, to.State(), condition, {}, true);
}

void MoldedStateMachineComponent::OnInitializeWithData(ActorStateMachineData& data) {
    InitialState().InitializeIfNeedsInitialize(_initialSOPool.Get());
    // Runs from the event raised before the machine reads these bindings, so it gets an empty
    // list; the initial state set here is what Begin later starts with.
    data.Bindings.clear();
    data.InitialState = InitialState().State();
}

void MoldedStateMachineComponent::OnAnyMainEnter() {
    StateMachineComponent::OnAnyMainEnter();
    auto* main = platform::InterfaceCast<MainBehaviour>(Main());
    // Not when the machine's start left this state: its exit has removed the tag already.
    if (_addsTagWhileRunning && _runningTag && main && IsRunning()) main->AddTag(_runningTag->ID());
}

void MoldedStateMachineComponent::OnAnyMainExit() {
    // The base exit comes first, so the main still carries the tag when the machine is told to
    // finish.
    StateMachineComponent::OnAnyMainExit();
    auto* main = platform::InterfaceCast<MainBehaviour>(Main());
    if (_addsTagWhileRunning && _runningTag && main) main->RemoveTag(_runningTag->ID());
}

}  // namespace varnel
