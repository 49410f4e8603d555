/*
 * Keeps one current state for a main and moves between states by bindings, callbacks, triggers and
 * direct requests. Initialize fills the tables, keyed by state asset, and must come before Start;
 * starts and switches then take pooled clones of states and transitions, which a later switch or
 * Finish gives back. A request made while the phase is not steady waits in a single slot. After a
 * switch the new state is evaluated in turn, so one call can pass through several states, up to a
 * fixed bound. A change of _switchCount tells a walk higher on the stack that its state was left.
 */
#include "framework/states/ActorStateMachine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/mains/IMainBehaviour.h"
#include "framework/states/StateInstances.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scopes.h"
#include "platform/core/Type.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {

// A state as the debug lines show it: an engine object as "name (Type)", a plain one by its class.
std::string TextOf(IActorState* state) {
    if (!state) return std::string();
    if (const auto* object = dynamic_cast<const platform::Object*>(state)) return object->ToString();
    return platform::ShortTypeName(typeid(*state));
}

}  // namespace

// Marks a call that may switch states, for as long as it is on the stack. The outermost one resets
// the switch count and the reported flag; nested ones add to the same count, so hooks that keep
// switching from inside each other still reach the bound.
struct ActorStateMachine::ChainCall {
    explicit ChainCall(ActorStateMachine& owner) : machine(owner), depth(owner._chainDepth) {
        if (Nested()) return;
        machine._chainSwitches = 0;
        machine._chainReported = false;
    }
    // The depth includes this call: 1 is the outermost, 2 or more is nested.
    bool Nested() const { return machine._chainDepth > 1; }

    ActorStateMachine& machine;
    platform::CountScope<int> depth;
};

// Does not call Finish, so the owner must do so first if the exit hooks are to run.
ActorStateMachine::~ActorStateMachine() = default;

namespace {
// Drops the entries of from-states that went; every entry of one list shares its from-state.
template <class Table, class FromOf>
void DropGoneFromStates(Table& table, FromOf fromOf) {
    // The empty test comes first, as front() needs an entry. Keys are bare addresses, so a new
    // state at the address of a gone one could otherwise find its list.
    std::erase_if(table,
                  [&](const auto& entry) { return entry.second.empty() || !fromOf(entry.second.front()); });
}
}  // namespace

// Gives the key of the from-state tables. A pooled clone has an identity of its own, so lookups
// for the current state go through RealReference and find what was registered for the asset.
const void* ActorStateMachine::Identity(IActorState* state) {
    return platform::InterfaceRef<IActorState>::IdentityOf(state);
}

// Adds to the tables without clearing them, so a second call with the same bindings registers them
// twice. A binding without a ToState is reported and skipped; the others still go in.
void ActorStateMachine::Initialize(const std::vector<ActorStateBinding>& bindings,
                                   IScriptableObjectPool* pool) {
    _scriptableObjectPool = pool;
    DropGoneFromStates(_directStateBindings, [](const ActorStateBinding& b) { return b.FromState.Get(); });
    for (const ActorStateBinding& binding : bindings) {
        if (!binding.ToState) {
            platform::Log::Error("ToState cannot be null!");
            continue;
        }
        if (!binding.FromState) {
            _anyStateBindings.push_back(binding);
        } else {
            _allStateSet.insert(binding.FromState.Get());
            _directStateBindings[binding.FromState.Identity()].push_back(binding);
        }
        _allStateSet.insert(binding.ToState.Get());
    }
    _isInitialized = true;
}

// Registers a move for when fromState finishes, with no transition asset behind it. The table is
// read when a state is set up, so for the state already current it counts from its next entry.
void ActorStateMachine::AddFinishTransition(IActorState* fromState, IActorState* toState) {
    ActorStateBinding binding;
    binding.FromState = fromState;
    binding.ToState = toState;
    binding.DisallowReenter = true;
    binding.Transition.TransitionOnFinish = true;
    binding.Transition.NextStateOnFinish = toState;
    DropGoneFromStates(_directStateBindings, [](const ActorStateBinding& b) { return b.FromState.Get(); });
    _directStateBindings[binding.FromState.Identity()].push_back(std::move(binding));
}

// Callback records are read afresh at each evaluation, so unlike a binding, one added for the
// current state counts without a new entry.
void ActorStateMachine::AddCallbackTransition(const CallbackTransitionInfo& info) {
    if (info.FromState()) {
        DropGoneFromStates(_callbackDirectTransitions,
                           [](const CallbackTransitionInfo& c) { return c.FromState(); });
        _callbackDirectTransitions[info.fromState.Identity()].push_back(info);
    } else {
        _anyCallbackTransitions.push_back(info);
    }
}

