/*
 * Three state machines get their transitions from code and differ in what triggers them: raised
 * event signals, a list of bool entries, or two game mode flags. The signal machine stores a mark
 * when an event is raised, and a transition condition consumes it later, so the event and the
 * state change happen at separate times. The other two keep no marks and ask their entries or
 * flags when a condition is evaluated. All three pass their state references through a RefMap on
 * request, and the game mode machine also converts its states to and from a stored JSON form.
 */
#include "framework/character/templates/SignalStateMachines.h"

#include <nlohmann/json.hpp>

#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

void EventSignalFSM::OnInitializeWithData(ActorStateMachineData& data) {
    SetCodeData(data, emptyState);
    for (SignalStateField& entry : signalStateFields) {
        IActorState* state = entry.StateField.State();
        // try_emplace keeps a mark that is already there, so a state listed under several events,
        // or a repeated call, does not lose a pending request.
        stateFieldCalculations.try_emplace(state, false);
        EventSignalContainer* signal = entry.EventSignal.Get();
        // An entry without an event keeps its unmarked slot but gets no handler, so its condition
        // stays false unless another entry with an event leads to the same state.
        if (!signal) continue;
        signalStateFieldDictionary[signal] = state;
        // The pair of this machine and the signal identifies the handler; OnDestroy builds its key
        // from the same two pointers to find it again.
        signal->Register(
            EventAction::FromLambda(this, signal, [this, signal] { SetStateCalculationTrue(signal); }));
        _registeredSignals.emplace_back(signal);
    }
}

void EventSignalFSM::Initialize(IScriptableObjectPool* pool) {
    StateMachineTemplate::Initialize(pool);
    emptyState.InitializeIfNeedsInitialize(pool);
    for (SignalStateField& entry : signalStateFields) {
        entry.StateField.InitializeIfNeedsInitialize(pool);
        IActorState* state = entry.StateField.State();
        // The null from-state lets the transition start anywhere. The condition looks up the mark
        // by this state pointer, so it must be the same pointer that OnInitializeWithData used as
        // the key.
        AddTransition(nullptr, state, TransitionCondition::FromLambda(this, state, [this, state] {
                          return ShouldBeInState(state);
                      }));
    }
}

void EventSignalFSM::SetStateCalculationTrue(EventSignalContainer* signal) {
    auto found = signalStateFieldDictionary.find(signal);
    // Raising an event twice before the next evaluation sets the same mark twice and so leads to
    // one entry, not two. A signal that is not in the dictionary is ignored.
    if (found != signalStateFieldDictionary.end()) stateFieldCalculations[found->second] = true;
}

// Asking has a side effect: a true answer uses up the mark, and the next call returns false until
// the event is raised again. Call it only to decide a transition, never to peek. If two states are
// marked, the one not asked keeps its mark.
bool EventSignalFSM::ShouldBeInState(IActorState* state) {
    auto found = stateFieldCalculations.find(state);
    if (found == stateFieldCalculations.end() || !found->second) return false;
    found->second = false;
    return true;
}

void EventSignalFSM::OnDestroy() {
    // Uses the list of registered signals rather than signalStateFields, whose entries may have
    // changed since. References that have become null are skipped.
    for (const platform::Ref<EventSignalContainer>& signal : _registeredSignals) {
        if (EventSignalContainer* container = signal.Get())
            container->Unregister(EventAction::Key(this, static_cast<const void*>(container)));
    }
    _registeredSignals.clear();
    StateMachineTemplate::OnDestroy();
}

void EventSignalFSM::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    emptyState.State();
}

void EventSignalFSM::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    map.RemapInPlace(emptyState.MonoState);
    for (SignalStateField& entry : signalStateFields) map.RemapInPlace(entry.StateField.MonoState);
}

void MultipleBooleanFSM::OnInitializeWithData(ActorStateMachineData& data) {
    SetCodeData(data, emptyState);
    platform::Log::Message("Initialize with data", this);
}

void MultipleBooleanFSM::Initialize(IScriptableObjectPool* pool) {
    StateMachineTemplate::Initialize(pool);
    emptyState.InitializeIfNeedsInitialize(pool);
    for (BooleanStateField& entry : boolStateFields) {
        entry.StateField.InitializeIfNeedsInitialize(pool);
        // The condition keeps a pointer into the vector, so boolStateFields must not grow, shrink
        // or be reassigned after this point. Changing an entry in place, as RemapRefs does, is
        // fine.
        BooleanStateField* held = &entry;
        AddTransition(nullptr, entry.StateField.State(), TransitionCondition::FromLambda(this, held, [held] {
                          return held->ShouldBeInState();
                      }));
    }
    platform::Log::Message("Initialize", this);
}

void MultipleBooleanFSM::OnGetVariablesFromAny() {
    StateMachineTemplate::OnGetVariablesFromAny();
    for (BooleanStateField& entry : boolStateFields) {
        IVariable<bool>* variable = entry.BoolVariable.Get(VariableBlackboard());
        // A variable that was not found is logged as False, the same as one that holds false.
        platform::Log::Message(
            std::string("Variable : ") + (variable && variable->Value() ? "True" : "False"), this);
    }
}

