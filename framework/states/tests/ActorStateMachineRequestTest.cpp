/*
 * Makes requests of a state machine from inside the callbacks it runs while it switches, starts or
 * finishes, and checks whether each request is taken later, replaced, dropped or refused. The
 * fixture offers hooks in the states' exits and entries, in a transition's action and in a
 * transition listener, and states and listener write into one shared journal whose line order is
 * the main evidence. A typical test starts the machine in A, arms a hook, causes a switch and
 * compares the journal, the current state, the running states and the error log. That order
 * matters, since a hook armed earlier can be run by the start itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/ActorStateMachine.h"
#include "framework/states/tests/StateTestSupport.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::Fire;
using testing::Hook;
using testing::HookState;
using testing::Journal;
using testing::ProbeState;
using Strings = std::vector<std::string>;

// An asset state writing into a journal, whose copies share its hooks: the entry, the exit and
// the return of a copy to its pool each run their hook once.
class RequestingAsset : public platform::Cloneable<RequestingAsset, ActorState> {
  public:
    struct Hooks {
        Hook enter, exit, back;
    };
    // Empty until the fixture's Asset() sets it. The entry and exit below dereference it, so an
    // asset made in another way needs a journal before it runs.
    Journal journal;
    // Tests set hooks on the asset after the machine has already started a copy of it, as with
    // `idle->hooks->exit`. Through the shared pointer the running copy sees them too.
    std::shared_ptr<Hooks> hooks = std::make_shared<Hooks>();

  protected:
    // The line is written before the hook runs, so whatever the hook causes stands after this
    // entry in the journal.
    void OnAnyEnter() override {
        journal->push_back("enter " + Name());
        Fire(hooks->enter);
    }
    void OnAnyExit() override {
        journal->push_back("exit " + Name());
        Fire(hooks->exit);
    }
    // The base class handles the return first, so a request made by the hook arrives after that
    // part is done.
    void OnCheckoutReturn() override {
        ActorState::OnCheckoutReturn();
        Fire(hooks->back);
    }
};

// Where a request is made while the machine goes from one state to the next.
enum class RequestFrom { OldExit, TransitionAction, TransitionListener, PoolReturn, NewEntry };

std::string TextOf(RequestFrom from) {
    switch (from) {
        case RequestFrom::OldExit:
            return "the old state's exit";
        case RequestFrom::TransitionAction:
            return "the transition's action";
        case RequestFrom::TransitionListener:
            return "a transition listener";
        case RequestFrom::PoolReturn:
            return "the old copy's return to its pool";
        case RequestFrom::NewEntry:
            return "the new state's entry";
    }
    return "";
}

// Request() turns these into calls. SetState and Start both name C, and the trigger leads from B
// to C, so a request that was carried out shows itself by C running, or by nothing running after
// Finish.
enum class Asked { SetState, Trigger, Finish, Start };

std::string TextOf(Asked ask) {
    switch (ask) {
        case Asked::SetState:
            return "SetState";
        case Asked::Trigger:
            return "a trigger";
        case Asked::Finish:
            return "Finish";
        case Asked::Start:
            return "Start";
    }
    return "";
}

// A machine of three probe states A, B and C: a code transition A -> B fires on `go` with an
// action, a trigger leads from B to C, and every switch is journalled.
class ActorStateMachineRequestTest : public platform::testing::WorldFixture {
  protected:
    ActorStateMachineRequestTest() {
        pool = platform::SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
        machine.onStateTransition().Add(nullptr, 1,
                                        [this](IActorState* from, IActorState* to, IActorStateTransition*) {
                                            // Written before the hook fires, so a switch requested
                                            // by the listener is journalled after the one that the
                                            // listener is hearing about.
                                            journal->push_back("switch " + Label(from) + ">" + Label(to));
                                            Fire(listenerHook);
                                        });
        trigger = platform::DataAsset::Create<TriggerActorStateTransition>("Jump");
        ActorStateBinding binding;
        // The trigger leads out of B and no other state. Asked for while A is being left, it can
        // therefore succeed only if the machine keeps the request until B is the current state.
        binding.FromState = &b;
        binding.ToState = &c;
        binding.DisallowReenter = true;
        binding.Transition.Transition = trigger;
        machine.Initialize({binding}, pool);
        CallbackTransitionInfo info;
        info.fromState = &a;
        info.toState = &b;
        info.disallowReenter = true;
        // Reads the field each time it is asked, so a test releases the switch from A to B by
        // setting `go` and asking for an evaluation.
        info.Callback = TransitionCondition::FromLambda(nullptr, 1, [this] { return go; });
        info.TransitionCallback = TransitionAction::FromLambda(
            nullptr, 2, [this](IMainBehaviour*, IActorState*, IActorState*) { Fire(actionHook); });
        machine.AddCallbackTransition(info);
    }
    // A null state gives "none", so the report of a start from nothing into A reads "switch
    // none>A". States that are not probes fall back to their name.
    static std::string Label(IActorState* state) {
        if (!state) return "none";
        if (auto* probe = dynamic_cast<ProbeState*>(state)) return probe->label;
        return state->Name();
    }
    // Makes a hook that can be stored and run later. It holds the fixture by pointer and the kind
    // of request by value, so it is valid for as long as the fixture lives.
    Hook Request(Asked ask) {
        return [this, ask] {
            switch (ask) {
                case Asked::SetState:
                    machine.SetState(&c);
                    break;
                case Asked::Trigger:
                    machine.SetImmediateTransition(trigger);
                    break;
                case Asked::Finish:
                    machine.Finish();
                    break;
                case Asked::Start:
                    machine.Start(nullptr, &c);
                    break;
            }
        };
    }
    // The hook named by `from` of a switch from A to B.
    Hook& HookOf(RequestFrom from) {
        switch (from) {
            case RequestFrom::OldExit:
                return a.exitHook;
            case RequestFrom::TransitionAction:
                return actionHook;
            case RequestFrom::TransitionListener:
                return listenerHook;
            case RequestFrom::NewEntry:
                return b.enterHook;
            case RequestFrom::PoolReturn:
                break;
        }
        // Reached for PoolReturn: A and B are plain members of the fixture, not pooled copies, so
        // they have no such hook. The spare member gives the function something to return by
        // reference.
        return unused;
    }
    // Asks the states themselves and not the machine, so a state that was left behind still
    // running shows up beside the current one. The labels come in the order A, B, C.
    Strings Running() const {
        Strings running;
        for (const HookState* state : {&a, &b, &c})
            if (state->IsRunning()) running.push_back(state->label);
        return running;
    }
    RequestingAsset* Asset(const std::string& name) {
        auto* asset = platform::DataAsset::Create<RequestingAsset>(name);
        asset->journal = journal;
        return asset;
    }
    // No copy of the asset is out, and none went back twice.
    void ExpectEveryCopyBackOnce(RequestingAsset* asset) {
        const auto& registry = pool->RegistryOf(asset);
        // Holds the addresses of the copies that lie in the pool. A copy put back twice fills two
        // places in the list but one in the set, so the sizes differ, for example 1 against 2.
        std::set<const void*> unique;
        for (const auto& copy : registry.InActiveObjects) unique.insert(copy.Get());
        EXPECT_EQ(unique.size(), registry.InActiveObjects.size()) << asset->Name() << " went back twice";
        EXPECT_TRUE(registry.ActiveObjects.empty()) << asset->Name();
    }

    // Must stay above the states: members are initialised in the order of their declaration, and
    // the three states take the journal in their initialisers.
    Journal journal = std::make_shared<Strings>();
    GeneralScriptableObjectPool* pool;
    TriggerActorStateTransition* trigger;
    HookState a{"A", journal};
    HookState b{"B", journal};
    HookState c{"C", journal};
    // Declared after the states and so destroyed before them, which keeps the states it points to
    // alive for its whole life.
    ActorStateMachine machine;
    bool go = false;
    Hook actionHook;
    Hook listenerHook;
    Hook unused;
};

// Tries every pairing of four places and three requests. The place makes no difference to the
// expected journal: the switch from A to B is completed first, with B's entry, and then the
// request is carried out from B.
TEST_F(ActorStateMachineRequestTest, ARequestMadeWhileSwitchingIsTakenOnceTheNewStateIsEntered) {
    for (RequestFrom from : {RequestFrom::OldExit, RequestFrom::TransitionAction,
                             RequestFrom::TransitionListener, RequestFrom::NewEntry}) {
        for (Asked ask : {Asked::SetState, Asked::Trigger, Asked::Finish}) {
            SCOPED_TRACE(TextOf(ask) + " from " + TextOf(from));
            journal->clear();
            log.Clear();
            // Lowered before the start, which evaluates transitions too: with the value left over
            // from the round before, the machine would go on to B before the hook is armed.
            go = false;
            machine.Start(nullptr, &a);
            journal->clear();
            // Armed after the start because a start also calls the transition listener, with
            // "switch none>A", and would run a listener hook too early.
            HookOf(from) = Request(ask);
            go = true;
            machine.EvaluateTransitions();
            if (ask == Asked::Finish) {
                // Finishing leaves B without a switch report: no line follows "exit B", since
                // there is no state to go to.
                EXPECT_EQ(*journal, (Strings{"exit A", "switch A>B", "enter B", "exit B"}));
                EXPECT_FALSE(machine.IsRunning());
                EXPECT_EQ(machine.CurrentState(), nullptr);
                EXPECT_EQ(Running(), Strings{});
            } else {
                // Taken after B's entry, as if asked right after the switch: B is entered and left once.
                EXPECT_EQ(*journal,
                          (Strings{"exit A", "switch A>B", "enter B", "exit B", "switch B>C", "enter C"}));
                EXPECT_EQ(machine.CurrentState(), &c);
                EXPECT_EQ(Running(), Strings{"C"});
                // Stops the machine for the next round, whose start would otherwise be refused
                // with an error. After a requested Finish it has stopped already.
                machine.Finish();
            }
            EXPECT_EQ(log.Errors(), Strings{});
        }
    }
}

TEST_F(ActorStateMachineRequestTest, TheLastRequestMadeWhileSwitchingStandsAndALaterSwitchSupersedesIt) {
    // The old state's exit asks for C and then for A again: A stands.
    machine.Start(nullptr, &a);
    journal->clear();
    a.exitHook = [this] {
        machine.SetState(&c);
        machine.SetState(&a);
    };
    // Although the last request leads back to A, the switch to B is not cancelled: A is left, B is
    // entered and left, and A is entered a second time.
    machine.SetState(&b);
    EXPECT_EQ(*journal, (Strings{"exit A", "switch A>B", "enter B", "exit B", "switch B>A", "enter A"}));
    EXPECT_EQ(machine.CurrentState(), &a);

    // The old state's exit asks for C, the new state's entry then switches to A at once: the
    // switch made later stands and C is never entered.
    journal->clear();
    a.exitHook = [this] { machine.SetState(&c); };
    b.enterHook = [this] { machine.SetState(&a); };
    machine.SetState(&b);
    EXPECT_EQ(*journal, (Strings{"exit A", "switch A>B", "enter B", "exit B", "switch B>A", "enter A"}));
    EXPECT_EQ(machine.CurrentState(), &a);
    // The count runs from the construction of the fixture, so it covers both halves: the first
    // half's request for C was replaced before it was taken as well.
    EXPECT_EQ(c.enters, 0);
    EXPECT_EQ(Running(), Strings{"A"});
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(ActorStateMachineRequestTest, AnEvaluationAskedWhileSwitchingDoesNothingAndTheSwitchEvaluatesAfter) {
    // The old state's exit raises conditions out of A and out of B, then asks for an evaluation:
    // the one out of the state just left is not taken, the one out of the new state is.
    bool fromA = false;
    bool fromB = false;
    // Both conditions lead to C, so the final state alone could not tell which one was taken. The
    // journal can: "switch A>C" would come from the first, "switch B>C" from the second.
    machine.AddCallbackTransition(testing::Callback(&a, &c, &fromA, true, 5));
    machine.AddCallbackTransition(testing::Callback(&b, &c, &fromB, true, 6));
    machine.Start(nullptr, &a);
    journal->clear();
    a.exitHook = [&] {
        fromA = true;
        fromB = true;
        // Runs while A is still being left. If this call evaluated at once, the condition out of
        // A, raised two lines above, would send the machine to C without passing through B.
        machine.EvaluateTransitions();
    };
    machine.SetState(&b);
    EXPECT_EQ(*journal, (Strings{"exit A", "switch A>B", "enter B", "exit B", "switch B>C", "enter C"}));
    EXPECT_EQ(Running(), Strings{"C"});
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(ActorStateMachineRequestTest, AStartAskedWhileSwitchingIsRefusedAsIfAskedAfterIt) {
    machine.Start(nullptr, &a);
    journal->clear();
    a.exitHook = Request(Asked::Start);
    // The hook asks for a start in C while the machine is on its way to B. The switch is completed
    // as if nothing had been asked, C does not run, and the refusal is logged once.
    machine.SetState(&b);
    EXPECT_EQ(*journal, (Strings{"exit A", "switch A>B", "enter B"}));
    EXPECT_EQ(Running(), Strings{"B"});
    EXPECT_EQ(log.Errors(),
              Strings{"State machine is already running. You have to Finish it in order to start it again."});
}

TEST_F(ActorStateMachineRequestTest, ARequestFromTheStartIsTakenOnceTheMachineRuns) {
    struct Case {
        // Also selects the hook to arm in the loop below, by comparison with the text for the
        // entry. Any other text arms the listener, so the wording must match exactly.
        std::string from;
        Asked ask;
        Strings journal;
        bool running;
    };
    // The journals include the start's own lines. At a start the state is entered first and
    // reported afterwards, "enter A" then "switch none>A", while a later switch is reported before
    // the new state's entry, as in "switch A>C" then "enter C".
    const Case cases[] = {
        {"the initial state's entry",
         Asked::SetState,
         {"enter A", "switch none>A", "exit A", "switch A>C", "enter C"},
         true},
        {"the initial state's entry", Asked::Finish, {"enter A", "switch none>A", "exit A"}, false},
        {"the start's transition listener",
         Asked::SetState,
         {"enter A", "switch none>A", "exit A", "switch A>C", "enter C"},
         true},
        {"the start's transition listener", Asked::Finish, {"enter A", "switch none>A", "exit A"}, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(TextOf(tc.ask) + " from " + tc.from);
        journal->clear();
        log.Clear();
        (tc.from == "the initial state's entry" ? a.enterHook : listenerHook) = Request(tc.ask);
        machine.Start(nullptr, &a);
        EXPECT_EQ(*journal, tc.journal) << "the start is heard before the next switch";
        EXPECT_EQ(machine.IsRunning(), tc.running);
        EXPECT_EQ(machine.CurrentState(), tc.running ? &c : nullptr);
        EXPECT_EQ(Running(), tc.running ? Strings{"C"} : Strings{});
        EXPECT_EQ(log.Errors(), Strings{});
        // Needed after the SetState cases, which leave the machine running in C. The Finish cases
        // have stopped it, and a second finish would log an error.
        if (machine.IsRunning()) machine.Finish();
    }
}

TEST_F(ActorStateMachineRequestTest, ARequestFromAFinishIsDoneByItOrTakenOnceTheMachineStopped) {
    struct Case {
        Asked ask;
        Strings journal;
        // The label of the state that must run at the end, or null if the machine must have
        // stopped. The checks on the machine, its current state and the running states all derive
        // from it.
        const char* running;
    };
    const Case cases[] = {
        // A second finish is the one under way: no second exit, no error.
        {Asked::Finish, {"exit A"}, nullptr},
        // The machine starts again, so a stop listener may start the next run.
        {Asked::Start, {"exit A", "enter C", "switch none>C"}, "C"},
        // A switch on the stopped machine would run a state that no machine runs: dropped.
        {Asked::SetState, {"exit A"}, nullptr},
        {Asked::Trigger, {"exit A"}, nullptr},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(TextOf(tc.ask) + " from the exit during a finish");
        machine.Start(nullptr, &a);
        journal->clear();
        log.Clear();
        // Armed when the machine already runs in A, so the next exit of A is the one caused by the
        // finish below.
        a.exitHook = Request(tc.ask);
        machine.Finish();
        EXPECT_EQ(*journal, tc.journal);
        EXPECT_EQ(machine.IsRunning(), tc.running != nullptr);
        EXPECT_EQ(machine.CurrentState(), tc.running ? &c : nullptr);
        EXPECT_EQ(Running(), tc.running ? Strings{tc.running} : Strings{});
        EXPECT_EQ(log.Errors(), Strings{});
        if (machine.IsRunning()) machine.Finish();
    }
}

TEST_F(ActorStateMachineRequestTest, AFinishAndAStartAskedDuringTheStartFinishAndStartAgain) {
    // The initial state's entry leaves its owner, which finishes the machine, and the owner is
    // entered again, which starts it: one fresh run of A.
    a.enterHook = [this] {
        machine.Finish();
        machine.Start(nullptr, &a);
    };
    machine.Start(nullptr, &a);
    // The finish and the start asked for in the entry wait until the first start has been
    // reported, and then run in the order they were asked. The second entry of A asks for nothing
    // more, so the journal ends after two starts.
    EXPECT_EQ(*journal, (Strings{"enter A", "switch none>A", "exit A", "enter A", "switch none>A"}));
    EXPECT_TRUE(machine.IsRunning());
    EXPECT_EQ(machine.CurrentState(), &a);
    EXPECT_EQ(Running(), Strings{"A"});
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(ActorStateMachineRequestTest, AnAssetStateCopyLeftWhileSwitchingGoesBackToItsPoolOnce) {
    for (RequestFrom from : {RequestFrom::OldExit, RequestFrom::TransitionListener, RequestFrom::PoolReturn,
                             RequestFrom::NewEntry}) {
        SCOPED_TRACE(TextOf(from));
        journal->clear();
        log.Clear();
        // New assets in each round keep the counts apart: the pool's registry of each asset then
        // holds the copies of this round and no others.
        RequestingAsset* idle = Asset("Idle");
        RequestingAsset* walk = Asset("Walk");
        RequestingAsset* run = Asset("Run");
        ActorStateMachine local;
        local.onStateTransition().Add(
            nullptr, 1, [this](IActorState*, IActorState*, IActorStateTransition*) { Fire(listenerHook); });
        local.Initialize({}, pool);
        local.Start(nullptr, idle);
        journal->clear();
        Hook request = [&local, run] { local.SetState(run); };
        if (from == RequestFrom::OldExit) idle->hooks->exit = request;
        if (from == RequestFrom::TransitionListener) listenerHook = request;
        // This hook runs while the machine gives Idle's copy back in the middle of the switch.
        // Leaving the same copy again for the new request would return it twice, which the check
        // at the end of the round detects.
        if (from == RequestFrom::PoolReturn) idle->hooks->back = request;
        if (from == RequestFrom::NewEntry) walk->hooks->enter = request;
        local.SetState(walk);
        IActorState* current = local.CurrentState();
        ASSERT_NE(current, nullptr);
        // The current state is a pooled copy, so it is compared through the asset it was cloned
        // from and not by its own address.
        EXPECT_EQ(current->RealReference(), run);
        EXPECT_TRUE(current->IsRunning());
        // The same four lines are expected for each place of the request. There are no switch
        // lines, because this machine's listener fires the hook and writes nothing.
        EXPECT_EQ(*journal,
                  (Strings{"exit Idle(Clone)", "enter Walk(Clone)", "exit Walk(Clone)", "enter Run(Clone)"}));
        EXPECT_EQ(log.Errors(), Strings{});
        // Gives back the copy of Run, which is still in use until here. Without it, the check for
        // copies that are still out would fail.
        local.Finish();
        for (RequestingAsset* asset : {idle, walk, run}) ExpectEveryCopyBackOnce(asset);
    }
}

TEST_F(ActorStateMachineRequestTest, ExitsThatKeepAskingForASwitchStopAtTheChainBound) {
    // Every exit asks for the state the machine just left: an endless chain of requests.
    std::function<void(HookState&, HookState&)> arm = [&](HookState& leaving, HookState& back) {
        // Before asking, the exit arms the other state's exit. Leaving A thus prepares the exit of
        // B, which asks for B again and prepares the exit of A, and so on without an end of its
        // own.
        leaving.exitHook = [&] {
            arm(back, leaving);
            machine.SetState(&leaving);
        };
    };
    machine.Start(nullptr, &a);
    arm(a, b);
    machine.SetState(&b);
    ASSERT_EQ(log.Errors().size(), 1u);
    // A search from the end that may begin no later than position 0 is a test for a prefix. The
    // text after it depends on the state in which the chain was cut.
    EXPECT_EQ(log.Errors()[0].rfind(" state machine stopped evaluating after 64 switches", 0), 0u)
        << log.Errors()[0];
    EXPECT_EQ(Running().size(), 1u);
    EXPECT_EQ(Running()[0], Label(machine.CurrentState()));
    // The hooks refer to the local `arm`, which is gone when the test returns, while the states
    // belong to the fixture and live longer.
    a.exitHook = nullptr;
    b.exitHook = nullptr;
}

TEST_F(ActorStateMachineRequestTest, EntriesThatKeepAskingForASwitchStopAtTheChainBoundWithOneStateRunning) {
    // A's entry asks for B and B's for A, by a switch or by finishing and starting the machine
    // again; the first entry comes from a switch (whose entries switch at once) or from a start
    // (whose entries wait for it).
    enum class Ask { SetState, FinishThenStart };
    for (Ask ask : {Ask::SetState, Ask::FinishThenStart}) {
        for (bool fromStart : {false, true}) {
            SCOPED_TRACE(std::string(ask == Ask::SetState ? "SetState" : "Finish then Start") +
                         (fromStart ? " from a start" : " from a switch"));
            if (!fromStart) machine.Start(nullptr, &c);
            // The states already running before the chain: C if it begins with a switch, none if
            // it begins with a start. The replay of the journal below begins from this set.
            const Strings before = Running();
            journal->clear();
            log.Clear();
            std::function<void(HookState*, HookState*)> arm = [&](HookState* entered, HookState* other) {
                // Takes the two states and the kind of request by value, since the parameters are
                // gone when the hook runs, and `arm` by reference, since it lives to the end of
                // the round. The hook sets itself again so that the next entry asks too.
                entered->enterHook = [&arm, ask, entered, other, this] {
                    arm(entered, other);
                    if (ask == Ask::SetState) {
                        machine.SetState(other);
                    } else {
                        machine.Finish();
                        machine.Start(nullptr, other);
                    }
                };
            };
            arm(&a, &b);
            arm(&b, &a);
            if (fromStart) {
                machine.Start(nullptr, &a);
            } else {
                machine.SetState(&a);
            }
            a.enterHook = nullptr;
            b.enterHook = nullptr;
            ASSERT_TRUE(machine.IsRunning());
            ASSERT_NE(machine.CurrentState(), nullptr);
            // One error is expected for both kinds of request, so finishing and starting again
            // inside the chain must not give the machine a fresh count of 64.
            EXPECT_EQ(log.Errors(), (Strings{" state machine stopped evaluating after 64 switches in one "
                                             "evaluation, in state " +
                                             machine.CurrentState()->Name()}));
            EXPECT_EQ(Running(), Strings{Label(machine.CurrentState())});
            // Each state is left before it is entered again, and only the one running is not left.
            std::set<std::string> in(before.begin(), before.end());
            for (const std::string& line : *journal) {
                // Replays the journal against the set of running states. Beginning with C in it,
                // "exit C" needs C present and removes it, and "enter A" needs A absent and adds
                // it. A second "enter A" without an "exit A" between them would fail. Switch lines
                // are passed over.
                const bool enter = line.rfind("enter ", 0) == 0;
                if (!enter && line.rfind("exit ", 0) != 0) continue;
                const std::string label = line.substr(line.find(' ') + 1);
                EXPECT_EQ(in.count(label), enter ? 0u : 1u) << line;
                if (enter) {
                    in.insert(label);
                } else {
                    in.erase(label);
                }
            }
            EXPECT_EQ(in, std::set<std::string>{Label(machine.CurrentState())});
            machine.Finish();
        }
    }
}

TEST_F(ActorStateMachineRequestTest, TheTargetStateIsWhereTheMachineIsHeadingFromEveryHookOfASwitch) {
    struct Case {
        RequestFrom from;
        Asked earlier;  // a request made in the same hook before the target is read, if any
        const char* target;
    };
    // Without an earlier request the target is B at every place, even in A's exit, when B has not
    // been entered. With one, it is where that request leads: C after SetState or the trigger, and
    // none after Finish.
    const Case cases[] = {
        {RequestFrom::OldExit, Asked::Start, "B"},
        {RequestFrom::TransitionAction, Asked::Start, "B"},
        {RequestFrom::TransitionListener, Asked::Start, "B"},
        {RequestFrom::NewEntry, Asked::Start, "B"},
        {RequestFrom::OldExit, Asked::SetState, "C"},
        {RequestFrom::TransitionListener, Asked::Trigger, "C"},
        {RequestFrom::TransitionListener, Asked::Finish, "none"},
        {RequestFrom::NewEntry, Asked::Finish, "none"},
    };
    for (const Case& tc : cases) {
        // A start asked while the machine runs is refused: it changes no target.
        SCOPED_TRACE(TextOf(tc.from) + (tc.earlier == Asked::Start ? "" : " after " + TextOf(tc.earlier)));
        log.Clear();
        machine.Start(nullptr, &a);
        // Differs from every label, "none" included, so a hook that was not run fails the
        // comparison instead of passing unnoticed.
        std::string seen = "unread";
        // With Start as the earlier request the hook asks for nothing and just reads the target.
        // The value serves here as the mark for no request.
        HookOf(tc.from) = [&, request = Request(tc.earlier), asks = tc.earlier != Asked::Start] {
            if (asks) request();
            seen = Label(machine.TargetState());
        };
        go = true;
        machine.EvaluateTransitions();
        // Lowered again so that the next round's start stays in A and the switch waits until its
        // hook has been armed.
        go = false;
        EXPECT_EQ(seen, tc.target);
        // Holds for a stopped machine as well: after a requested Finish both are null.
        EXPECT_EQ(machine.TargetState(), machine.CurrentState()) << "steady again";
        if (machine.IsRunning()) machine.Finish();
        EXPECT_EQ(log.Errors(), Strings{});
    }
    // During a start, the initial state; during a finish, none.
    std::string seen;
    a.enterHook = [&] { seen = Label(machine.TargetState()); };
    machine.Start(nullptr, &a);
    EXPECT_EQ(seen, "A");
    a.exitHook = [&] { seen = Label(machine.TargetState()); };
    machine.Finish();
    EXPECT_EQ(seen, "none");
}

TEST_F(ActorStateMachineRequestTest, AStateDestroyedWhileTheMachineSwitchesIsNeitherEnteredNorLeftAgain) {
    using testing::HookComponent;
    enum class Victim { Old, New };
    for (RequestFrom from : {RequestFrom::OldExit, RequestFrom::TransitionListener, RequestFrom::NewEntry}) {
        for (Victim victim : {Victim::Old, Victim::New}) {
            for (bool immediate : {true, false}) {
                SCOPED_TRACE(TextOf(from) +
                             (victim == Victim::Old ? " destroys the old state" : " destroys the new state") +
                             (immediate ? " at once" : " later"));
                log.Clear();
                journal->clear();
                HookComponent* oldState = HookComponent::Make("Old", journal);
                HookComponent* newState = HookComponent::Make("New", journal);
                ActorStateMachine local;
                local.onStateTransition().Add(
                    nullptr, 1,
                    [this](IActorState*, IActorState*, IActorStateTransition*) { Fire(listenerHook); });
                local.Initialize({}, pool);
                local.Start(nullptr, oldState);
                // Tests false once the scene object is destroyed, which the test relies on below.
                // The hook therefore holds this reference and not a bare pointer.
                platform::Ref<platform::SceneObject> object =
                    (victim == Victim::Old ? oldState : newState)->GetSceneObject();
                Hook destroy = [object, immediate] {
                    if (immediate) {
                        platform::DestroyImmediate(object.Get());
                    } else {
                        platform::Destroy(object.Get());
                    }
                };
                if (from == RequestFrom::OldExit) oldState->exitHook = destroy;
                if (from == RequestFrom::TransitionListener) listenerHook = destroy;
                if (from == RequestFrom::NewEntry) newState->enterHook = destroy;
                journal->clear();
                local.SetState(newState);
                // Lets the world carry out a destruction that was asked for later. At this point
                // the switch is over, so a new state destroyed in this way had been entered
                // normally.
                Step();
                EXPECT_FALSE(object);
                // The surviving state is current and runs; a destroyed new state leaves none current.
                platform::Ref<platform::SceneObject> survivor =
                    (victim == Victim::Old ? newState : oldState)->GetSceneObject();
                ASSERT_TRUE(survivor);
                EXPECT_EQ(local.CurrentState(),
                          victim == Victim::Old ? static_cast<IActorState*>(newState) : nullptr);
                if (victim == Victim::Old) {
                    EXPECT_TRUE(newState->IsRunning());
                } else {
                    EXPECT_FALSE(oldState->IsRunning());
                }
                // A new state entered and then destroyed is left once, as it goes.
                const bool newEntered = from == RequestFrom::NewEntry || victim == Victim::Old || !immediate;
                Strings expected = newEntered ? Strings{"exit Old", "enter New"} : Strings{"exit Old"};
                if (newEntered && victim == Victim::New) expected.push_back("exit New");
                EXPECT_EQ(*journal, expected);
                EXPECT_EQ(log.Errors(), Strings{});
                // Finishing a stopped machine logs an error, so the empty log shows that the
                // machine still counted as running, even where the destroyed state left it without
                // a current one.
                local.Finish();
                EXPECT_EQ(log.Errors(), Strings{});
            }
        }
    }
}

}  // namespace
}  // namespace varnel