// Removes the first equal record, so one added twice needs two calls.
void ActorStateMachine::RemoveCallbackTransition(const CallbackTransitionInfo& info) {
    IActorState* from = info.FromState();
    if (!from) {
        auto found = std::find(_anyCallbackTransitions.begin(), _anyCallbackTransitions.end(), info);
        if (found != _anyCallbackTransitions.end()) _anyCallbackTransitions.erase(found);
        return;
    }
    auto entry = _callbackDirectTransitions.find(info.fromState.Identity());
    if (entry == _callbackDirectTransitions.end()) return;
    auto& list = entry->second;
    auto found = std::find(list.begin(), list.end(), info);
    if (found != list.end()) list.erase(found);
    if (list.empty()) _callbackDirectTransitions.erase(entry);
}

void ActorStateMachine::Start(IMainBehaviour* actor, IActorState* initialState) {
    if (_phase != Phase::Steady) {
        Hold(Request(Request::Kind::Start, initialState, nullptr, actor));
        return;
    }
    if (!_isInitialized) {
        platform::Log::Error("You have to initialize this state machine first!");
        return;
    }
    if (_isRunning) {
        platform::Log::Error(
            "State machine is already running. You have to Finish it in order to start it again.");
        return;
    }
    // A start that goes ahead voids an older waiting request.
    _pending = {};
    // A hook may destroy the machine's owner: its memory stays until the start is done.
    platform::detail::EngineScope scope;
    // Asked from inside a chain (a hook's finish and start), it is one more switch of that chain.
    ChainCall call(*this);
    if (call.Nested()) ++_chainSwitches;
    {
        platform::ValueScope starting(_phase, Phase::Starting);
        _entering = initialState;
        _actor = actor;
        if (initialState && initialState->IsPoolableScriptableObject()) {
            if (!_scriptableObjectPool) {
                platform::Transform* transform = actor ? actor->GetTransform() : nullptr;
                platform::Log::Error((transform ? transform->ToString() : std::string("null")) +
                                     " failed to provide ScriptableObjectPool!");
                return;
            }
            initialState = Instance(initialState);
            _entering = initialState;
        }
        _currentState = initialState;
        // Cloned once per run and kept until Finish, while the current state's own clones change
        // with each switch.
        for (const ActorStateBinding& binding : _anyStateBindings) {
            ActorStateTransition* asset = binding.Transition.Transition.Get();
            if (!asset) continue;
            // The binding keeps the asset, so a later Start takes fresh clones.
            ActorStateTransition* clone = StartClone(asset, binding.FromState.Get(), binding);
            if (!clone) continue;
            _anyStateTransitions.push_back(
                {clone, binding.Transition.TransitionOnFinish, binding.Transition.NextStateOnFinish});
        }
        SetUpCurrentTransitions();
        if (CanDebug()) Debug(" Will be starting with initial state " + TextOf(initialState));
        // Entered while the phase is still Starting, so what its hooks ask for waits until
        // _isRunning is set; Switch, in contrast, enters its state after its phase has ended.
        if (initialState) initialState->CheckoutEnter(actor);
        _onStateTransition.Raise(nullptr, initialState, nullptr);
        _isRunning = true;
    }
    if (!TakeRequest()) EvaluateChain();
    if (CanDebug() && _isRunning) Debug(" state machine started...");
}

void ActorStateMachine::Finish() {
    // Asked from the exit of a finish under way: that finish does it.
    if (_phase == Phase::Finishing) {
        // The last request wins: an exit hook that calls Start and then Finish leaves the machine
        // stopped.
        _pending = {};
        return;
    }
    if (_phase != Phase::Steady) {
        Hold(Request(Request::Kind::Finish));
        return;
    }
    if (!_isInitialized) {
        platform::Log::Error("You have to initialize this state machine first!");
        return;
    }
    if (!_isRunning) {
        platform::Log::Error(
            "State machine is already NOT running. You have to Start it in order to finish it.");
        return;
    }
    _pending = {};
    platform::detail::EngineScope scope;
    IActorState* current = CurrentState();
    if (CanDebug()) Debug(" ending state machine with state " + TextOf(current));
    {
        platform::ValueScope finishing(_phase, Phase::Finishing);
        if (current) current->CheckoutExit();
        GiveBack(_currentStateTransitions);
        GiveBack(_anyStateTransitions);
        ReturnIfClone(current);
        _currentState = nullptr;
        _isRunning = false;
    }
    // Counts as a switch, so an evaluation higher on the stack stops walking the lists just
    // emptied.
    ++_switchCount;
    if (CanDebug()) Debug(" state machine finished...");
    // A start asked meanwhile starts the machine again; a switch asked meanwhile is dropped, as it
    // would run a state on a stopped machine.
    Request request = std::exchange(_pending, {});
    if (request.kind == Request::Kind::Start) Start(request.actor.Get(), request.state.Get());
}