void MultipleBooleanFSM::ValidateOrGetStates() {
    StateMachineTemplate::ValidateOrGetStates();
    emptyState.State();
    for (BooleanStateField& entry : boolStateFields) entry.StateField.State();
}

void MultipleBooleanFSM::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    map.RemapInPlace(emptyState.MonoState);
    for (BooleanStateField& entry : boolStateFields) map.RemapInPlace(entry.StateField.MonoState);
}

namespace {

// Crosses from the state interface to the engine object behind it, since references are stored and
// remapped as objects. A null state, or one that is no platform::Object, becomes a null reference.
platform::Ref<platform::Object> AsObject(const platform::InterfaceRef<IActorState>& state) {
    return platform::Ref<platform::Object>(dynamic_cast<platform::Object*>(state.Get()));
}

}  // namespace

void to_json(nlohmann::json& j, const GameModeRunningBranchStateInfo& info) {
    j = nlohmann::json{{"InitialState", AsObject(info.InitialState)},
                       {"RunningState", AsObject(info.RunningState)},
                       {"EndingState", AsObject(info.EndingState)}};
}

void from_json(const nlohmann::json& j, GameModeRunningBranchStateInfo& info) {
    for (auto [name, slot] : {std::pair{"InitialState", &info.InitialState},
                              {"RunningState", &info.RunningState},
                              {"EndingState", &info.EndingState}}) {
        platform::Ref<platform::Object> object;
        // at throws when a name is missing, so all three must be present in the JSON, even for a
        // null state.
        j.at(name).get_to(object);
        *slot = dynamic_cast<IActorState*>(object.Get());
    }
}

void GameModeRunningBranchStateMachine::Initialize(IScriptableObjectPool* pool) {
    using G = GameModeRunningBranchStateMachine;
    // Sub-states are initialized before any transition refers to them, and the base runs last,
    // unlike in the two machines above, where it runs first.
    for (IActorState* state :
         {_stateInfo.InitialState.Get(), _stateInfo.RunningState.Get(), _stateInfo.EndingState.Get()}) {
        if (auto* sub = platform::InterfaceCast<IInitializedSubState>(state)) sub->Initialize(pool);
    }
    IActorState* initial = _stateInfo.InitialState.Get();
    IActorState* running = _stateInfo.RunningState.Get();
    IActorState* ending = _stateInfo.EndingState.Get();
    // The conditions test two separate flags, not one and its opposite. With both false none of
    // the four holds and the machine stays where it is; with only the ending flag true, both the
    // initial and the running state lead to ending.
    AddTransition(initial, running, TransitionCondition::Bind<&G::InitialToRunning>(*this));
    AddTransition(initial, ending, TransitionCondition::Bind<&G::InitialToEnding>(*this));
    AddTransition(running, ending, TransitionCondition::Bind<&G::RunningToEnding>(*this));
    AddTransition(ending, running, TransitionCondition::Bind<&G::EndingToRunning>(*this));
    StateMachineTemplate::Initialize(pool);
}

void GameModeRunningBranchStateMachine::OnVariableBlackboardReceivedAtEnter() {
    StateMachineTemplate::OnVariableBlackboardReceivedAtEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // Both pointers are assigned on each call, so none is left over from an earlier blackboard. A
    // missing key or blackboard gives null, which Flag reads as false.
    _isGameModeEnding = _isGameModeEndingCVK && blackboard ? _isGameModeEndingCVK->Get(*blackboard) : nullptr;
    _isGameModeRunning =
        _isGameModeRunningCVK && blackboard ? _isGameModeRunningCVK->Get(*blackboard) : nullptr;
}

void GameModeRunningBranchStateMachine::OnBeforeSerialize() {
    VSerialization::SerializeValue(_stateInfo, _serializedObject_stateInfo, _serializedJson_stateInfo);
}

void GameModeRunningBranchStateMachine::OnAfterDeserialize() {
    // With no stored JSON the current _stateInfo stays as it is instead of being overwritten.
    if (_serializedJson_stateInfo.empty()) return;
    VSerialization::DeserializeValue(_stateInfo, _serializedObject_stateInfo, _serializedJson_stateInfo);
}

void GameModeRunningBranchStateMachine::RemapRefs(const platform::RefMap& map) {
    StateMachineTemplate::RemapRefs(map);
    for (platform::InterfaceRef<IActorState>* slot :
         {&_stateInfo.InitialState, &_stateInfo.RunningState, &_stateInfo.EndingState}) {
        // The map works on object references, so each state is converted, remapped and cast back.
        // A replacement that is not an IActorState leaves the slot null.
        platform::Ref<platform::Object> object = AsObject(*slot);
        map.RemapInPlace(object);
        *slot = dynamic_cast<IActorState*>(object.Get());
    }
}

}  // namespace varnel
