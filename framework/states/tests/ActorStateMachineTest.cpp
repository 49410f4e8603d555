/*
 * Checks which transition a state machine takes when several could fire, how it borrows copies of
 * asset states and asset transitions from a pool and returns them, and what it logs. Tests
 * describe transitions as bindings, callbacks, finish entries or triggers, start the machine and
 * look at its current state, the entry counts, the journal or the log. Initialize must come before
 * Start, while callback and finish transitions can be added before either. Start evaluates
 * transitions itself, so a condition that is already true is taken before Start returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::Callback;
using testing::FlagTransition;
using testing::Journal;
using testing::ProbeAsset;
using testing::ProbeState;
using Strings = std::vector<std::string>;

class ActorStateMachineTest : public platform::testing::WorldFixture {
  protected:
    ActorStateMachineTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        machine.onStateTransition().Add(nullptr, 1,
                                        [this](IActorState* from, IActorState* to, IActorStateTransition*) {
                                            journal->push_back("switch " + Label(from) + ">" + Label(to));
                                        });
    }
    static std::string Label(IActorState* state) {
        if (!state) return "none";
        if (auto* probe = dynamic_cast<ProbeState*>(state)) return probe->label;
        return state->Name();
    }
    // Callback and finish transitions added before this call stay in force, which many tests use:
    // they add these first and then start the machine here with or without bindings.
    void Start(IActorState* initial, const std::vector<ActorStateBinding>& bindings = {}) {
        machine.Initialize(bindings, pool);
        machine.Start(nullptr, initial);
    }
    // A null `from` makes a transition that applies in any state. A null `to` is an error that
    // Initialize logs, which the test of misuse provokes on purpose.
    ActorStateBinding Binding(IActorState* from, IActorState* to, ActorStateTransition* asset,
                              bool supersede = false, bool disallowReenter = true) {
        ActorStateBinding binding;
        binding.FromState = from;
        binding.ToState = to;
        binding.DisallowReenter = disallowReenter;
        binding.SupersedeDirectEvaluation = supersede;
        binding.Transition.Transition = asset;
        return binding;
    }
    // The flag is reached through a pointer that copies of the asset share. A test can therefore
    // raise it on the asset after the machine has taken its clones, and the clones see the change.
    FlagTransition* Flag(const std::string& name, bool up) {
        auto* asset = platform::DataAsset::Create<FlagTransition>(name);
        *asset->flag = up;
        return asset;
    }
    ProbeAsset* Asset(const std::string& name) {
        auto* asset = platform::DataAsset::Create<ProbeAsset>(name);
        asset->journal = journal;
        return asset;
    }

    // Stays above the states, whose initialisers take it: members are initialised in the order of
    // their declaration.
    Journal journal = std::make_shared<Strings>();
    GeneralScriptableObjectPool* pool;
    ProbeState a{"A", journal};
    ProbeState b{"B", journal};
    ProbeState c{"C", journal};
    ActorStateMachine machine;
    // Constant conditions for Callback(), which receives their addresses. A test that needs a
    // condition to change uses a local variable instead.
    bool yes = true;
    bool no = false;
};

// The callback from any state into A fires, but A is current and may not be entered again. That
// ends the step for any state, so the callback into B is not asked although its condition holds.
// The callbacks out of A are asked next and lead to C.
TEST_F(ActorStateMachineTest, ARefusedAnyCallbackIntoTheCurrentStateEndsItsStepButDirectCallbacksAreAsked) {
    bool fires = true;
    // One switch only: every condition drops with the first switch.
    machine.onStateTransition().Add(nullptr, 2, [&](IActorState* from, IActorState*, IActorStateTransition*) {
        // The start's own report has a null `from` and must not lower the flag, or nothing would
        // be left to fire when the start evaluates.
        if (from) fires = false;
    });
    machine.AddCallbackTransition(Callback(nullptr, &a, &fires, true, 1));
    machine.AddCallbackTransition(Callback(nullptr, &b, &fires, true, 2));
    machine.AddCallbackTransition(Callback(&a, &c, &fires, true, 3));
    Start(&a);
    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(b.enters, 0);
}

// Unlike a refused callback from any state, a refused direct one does not end its step: the
// callback from A to A is skipped, the one from A to B is asked next, and the single entry of A is
// the start's.
TEST_F(ActorStateMachineTest, ADirectCallbackIntoTheCurrentStateWithReentryRefusedIsPassedOver) {
    machine.AddCallbackTransition(Callback(&a, &a, &yes, true, 1));
    machine.AddCallbackTransition(Callback(&a, &b, &yes, true, 2));
    Start(&a);
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(a.enters, 1);
}

TEST_F(ActorStateMachineTest, ACallbackIntoTheCurrentStateWithReentryAllowedLeavesAndEntersItAgain) {
    bool once = false;
    machine.AddCallbackTransition(Callback(&a, &a, &once, false, 1));
    Start(&a);
    // Raised after the start, so that the evaluation within the start does not use up the one
    // re-entry that the test looks for.
    once = true;
    machine.AddCallbackTransition(Callback(&a, &b, &no, true, 2));
    // Fires once: the condition is lowered by the re-entry itself.
    machine.onStateTransition().Add(
        nullptr, 2, [&](IActorState*, IActorState*, IActorStateTransition*) { once = false; });
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(*journal, (Strings{"enter A", "switch none>A", "exit A", "switch A>A", "enter A"}));
}

TEST_F(ActorStateMachineTest, AnyStateTransitionsSupersedeOrWaitForTheCurrentStateList) {
    struct Case {
        bool supersede;
        bool currentFires;
        bool finishEntry;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, false, "B"},    // superseding: taken before the current-state list
        {false, true, false, "C"},   // the current-state list fires and wins
        {false, false, false, "B"},  // the current-state list finds nothing
        {false, false, true, "C"},   // a finished finish entry wins over the kept any-state result
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.expected + std::string(tc.supersede ? " superseding" : "") +
                     (tc.finishEntry ? " finish" : ""));
        journal->clear();
        ProbeState from{"A", journal};
        ProbeState anyTarget{"B", journal};
        ProbeState target{"C", journal};
        ActorStateMachine local;
        // Both flags are down during the start, which therefore stays in the first state. Raised
        // together afterwards, they compete in one evaluation.
        auto* anyFlag = Flag("Any", false);
        auto* currentFlag = Flag("Current", false);
        std::vector<ActorStateBinding> bindings{Binding(nullptr, &anyTarget, anyFlag, tc.supersede),
                                                Binding(&from, &target, currentFlag)};
        local.Initialize(bindings, pool);
        if (tc.finishEntry) local.AddFinishTransition(&from, &target);
        // Keeps the first switch after the start, since the evaluation goes on after it. In the
        // second case the machine goes to C, and there the flag of the any-state transition is
        // still up and leads on to B, so the final state would hide who won.
        std::string firstTarget;
        local.onStateTransition().Add(nullptr, 1,
                                      [&](IActorState* old, IActorState* to, IActorStateTransition*) {
                                          if (old && firstTarget.empty()) firstTarget = Label(to);
                                      });
        local.Start(nullptr, &from);
        *anyFlag->flag = true;
        *currentFlag->flag = tc.currentFires;
        if (tc.finishEntry) from.Finish();
        local.EvaluateTransitions();
        EXPECT_EQ(firstTarget, tc.expected);
        // Stops the machine while the states and the listener's variables of this round still
        // exist.
        local.Finish();
    }
}

// F finishes during its own entry, so both entries are ready when the start evaluates. The later
// one replaces the earlier one as the result, and A is not entered even in passing.
TEST_F(ActorStateMachineTest, OfTwoFinishTransitionsTheOneAddedLastIsTaken) {
    ProbeState finishing{"F", journal, true};
    machine.AddFinishTransition(&finishing, &a);
    machine.AddFinishTransition(&finishing, &b);
    Start(&finishing);
    EXPECT_EQ(machine.CurrentState(), &b);
    EXPECT_EQ(a.enters, 0);
}

TEST_F(ActorStateMachineTest,
       AnUnfinishedFinishEntryStopsTheListAndAFinishedOneGivesWayToALaterFiringTransition) {
    // Finish entry first, then a firing asset transition, in one list.
    std::vector<ActorStateBinding> bindings{Binding(&a, &c, Flag("Go", true))};
    // The finish entry comes first in A's list: it is added before the authored bindings are sorted.
    ActorStateMachine ordered;
    ordered.AddFinishTransition(&a, &b);
    ordered.Initialize(bindings, pool);
    ordered.Start(nullptr, &a);
    EXPECT_EQ(ordered.CurrentState(), &a) << "the unfinished finish entry stops the list";
    a.Finish();
    // The finished entry makes B the candidate but does not end the list. The transition into C is
    // asked next, its flag has been up all along, and its target replaces B.
    ordered.EvaluateTransitions();
    EXPECT_EQ(ordered.CurrentState(), &c) << "a later firing transition overrides the finish entry";
    EXPECT_EQ(b.enters, 0);
    ordered.Finish();
}

TEST_F(ActorStateMachineTest, APrimedTriggerFiresOnceAndPrimingAnInactiveOneDoesNothing) {
    auto* trigger = platform::DataAsset::Create<TriggerActorStateTransition>("Jump");
    Start(&a, {Binding(&a, &b, trigger), Binding(&b, &a, Flag("Back", false))});
    ASSERT_TRUE(machine.ContainsTrigger(trigger));
    // An evaluation alone does not fire a trigger: until it is primed, its condition does not
    // hold.
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), &a);

    machine.PrimeTrigger(trigger);
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), &b);
    // The trigger belongs to a binding out of A, so it is not among the active ones while B is
    // current.
    EXPECT_FALSE(machine.ContainsTrigger(trigger));

    machine.PrimeTrigger(trigger);  // inactive in B
    machine.SetState(&a);
    EXPECT_EQ(machine.CurrentState(), &a) << "the trigger's fresh clone is not primed";
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), &a);
}

TEST_F(ActorStateMachineTest, SetImmediateTransitionTakesTheActiveTriggersTarget) {
    auto* trigger = platform::DataAsset::Create<TriggerActorStateTransition>("Jump");
    auto* other = platform::DataAsset::Create<TriggerActorStateTransition>("Other");
    Start(&a, {Binding(&a, &b, trigger)});
    // This trigger is in no binding, so the request finds nothing to take and the machine stays
    // where it is. The next request needs no evaluation afterwards: the call makes the switch
    // itself.
    machine.SetImmediateTransition(other);
    EXPECT_EQ(machine.CurrentState(), &a);
    machine.SetImmediateTransition(trigger);
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(ActorStateMachineTest,
       AStateFinishingDuringItsEntryIsLeftInTheSameEvaluationAndEachSwitchIsReportedBeforeTheEntry) {
    ProbeState finishing{"F", journal, true};
    machine.AddFinishTransition(&finishing, &a);
    Start(&finishing);
    EXPECT_EQ(machine.CurrentState(), &a);
    // At the start the report follows the entry, "enter F" then "switch none>F". At the switch it
    // precedes it, "switch F>A" then "enter A".
    EXPECT_EQ(*journal, (Strings{"enter F", "switch none>F", "exit F", "switch F>A", "enter A"}));
}

TEST_F(ActorStateMachineTest, AnAssetStateGetsAFreshCloneAtEverySwitchAndGivesItBack) {
    ProbeAsset* idle = Asset("Idle");
    machine.AddCallbackTransition(Callback(idle, &b, &no, true, 1));
    Start(idle);
    auto* first = dynamic_cast<ProbeAsset*>(machine.CurrentState());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, idle);
    EXPECT_TRUE(first->IsClone());
    EXPECT_EQ(first->RealReference(), idle);
    EXPECT_TRUE(first->IsRunning());

    machine.SetState(&b);
    // The pointer can still be read after the switch because the pool keeps a returned copy,
    // marked as inactive, instead of destroying it.
    EXPECT_FALSE(first->IsActive()) << "given back at the switch";
    EXPECT_FALSE(first->IsRunning());

    machine.SetState(idle);
    // Not compared with the first copy, since a pool may hand the same object out again. What
    // counts is that it is active and stems from the same asset.
    auto* second = dynamic_cast<ProbeAsset*>(machine.CurrentState());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->RealReference(), idle);
    machine.Finish();
    EXPECT_FALSE(second->IsActive()) << "given back at Finish";
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

TEST_F(ActorStateMachineTest, ALaterStartTakesFreshTransitionClones) {
    auto* go = Flag("Go", false);
    // One asset used in two bindings gives two clones, one for each binding, which is the count
    // checked below.
    Start(&a, {Binding(nullptr, &b, go), Binding(&a, &c, go)});
    const auto& registry = pool->RegistryOf(go);
    ASSERT_EQ(registry.ActiveObjects.size(), 2u);
    auto* clone = dynamic_cast<ActorStateTransition*>(registry.ActiveObjects[0].Get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsRunning());
    machine.Finish();
    EXPECT_TRUE(registry.ActiveObjects.empty());
    EXPECT_FALSE(clone->IsRunning());

    // Started again without a new Initialize: the bindings are kept, and the clones returned by
    // the finish are replaced by two active ones.
    machine.Start(nullptr, &a);
    EXPECT_EQ(registry.ActiveObjects.size(), 2u);
    *go->flag = true;
    // Two switches lead to B. In A the current-state list wins over the any-state transition, so
    // the machine goes to C. C has no list of its own, so the any-state transition leads on to B,
    // where it may not enter again.
    machine.EvaluateTransitions();
    EXPECT_EQ(machine.CurrentState(), &b) << "the fresh clones see the asset's condition";
}

// The flag is down and the inversion is set on the asset, so the clone taken by the start fires at
// once.
TEST_F(ActorStateMachineTest, ANotTransitionFiresOnTheInvertedCondition) {
    auto* go = Flag("Go", false);
    go->SetNot(true);
    Start(&a, {Binding(&a, &b, go)});
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(ActorStateMachineTest, ACycleOfSwitchesStopsAtTheBoundWithOneError) {
    machine.AddCallbackTransition(Callback(&a, &b, &yes, true, 1));
    machine.AddCallbackTransition(Callback(&b, &a, &yes, true, 2));
    Start(&a);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              " state machine stopped evaluating after 64 switches in one evaluation, in state " +
                  machine.CurrentState()->Name());
    // One entry by the start and 64 by the switches. Beginning in A, that makes 33 entries of A
    // and 32 of B.
    EXPECT_EQ(a.enters + b.enters, 65);
}

TEST_F(ActorStateMachineTest, ASwitchMadeByAConditionEndsTheInterruptedEvaluation) {
    bool switched = false;
    CallbackTransitionInfo hijack;
    hijack.fromState = &a;
    hijack.toState = &b;
    // Switches to C while it is being asked, then still answers true. That answer belongs to an
    // evaluation of A, which is over, so neither it nor the second transition into B may be taken.
    // The flag limits the switch to the first time it is asked.
    hijack.Callback = TransitionCondition::FromLambda(nullptr, 9, [&] {
        if (!switched) {
            switched = true;
            machine.SetState(&c);
        }
        return true;
    });
    machine.AddCallbackTransition(hijack);
    machine.AddCallbackTransition(Callback(&a, &b, &yes, true, 2));
    Start(&a);
    EXPECT_EQ(machine.CurrentState(), &c);
    EXPECT_EQ(b.enters, 0);
}

TEST_F(ActorStateMachineTest, ARemovedCallbackTransitionNoLongerFires) {
    CallbackTransitionInfo go = Callback(&a, &b, &yes, true, 1);
    machine.AddCallbackTransition(go);
    machine.RemoveCallbackTransition(go);
    machine.RemoveCallbackTransition(go);  // absent: nothing
    Start(&a);
    EXPECT_EQ(machine.CurrentState(), &a);
}

// Five of these calls each add one error, in the order listed below: the start and the finish
// before Initialize, the binding without a target, the second start and the second finish. The
// refused start with B leaves A running.
TEST_F(ActorStateMachineTest, LifecycleMisuseIsLoggedAndChangesNothing) {
    machine.Start(nullptr, &a);
    machine.Finish();
    machine.Initialize({Binding(&a, nullptr, nullptr)}, pool);
    machine.Start(nullptr, &a);
    machine.Start(nullptr, &b);
    EXPECT_EQ(machine.CurrentState(), &a);
    machine.Finish();
    machine.Finish();
    EXPECT_EQ(log.Errors(),
              (Strings{
                  "You have to initialize this state machine first!",
                  "You have to initialize this state machine first!",
                  "ToState cannot be null!",
                  "State machine is already running. You have to Finish it in order to start it again.",
                  "State machine is already NOT running. You have to Start it in order to finish it.",
              }));
}

// An asset state runs as a copy from a pool, so without a pool there is nothing to run. The start
// is given up with one error and the machine stays stopped.
TEST_F(ActorStateMachineTest, AnAssetInitialStateWithoutAPoolIsRefused) {
    ProbeAsset* idle = Asset("Idle");
    machine.Initialize({}, nullptr);
    machine.Start(nullptr, idle);
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_EQ(log.Errors(), (Strings{"null failed to provide ScriptableObjectPool!"}));
}

// A main that asks for the extra log lines.
class DebuggedMain : public varnel::testing::MainStub<IMainBehaviour, MainTypes::Custom> {
  public:
    const std::string& Name() const override { return name; }
    // The machine's messages are expected while this gives true, and none at all otherwise.
    bool CanDebug() const override { return debug; }
    std::string name = "Hero";
    bool debug = true;
};

TEST_F(ActorStateMachineTest, AMainThatDebugsHearsTheMachineStartSwitchAndFinish) {
    ProbeAsset* idle = Asset("Idle");
    // Set on the asset and carried over to the copy that runs. The copy finishes during its entry,
    // so the start already includes the switch to B.
    idle->finishOnEnter = true;
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debugging" : "quiet");
        DebuggedMain main;
        main.debug = debug;
        ActorStateMachine local;
        local.AddFinishTransition(idle, &b);
        local.Initialize({}, pool);
        local.Start(&main, idle);
        local.Finish();
        const std::string clone = "Idle(Clone) (ProbeAsset)";
        // The line about the finished start comes after those of the switch to B, because that
        // switch happens within the start. The switch names its new state before it tells of
        // leaving the old one.
        const Strings expected{
            "Hero Will be starting with initial state " + clone,
            "Hero Will be starting a new state with name = ProbeState - ProbeState",
            "Hero exiting it's current state " + clone,
            "Hero state machine started...",
            "Hero ending state machine with state ProbeState",
            "Hero state machine finished...",
        };
        EXPECT_EQ(log.Messages(), debug ? expected : Strings{});
        log.Clear();
    }
}

// The finish transition contributes C and A, the bindings A, B and C again. Each state is
// collected once, and the null ends of the last two bindings add nothing.
TEST_F(ActorStateMachineTest, TheMachineCollectsEveryStateItsBindingsName) {
    machine.AddFinishTransition(&c, &a);
    machine.Initialize({Binding(&a, &b, Flag("Go", false)), Binding(nullptr, &c, Flag("Any", false)),
                        Binding(&b, nullptr, nullptr)},
                       pool);
    EXPECT_EQ(machine.AllStates(), (std::unordered_set<IActorState*>{&a, &b, &c}));
}

// A from-state that went takes its finish and callback transitions with it: a new state built at
// its very address is not taken for it, and the machine stays in the new state.
TEST_F(ActorStateMachineTest, AFromStateThatWentLeavesNoTransitionToANewStateAtItsAddress) {
    struct Case {
        const char* name;
        bool finishTransition;
    };
    for (const Case& tc : {Case{"finish", true}, Case{"callback", false}}) {
        SCOPED_TRACE(tc.name);
        // Raw storage, aligned for a state, in which one state is built after another. This
        // guarantees that the second has the very address of the first, which separate allocations
        // would not.
        alignas(ProbeState) unsigned char room[sizeof(ProbeState)];
        auto* gone = new (room) ProbeState("Gone", journal, true);
        ActorStateMachine local;
        if (tc.finishTransition) {
            local.AddFinishTransition(gone, &a);
        } else {
            local.AddCallbackTransition(Callback(gone, &a, &yes, true, 1));
        }
        gone->~ProbeState();
        // Finishes during its entry as the first one did. A finish entry still tied to this
        // address would therefore fire during the start and lead to A, and so would the callback,
        // whose condition is true throughout.
        auto* fresh = new (room) ProbeState("Fresh", journal, true);
        // Another entry after the state went drops the entries of the gone one.
        local.AddFinishTransition(&b, &c);
        local.Initialize({}, pool);
        local.Start(nullptr, fresh);
        EXPECT_EQ(local.CurrentState(), fresh);
        EXPECT_EQ(a.enters, 0);
        // The machine leaves the state before its destructor is called by hand, which is needed
        // for an object built in raw storage.
        local.Finish();
        fresh->~ProbeState();
    }
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