// Tells where the machine is heading: the target of a waiting request, else the state being
// entered, else the current one. Null while it is stopping with no start waiting. The answer can
// be an asset, since a waiting target has no clone yet.
IActorState* ActorStateMachine::TargetState() const {
    using Kind = Request::Kind;
    switch (_pending.kind) {
        case Kind::SetState:
            // A switch waiting for a finish is dropped with it.
            if (_phase != Phase::Finishing) return _pending.state.Get();
            return nullptr;
        case Kind::Trigger:
            if (_phase == Phase::Finishing) return nullptr;
            if (IActorState* to = BoundTarget(_pending.trigger.Get())) return to;
            break;
        case Kind::Finish:
            return nullptr;
        case Kind::Restart:
            return _pending.state.Get();
        case Kind::Start:
            // Refused while the machine runs; taken after a finish.
            if (_phase == Phase::Finishing) return _pending.state.Get();
            break;
        case Kind::None:
            break;
    }
    if (_phase == Phase::Finishing) return nullptr;
    if (_phase != Phase::Steady) return _entering.Get();
    return CurrentState();
}

// Reads the bindings and not the active clones, since during a switch the clones of the state
// being entered may not exist yet.
IActorState* ActorStateMachine::BoundTarget(TriggerActorStateTransition* trigger) const {
    if (!trigger) return nullptr;
    // Any-state triggers stay active across switches and are looked up first.
    for (const ActorStateBinding& binding : _anyStateBindings)
        if (binding.Transition.Transition.Get() == trigger) return binding.ToState.Get();
    IActorState* entering = _entering.Get();
    auto entry = entering ? _directStateBindings.find(Identity(entering->RealReference()))
                          : _directStateBindings.end();
    if (entry == _directStateBindings.end()) return nullptr;
    for (const ActorStateBinding& binding : entry->second)
        if (!binding.Transition.TransitionOnFinish && binding.Transition.Transition.Get() == trigger)
            return binding.ToState.Get();
    return nullptr;
}

// Holds one request, and a newer one replaces it. SetState(A) then SetState(B) in an exit hook
// enters B alone, while Finish then Start(C) becomes a Restart that does both.
void ActorStateMachine::Hold(Request request) {
    using Kind = Request::Kind;
    // A finish waiting for a start asked after it: the machine finishes, then starts.
    if (request.kind == Kind::Start && (_pending.kind == Kind::Finish || _pending.kind == Kind::Restart))
        request.kind = Kind::Restart;
    _pending = std::move(request);
}

// Works off the waiting request and those its hooks leave behind. True means it switched, finished
// or met the bound, so the caller must not evaluate; false leaves that to the caller.
bool ActorStateMachine::TakeRequest() {
    using Kind = Request::Kind;
    bool switched = false;
    // Each switch taken here may leave a request of its own; a cycle of them stops at the bound.
    while (_pending.kind != Kind::None) {
        Request request = std::exchange(_pending, {});
        // Refused at the bound before anything is left: the state entered last keeps running.
        if (request.kind != Kind::Finish && request.kind != Kind::Start && ChainSpent()) return true;
        if (request.kind == Kind::Finish || request.kind == Kind::Restart) {
            Finish();
            // A start asked during that finish has started the machine already: it came last.
            if (request.kind == Kind::Restart && !_isRunning) Start(request.actor.Get(), request.state.Get());
            return true;
        }
        if (request.kind == Kind::Start) {
            // The machine runs: refused with its error, as if asked right after.
            Start(request.actor.Get(), request.state.Get());
            continue;
        }
        IActorState* target = request.state.Get();
        IActorStateTransition* transition = nullptr;
        if (request.kind == Kind::Trigger) {
            TriggerActorStateTransition* clone = ActiveTrigger(request.trigger.Get());
            if (!clone) continue;
            target = clone->ToState();
            transition = clone;
        }
        // Calls Switch and not StartState, which would come back into this loop by recursion.
        Switch(target, transition);
        switched = true;
    }
    // Evaluated once after the last switch; this loop does not evaluate the states passed on the
    // way.
    if (switched) EvaluateChain();
    return switched;
}

