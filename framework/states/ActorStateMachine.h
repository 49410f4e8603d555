#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/ActorStateTransition.h"
#include "framework/states/IActorState.h"
#include "framework/states/IActorStateTransition.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

using TransitionCondition = platform::Delegate<bool()>;
using TransitionAction = platform::Delegate<void(IMainBehaviour*, IActorState*, IActorState*)>;

// A transition built in code: a condition, a target and an optional action. States and
// conditions given to it must outlive the machine that holds it.
struct CallbackTransitionInfo final : public IActorStateTransition {
    // Carried for its authors; the machine does not consult it.
    bool WaitForFinish = false;
    TransitionCondition Callback;
    TransitionAction TransitionCallback;
    // None: from any state.
    platform::InterfaceRef<IActorState> fromState;
    platform::InterfaceRef<IActorState> toState;
    bool disallowReenter = false;
    bool supersedeDirectEvaluation = false;

    IActorState* FromState() const { return fromState.Get(); }
    void OnTransition(IMainBehaviour* actor, IActorState* from, IActorState* to) override {
        if (TransitionCallback) TransitionCallback(actor, from, to);
    }
    IActorState* ToState() const override { return toState.Get(); }
    bool SupersedeDirectEvaluation() const override { return supersedeDirectEvaluation; }
    IActorStateTransition* RealReference() override { return this; }
    bool IsPooled() const override { return false; }
    void CheckoutStartEvaluate(IMainBehaviour*, IActorState*, IActorState*, bool, bool) override {}
    void CheckoutStopEvaluate() override {}

    bool operator==(const CallbackTransitionInfo& o) const {
        return WaitForFinish == o.WaitForFinish && Callback == o.Callback &&
               TransitionCallback == o.TransitionCallback && fromState == o.fromState &&
               toState == o.toState && disallowReenter == o.disallowReenter &&
               supersedeDirectEvaluation == o.supersedeDirectEvaluation;
    }
};

// One entry of a transition list: an asset transition (the authored asset in a binding, the
// running clone in a machine), or a finish transition without an asset.
struct TransitionInfo {
    platform::Ref<ActorStateTransition> Transition;
    bool TransitionOnFinish = false;
    platform::InterfaceRef<IActorState> NextStateOnFinish;
};

// An authored transition between two states; without FromState it leaves any state.
struct ActorStateBinding {
    platform::InterfaceRef<IActorState> FromState;
    platform::InterfaceRef<IActorState> ToState;
    bool DisallowReenter = false;
    bool SupersedeDirectEvaluation = false;
    TransitionInfo Transition;
};

struct ActorStateMachineData {
    std::vector<ActorStateBinding> Bindings;
    platform::InterfaceRef<IActorState> InitialState;
};

// Runs one state at a time for one main and switches on transitions. It is evaluated from
// outside; after every switch it evaluates again, so a chain of switches completes in one call.
// A request made while it stands between two states (from the old state's exit to the new one's
// entry, during a start until it runs, during a finish until it stops) waits as its one pending
// request, the last one standing, and is taken once the start, switch or finish is done.
class ActorStateMachine {
  public:
    using TransitionEvent = platform::Event<IActorState*, IActorState*, IActorStateTransition*>;

    // The most switches one call makes, those its hooks ask for included (an entry's request, a
    // restart), before it gives up on a cycle.
    static constexpr int kMaxSwitchChain = 64;

    ActorStateMachine() = default;
    ActorStateMachine(const ActorStateMachine&) = delete;
    ActorStateMachine& operator=(const ActorStateMachine&) = delete;
    ~ActorStateMachine();

    void Initialize(const std::vector<ActorStateBinding>& bindings, IScriptableObjectPool* pool);
    bool IsInitialized() const { return _isInitialized; }
    void Start(IMainBehaviour* actor, IActorState* initialState);
    void Finish();
    bool IsRunning() const { return _isRunning; }
    // From the start's first step until it runs: a Finish asked meanwhile finishes it once started.
    bool IsStarting() const { return _phase == Phase::Starting; }
    IActorState* CurrentState() const { return _currentState.Get(); }
    // Where the machine is heading: the state a start or switch under way enters, else the one a
    // waiting request switches to, else the current one; none when a finish is under way or waits.
    // Guards that refuse a request for the state the machine is in read this, so that a request
    // made while it switches sees the state it is switching to, not the one it is leaving.
    IActorState* TargetState() const;

    // Nothing while the machine stands between two states: the switch evaluates when done.
    void EvaluateTransitions();
    // Switches at once with no transition, even into the current state.
    void SetState(IActorState* state);
    // Switches at once to the target of the trigger's active clone; nothing when it is inactive.
    void SetImmediateTransition(TriggerActorStateTransition* trigger);

    void AddCallbackTransition(const CallbackTransitionInfo& info);
    void RemoveCallbackTransition(const CallbackTransitionInfo& info);
    void AddFinishTransition(IActorState* fromState, IActorState* toState);