// Does nothing during a start, switch or finish, because the lists are changing then.
void ActorStateMachine::EvaluateTransitions() {
    if (_phase != Phase::Steady) return;
    EvaluateChain();
}

// Evaluates until a round makes no switch. If A leads to B and B to C, the first round enters B,
// the second enters C, and the third leaves _switchCount alone, which ends the loop.
void ActorStateMachine::EvaluateChain() {
    // A switch made by a hook inside a running evaluation is picked up by its loop below.
    if (_inChain) return;
    // A condition or hook may destroy the machine's owner: its memory stays until the chain ends
    // (declared first, so it ends last).
    platform::detail::EngineScope engineScope;
    ChainCall call(*this);
    platform::FlagScope scope(_inChain);
    while (true) {
        uint64_t before = _switchCount;
        EvaluateOnce();
        if (_switchCount == before || ChainSpent()) return;
    }
}

// With a bound of 3, the count passes at 0, 1 and 2 and is spent at 3. The exchange logs the error
// once per chain, though several callers may ask on the way out.
bool ActorStateMachine::ChainSpent() {
    if (_chainSwitches < static_cast<uint64_t>(kMaxSwitchChain)) return false;
    if (!std::exchange(_chainReported, true)) ReportChain();
    return true;
}

void ActorStateMachine::ReportChain() const {
    IActorState* current = CurrentState();
    platform::Log::Error(ActorName() + " state machine stopped evaluating after " +
                         std::to_string(_chainSwitches) + " switches in one evaluation, in state " +
                         (current ? current->Name() : std::string("none")));
}

// Starts at most one switch of its own, in a fixed order: any-state callbacks, the state's own
// callbacks, any-state transitions, own transitions.
void ActorStateMachine::EvaluateOnce() {
    IActorState* current = CurrentState();
    if (!current) return;
    const uint64_t serial = _switchCount;
    // Records name assets while the current state may be a clone, so re-entry is tested against
    // the asset.
    IActorState* currentRef = current->RealReference();

    // Conditions are copied before they are asked: a condition may add to the list it sits in.
    // Records added during the walk count from the next evaluation.
    const size_t anyCount = _anyCallbackTransitions.size();
    // The first limit leaves out records added meanwhile; the second covers records removed.
    for (size_t i = 0; i < anyCount && i < _anyCallbackTransitions.size(); ++i) {
        TransitionCondition condition = _anyCallbackTransitions[i].Callback;
        bool fired = condition && condition();
        // The condition itself caused a switch, so the rest of this walk concerns a state already
        // left.
        if (_switchCount != serial) return;
        if (!fired || i >= _anyCallbackTransitions.size()) continue;
        const CallbackTransitionInfo& record = _anyCallbackTransitions[i];
        // Ends the any-state walk and goes on to the state's own callbacks, where a blocked record
        // is merely passed over.
        if (record.ToState() == currentRef && record.disallowReenter) break;
        // Copied to a member because the switch gets a pointer to it, and hooks may change the
        // list it came from.
        _firedCallback = record;
        StartState(_firedCallback.ToState(), &_firedCallback);
        return;
    }

    const void* currentId = Identity(currentRef);
    auto direct = _callbackDirectTransitions.find(currentId);
    const size_t directCount = direct == _callbackDirectTransitions.end() ? 0 : direct->second.size();
    for (size_t i = 0; i < directCount; ++i) {
        // Looked up again here and after the condition: the callback may remove a record, and with
        // the last one the whole list.
        direct = _callbackDirectTransitions.find(currentId);
        if (direct == _callbackDirectTransitions.end() || i >= direct->second.size()) break;
        TransitionCondition condition = direct->second[i].Callback;
        bool fired = condition && condition();
        if (_switchCount != serial) return;
        direct = _callbackDirectTransitions.find(currentId);
        if (!fired || direct == _callbackDirectTransitions.end() || i >= direct->second.size()) continue;
        const CallbackTransitionInfo& record = direct->second[i];
        if (record.ToState() == currentRef && record.disallowReenter) continue;
        _firedCallback = record;
        StartState(_firedCallback.ToState(), &_firedCallback);
        return;
    }

    Found found;
    if (!EvaluateList(_anyStateTransitions, found)) return;
    // Without superseding, an any-state result is a fallback. If it found X and the state's own
    // list finds Y, Y is entered; if that list finds nothing, X is.
    if (found.state && found.transition && found.transition->SupersedeDirectEvaluation()) {
        StartState(found.state, found.transition);
        return;
    }
    if (!EvaluateList(_currentStateTransitions, found)) return;
    if (found.state) StartState(found.state, found.transition);
}

// Leaves the target in found; false means a condition switched the state and the caller must stop.
// Take a finish entry to B followed by a transition to C: before the state finishes, the
// transition is not asked; afterwards C wins if it fires, else B.
bool ActorStateMachine::EvaluateList(std::vector<TransitionInfo>& list, Found& found) {
    IActorState* current = CurrentState();
    IActorState* currentRef = current->RealReference();
    const uint64_t serial = _switchCount;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].TransitionOnFinish) {
            // An unfinished state stops the list; what earlier steps found stays.
            if (!current->IsFinished()) return true;
            found.state = list[i].NextStateOnFinish.Get();
            found.transition = nullptr;
            continue;
        }
        ActorStateTransition* clone = list[i].Transition.Get();
        if (!clone) continue;
        bool fires = clone->Evaluate(_actor.Get());
        if (_switchCount != serial) return false;
        if (!fires) continue;
        if (clone->ToState() == currentRef && clone->DisallowReenter()) continue;
        found.state = clone->ToState();
        found.transition = clone;
        return true;
    }
    return true;
}

// Asks no condition and no DisallowReenter, so naming the current state goes through a full switch
// as well.
void ActorStateMachine::SetState(IActorState* state) {
    if (_phase != Phase::Steady) {
        Hold(Request(Request::Kind::SetState, state));
        return;
    }
    StartState(state, nullptr);
}

// Takes the trigger's asset and goes where its active clone leads, without evaluating it. With no
// active clone the call is ignored.
void ActorStateMachine::SetImmediateTransition(TriggerActorStateTransition* trigger) {
    if (_phase != Phase::Steady) {
        // Resolved when taken: the trigger active then is the one that counts.
        Hold(Request(Request::Kind::Trigger, nullptr, trigger));
        return;
    }
    TriggerActorStateTransition* clone = ActiveTrigger(trigger);
    if (!clone) return;
    StartState(clone->ToState(), clone);
}

void ActorStateMachine::StartState(IActorState* target, IActorStateTransition* transition) {
    // Made now, it comes after any request still waiting from an earlier switch.
    _pending = {};
    // A hook may destroy the machine's owner: its memory stays until the switch is done (declared
    // first, so it ends last).
    platform::detail::EngineScope scope;
    // An entry's request switches inside the switch that entered it: the chain counts both.
    ChainCall call(*this);
    // Asked before Switch, so a refusal leaves the current state as it is.
    if (ChainSpent()) return;
    Switch(target, transition);
    if (!TakeRequest()) EvaluateChain();
}

void ActorStateMachine::Switch(IActorState* target, IActorStateTransition* transition) {
    // Raised before any hook runs, so a walk higher on the stack sees the change when control
    // returns to it.
    ++_switchCount;
    ++_chainSwitches;
    IActorState* old = CurrentState();
    if (CanDebug()) {
        Debug(" Will be starting a new state with name = " + (target ? target->Name() : std::string()) +
              " - " + TextOf(target));
        Debug(" exiting it's current state " + TextOf(old));
    }
    {
        platform::ValueScope switching(_phase, Phase::Switching);
        // Lets TargetState answer during the exit; the instance replaces it below.
        _entering = target;
        if (old) old->CheckoutExit();
        IActorState* next = Instance(target);
        _entering = next;
        if (transition) transition->OnTransition(_actor.Get(), old, next);
        _onStateTransition.Raise(old, next, transition);
        // Goes back only now, because the transition hook and the listeners above still receive
        // the old state. The transition may itself be one of the clones given back next, so that
        // step waits too.
        ReturnIfClone(old);
        GiveBack(_currentStateTransitions);
        // Set first, as SetUpCurrentTransitions reads it. The transitions are in place before the
        // entry, so an entry hook can use the new state's triggers at once.
        _currentState = next;
        SetUpCurrentTransitions();
    }
    // From its entry on, the new state's requests switch at once.
    if (IActorState* next = CurrentState()) next->CheckoutEnter(_actor.Get());
}