    bool ContainsTrigger(TriggerActorStateTransition* asset) const { return ActiveTrigger(asset) != nullptr; }
    void PrimeTrigger(TriggerActorStateTransition* asset);
    void CancelTrigger(TriggerActorStateTransition* asset);

    TransitionEvent& onStateTransition() { return _onStateTransition; }
    // Every from- and to-state the authored bindings name; kept for its readers, never consulted.
    const std::unordered_set<IActorState*>& AllStates() const { return _allStateSet; }

  private:
    struct Found {
        IActorState* state = nullptr;
        IActorStateTransition* transition = nullptr;
    };
    // Where the machine stands: steady, or inside a start, a switch or a finish, whose hooks'
    // requests wait for it.
    enum class Phase : uint8_t { Steady, Starting, Switching, Finishing };
    // A request kept until the start, switch or finish under way is done. A Start asked over a
    // waiting Finish keeps it: the machine finishes, then starts.
    struct Request {
        enum class Kind : uint8_t { None, SetState, Trigger, Finish, Start, Restart };
        Request() = default;
        explicit Request(Kind kind, IActorState* state = nullptr,
                         TriggerActorStateTransition* trigger = nullptr, IMainBehaviour* actor = nullptr)
            : kind(kind), state(state), trigger(trigger), actor(actor) {}
        Kind kind = Kind::None;
        platform::InterfaceRef<IActorState> state;
        platform::Ref<TriggerActorStateTransition> trigger;
        platform::InterfaceRef<IMainBehaviour> actor;
    };

    // One pass of the four steps; a switch it makes asks for another pass.
    void EvaluateOnce();
    // Evaluates until a pass makes no switch; a switch made inside a pass asks the running loop.
    void EvaluateChain();
    // Walks one list; false when the machine switched while it was asked (the pass ends).
    bool EvaluateList(std::vector<TransitionInfo>& list, Found& found);
    // A switch asked now: made at once, then the request its hooks left, then the evaluation.
    void StartState(IActorState* state, IActorStateTransition* transition);
    // Leaves the current state, records the target and enters it.
    void Switch(IActorState* target, IActorStateTransition* transition);
    // The target a trigger has once the start or switch under way is done: bound from any state
    // or from the state being entered; none when it will not be active then.
    IActorState* BoundTarget(TriggerActorStateTransition* trigger) const;
    // Keeps a request made while the machine stands between two states; the last one stands.
    void Hold(Request request);
    // Takes the request held during a start or switch; true when it switched, finished or
    // started the machine, which then evaluated.
    bool TakeRequest();
    // A start, switch or evaluation under way; the outermost of those inside one another counts
    // the chain's switches afresh.
    struct ChainCall;
    // Whether the chain has made its kMaxSwitchChain switches: the request at hand is refused, and
    // the first refusal of the chain logs its one error line.
    bool ChainSpent();
    void ReportChain() const;
    void SetUpCurrentTransitions();
    void GiveBack(std::vector<TransitionInfo>& list);
    ActorStateTransition* StartClone(ActorStateTransition* asset, IActorState* from,
                                     const ActorStateBinding& binding);
    IActorState* Instance(IActorState* state);
    void ReturnIfClone(IActorState* state);
    TriggerActorStateTransition* ActiveTrigger(TriggerActorStateTransition* asset) const;
    std::string ActorName() const;
    bool CanDebug() const;
    void Debug(const std::string& line) const;

    // By handle: the debug lines and hooks ask the main, which can go before the machine finishes.
    platform::InterfaceRef<IMainBehaviour> _actor;
    platform::InterfaceRef<IScriptableObjectPool> _scriptableObjectPool;
    bool _isInitialized = false;
    bool _isRunning = false;
    // Both by the from-state's handle identity, which no later state at its address shares; the
    // entries of a from-state that went are dropped as entries are added.
    static const void* Identity(IActorState* state);
    std::unordered_map<const void*, std::vector<ActorStateBinding>> _directStateBindings;
    std::vector<ActorStateBinding> _anyStateBindings;
    std::unordered_set<IActorState*> _allStateSet;
    std::vector<std::pair<TriggerActorStateTransition*, TriggerActorStateTransition*>> _triggerTransitions;
    std::vector<TransitionInfo> _anyStateTransitions;
    std::vector<TransitionInfo> _currentStateTransitions;
    std::unordered_map<const void*, std::vector<CallbackTransitionInfo>> _callbackDirectTransitions;
    std::vector<CallbackTransitionInfo> _anyCallbackTransitions;
    TransitionEvent _onStateTransition;
    platform::InterfaceRef<IActorState> _currentState;
    // The callback record that fired, copied so that its list may change during the switch.
    CallbackTransitionInfo _firedCallback;
    // Counts switches, so a walk over a list can tell that a hook switched under it.
    uint64_t _switchCount = 0;
    bool _inChain = false;
    bool _switchedInChain = false;
    int _chainDepth = 0;
    uint64_t _chainSwitches = 0;
    bool _chainReported = false;
    Phase _phase = Phase::Steady;
    // The state the start or switch under way enters.
    platform::InterfaceRef<IActorState> _entering;
    Request _pending;
};

}  // namespace varnel