void ActorStateMachine::SetUpCurrentTransitions() {
    IActorState* current = CurrentState();
    if (!current) return;
    auto entry = _directStateBindings.find(Identity(current->RealReference()));
    if (entry == _directStateBindings.end()) return;
    // By reference: the list stays put while a transition's start hook adds to the table.
    std::vector<ActorStateBinding>& bindings = entry->second;
    // Walks by index and reads the size each round, so a binding added to this list by a start
    // hook is set up too.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const ActorStateBinding& binding = bindings[i];
        if (binding.Transition.TransitionOnFinish) {
            _currentStateTransitions.push_back({nullptr, true, binding.Transition.NextStateOnFinish});
            continue;
        }
        ActorStateTransition* asset = binding.Transition.Transition.Get();
        if (!asset) continue;
        ActorStateTransition* clone = StartClone(asset, current, bindings[i]);
        if (clone) _currentStateTransitions.push_back({clone, false, nullptr});
    }
}

// Takes a clone of a transition from the pool and starts it; null when there is no pool or it
// yields none. GiveBack undoes this.
ActorStateTransition* ActorStateMachine::StartClone(ActorStateTransition* asset, IActorState* from,
                                                    const ActorStateBinding& binding) {
    IScriptableObjectPool* pool = _scriptableObjectPool.Get();
    if (!pool) return nullptr;
    auto* clone = platform::InterfaceCast<ActorStateTransition>(pool->Retrieve(asset));
    if (!clone) return nullptr;
    if (auto* trigger = platform::InterfaceCast<TriggerActorStateTransition>(clone)) {
        // Callers name the asset, while the clone does the work of this run; the pair links them.
        // Added before the clone starts, so ActiveTrigger already finds it during that call.
        _triggerTransitions.emplace_back(static_cast<TriggerActorStateTransition*>(asset), trigger);
    }
    clone->CheckoutStartEvaluate(_actor.Get(), from, binding.ToState.Get(), binding.DisallowReenter,
                                 binding.SupersedeDirectEvaluation);
    return clone;
}

void ActorStateMachine::GiveBack(std::vector<TransitionInfo>& list) {
    IScriptableObjectPool* pool = _scriptableObjectPool.Get();
    for (TransitionInfo& entry : list) {
        ActorStateTransition* clone = entry.Transition.Get();
        if (!clone) continue;
        clone->CheckoutStopEvaluate();
        auto trigger = std::find_if(_triggerTransitions.begin(), _triggerTransitions.end(),
                                    [clone](const auto& pair) { return pair.second == clone; });
        // Dropped before the return, so ActiveTrigger cannot hand out a clone that is back in the
        // pool.
        if (trigger != _triggerTransitions.end()) _triggerTransitions.erase(trigger);
        if (pool) pool->Return(clone);
    }
    list.clear();
}

IActorState* ActorStateMachine::Instance(IActorState* state) {
    return VStateExtensions::TakeInstance(state, _scriptableObjectPool.Get());
}

void ActorStateMachine::ReturnIfClone(IActorState* state) {
    VStateExtensions::GiveBackInstance(state, _scriptableObjectPool.Get());
}

// The first match wins. Start registers any-state clones before those of the current state, so an
// asset bound both ways gives the any-state clone, the order BoundTarget follows too.
TriggerActorStateTransition* ActorStateMachine::ActiveTrigger(TriggerActorStateTransition* asset) const {
    for (const auto& [original, clone] : _triggerTransitions) {
        if (original == asset) return clone;
    }
    return nullptr;
}

// Without an active clone the call has no effect and is not remembered for a later state.
void ActorStateMachine::PrimeTrigger(TriggerActorStateTransition* asset) {
    if (TriggerActorStateTransition* clone = ActiveTrigger(asset)) clone->PrimeTrigger();
}

void ActorStateMachine::CancelTrigger(TriggerActorStateTransition* asset) {
    if (TriggerActorStateTransition* clone = ActiveTrigger(asset)) clone->CancelTrigger();
}

std::string ActorStateMachine::ActorName() const {
    IMainBehaviour* actor = _actor.Get();
    return actor ? actor->Name() : std::string();
}

bool ActorStateMachine::CanDebug() const {
    IMainBehaviour* actor = _actor.Get();
    return actor && actor->CanDebug();
}

// The name is joined on directly, so lines begin with a space: an actor called Guard gives "Guard
// state machine started...".
void ActorStateMachine::Debug(const std::string& line) const { platform::Log::Message(ActorName() + line); }

}  // namespace varnel
