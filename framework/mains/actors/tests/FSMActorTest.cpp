/*
 * Checks how an actor driven by a state machine moves through its initialise, inactive, beginning,
 * active and stopping states, and when its flag, running states and events follow. Make fills the
 * slots with states that write to the fixture's journal, and the tests compare whole journals,
 * where "running" marks a moment at which the flag was set. A command changes the flag at once,
 * but in a plain run the running states are entered between Beginning and Active and left between
 * Stopping and Inactive. The later tests ask for a stop, begin, finish or destruction from inside
 * those steps, through hooks and listeners.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/actors/FSMActor.h"
#include "framework/mains/tests/SlotState.h"
#include "framework/states/ActorStateTransition.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;
using testing::SlotState;

// Moves to its beginning and stopping states on flags set by the test.
class FlaggedFSMActor : public platform::Cloneable<FlaggedFSMActor, FSMActor> {
  public:
    // Read when the machine is evaluated, so setting it moves the actor at the next Step and not
    // at the assignment.
    bool begin = false;
    // The transition method uses it without a null check, so a test sets it before it initialises
    // the actor.
    std::vector<std::string>* journal = nullptr;

  protected:
    bool OnEvaluateBegin() override { return begin; }
    // Runs after the old state is left and before the new one is entered, which is where its line
    // lands in the journal. Both states must exist, since their names are read.
    void OnTransitionToBeginning(IMainBehaviour*, IActorState* from, IActorState* to) override {
        journal->push_back("to beginning from " + from->Name() + " to " + to->Name());
    }
};

// An FSMActor with the five slots on their own objects and one running state: the initialise
// state finishes on entry, the beginning and stopping states on entry or later, the inactive and
// active states never. The begin and stop events go to the journal.
class FSMActorTest : public testing::JournalFixture {
  protected:
    template <class T = FSMActor>
    T* Make(bool atOnce = true) {
        auto* actor = SceneObject::Create("F")->AddComponent<T>();
        actor->_overridePools = true;
        actor->_soPool = pool;
        actor->_initializeState.MonoState = SlotState::Make("Initialize", true, &journal);
        actor->_inactiveState.MonoState = SlotState::Make("Inactive", false, &journal);
        // This slot and the stopping one decide how a command completes. With atOnce, Begin or
        // Stop runs through to Active or Inactive inside the call; without it, the test has to
        // finish the slot and then Step.
        actor->_beginningState.MonoState = SlotState::Make("Beginning", atOnce, &journal);
        actor->_activeState.MonoState = SlotState::Make("Active", false, &journal);
        actor->_stoppingState.MonoState = SlotState::Make("Stopping", atOnce, &journal);
        actor->_runningStates.emplace_back().MonoState = SlotState::Make("Running", false, &journal);
        actor->onActorBegin().Add(this, "begin", [this](IActor&) { journal.push_back("begin event"); });
        actor->onActorStopped().Add(this, "stop", [this](IActor&) { journal.push_back("stop event"); });
        return actor;
    }
    static std::string Current(FSMActor& actor) {
        IActorState* state = actor.RootStateMachine().CurrentState();
        // The machine can be without a current state, so null gets a name of its own instead of
        // being read.
        return state ? state->Name() : "none";
    }

    // Built together with the fixture, after its base class, and shared by the actors of one test
    // through Make.
    GeneralScriptableObjectPool* pool =
        SceneObject::Create("Pools")->AddComponent<GeneralScriptableObjectPool>();
};

TEST_F(FSMActorTest, AnInitialisedActorEvaluatesItsMachineAndRaisesUpdatesWithoutBeginning) {
    FSMActor* actor = Make();
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    actor->AddOnUpdate(UpdateAction::FromLambda(&updates, 1, [&] {
        ++updates;
        journal.push_back("update in " + Current(*actor));
    }));
    // The three subscriptions share one target and are kept apart by their numbers 1, 2 and 3.
    actor->AddOnFixedUpdate(UpdateAction::FromLambda(&updates, 2, [&] { ++fixedUpdates; }));
    actor->onLateUpdate().Add(&updates, 3, [&] { ++lateUpdates; });
    Step(1, 0.02f);
    // The counters only grow, so a sum of zero means that none of the three events was raised
    // before the actor was initialised.
    EXPECT_EQ(updates + fixedUpdates + lateUpdates, 0);
    actor->InitializeIfNot();
    Step(2, 0.02f);
    EXPECT_EQ(journal, (Strings{"enter Initialize", "exit Initialize", "enter Inactive", "update in Inactive",
                                "update in Inactive"}))
        << "the machine is evaluated before the update event";
    // Two steps of 0.02 give two fixed updates here; the count depends on the step length, unlike
    // the other two.
    EXPECT_EQ(fixedUpdates, 2);
    EXPECT_EQ(lateUpdates, 2);
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(FSMActorTest, RunningStatesFollowTheActiveAndInactiveStates) {
    // The running state and the begin event fall between the exit of Beginning and the entry of
    // Active, so begin listeners run while the root machine is in the middle of a switch.
    const Strings begun{"exit Beginning running", "enter Running running", "begin event",
                        "enter Active running"};
    // No line here ends in "running", because Stop clears the flag before the root machine moves.
    const Strings stopped{"exit Stopping", "exit Running", "stop event", "enter Inactive"};
    auto slot = [](StateField& field) { return dynamic_cast<SlotState*>(field.MonoState.Get()); };
    auto join = [](Strings a, const Strings& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // Slots that finish on entry: a switch evaluates again, so each command completes at once.
    FSMActor* actor = Make(true);
    actor->InitializeIfNot();
    journal.clear();
    actor->Begin();
    EXPECT_EQ(journal, join({"exit Inactive running", "enter Beginning running"}, begun));
    journal.clear();
    actor->Stop();
    EXPECT_EQ(journal, join({"exit Active", "enter Stopping"}, stopped));

    // Slots that finish later: the running states wait for them; a second begin meanwhile
    // re-enters the beginning state but is tracked once.
    journal.clear();
    // The first actor stays in the world, but it rests in Inactive and adds nothing to the
    // journal.
    actor = Make(false);
    actor->InitializeIfNot();
    journal.clear();
    actor->Begin();
    actor->Begin();
    EXPECT_TRUE(actor->IsRunning()) << "the flag is set at once";
    EXPECT_EQ(journal, (Strings{"exit Inactive running", "enter Beginning running", "exit Beginning running",
                                "enter Beginning running"}));
    journal.clear();
    slot(actor->_beginningState)->FinishIfNot();
    EXPECT_TRUE(journal.empty()) << "finish transitions wait for the next evaluation";
    // One evaluation leaves Beginning and enters Active. Begin was called twice, yet the list
    // holds a single entry of the running state and a single begin event.
    Step();
    EXPECT_EQ(journal, begun);
    journal.clear();
    actor->Stop();
    EXPECT_FALSE(actor->IsRunning());
    EXPECT_EQ(journal, (Strings{"exit Active", "enter Stopping"}));
    journal.clear();
    slot(actor->_stoppingState)->FinishIfNot();
    Step();
    EXPECT_EQ(journal, stopped);
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(FSMActorTest, AMissingInitialiseStateIsReportedAndTheMachineStillStarts) {
    auto* actor = SceneObject::Create("F")->AddComponent<FSMActor>();
    actor->_overridePools = true;
    actor->InitializeIfNot();
    // The last error ends with the object's name, F. None of the four breaks off the
    // initialisation, which goes on to start the machine with no initial state.
    EXPECT_EQ(log.Errors(), (Strings{"ToState cannot be null!", "ToState cannot be null!",
                                     "ToState cannot be null!", "Initial Actor State is null F"}))
        << "the three finish bindings name no states";
    EXPECT_TRUE(actor->RootStateMachine().IsRunning());
}

TEST_F(FSMActorTest, CodeConditionsMoveTheMachineWithoutTouchingTheRunningFlag) {
    auto* actor = Make<FlaggedFSMActor>();
    actor->journal = &journal;
    actor->InitializeIfNot();
    Step();
    journal.clear();
    actor->begin = true;
    // One step carries the machine two states on: the flag leads from Inactive to Beginning, whose
    // slot finishes on entry and so passes straight on to Active.
    Step();
    EXPECT_EQ(journal, (Strings{"exit Inactive", "to beginning from Inactive to Beginning", "enter Beginning",
                                "exit Beginning", "enter Active"}))
        << "no begin, so no running states";
    EXPECT_FALSE(actor->IsRunning());
}

TEST_F(FSMActorTest, AnAutoActorLeavesInactiveOnItsAssetTransition) {
    auto* actor = Make<AutoFSMActor>();
    // Set before initialising, because InitializeIfNot already follows it: the journal below
    // reaches Active without a Step. An empty transition has no condition that could hold the
    // machine in Inactive.
    actor->_inactiveToBeginningTransition = platform::DataAsset::Create<EmptyActorStateTransition>("Go");
    actor->InitializeIfNot();
    EXPECT_EQ(journal, (Strings{"enter Initialize", "exit Initialize", "enter Inactive", "exit Inactive",
                                "enter Beginning", "exit Beginning", "enter Active"}));
    EXPECT_FALSE(actor->IsRunning());
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(FSMActorTest, AFinishedActorInitialisesAgainWithoutErrors) {
    FSMActor* actor = Make();
    actor->InitializeIfNot();
    Step();
    actor->Finish();
    EXPECT_FALSE(actor->RootStateMachine().IsRunning());
    journal.clear();
    // The second run starts from Initialize again and not from where the first one ended. The
    // error log is not cleared in between, so it also covers setting up the same states twice.
    actor->InitializeIfNot();
    Step();
    EXPECT_EQ(journal, (Strings{"enter Initialize", "exit Initialize", "enter Inactive"}));
    EXPECT_EQ(log.Errors(), Strings{});
}

// The slot states of the root machine that run now.
Strings RunningSlots(FSMActor& actor) {
    Strings running;
    for (StateField* slot : {&actor._initializeState, &actor._inactiveState, &actor._beginningState,
                             &actor._activeState, &actor._stoppingState}) {
        // Asks the states themselves and not the machine, so a state left running by mistake would
        // show up beside the current one. An empty slot gives null and is skipped.
        if (IActorState* state = slot->State(); state && state->IsRunning()) running.push_back(state->Name());
    }
    return running;
}

TEST_F(FSMActorTest, AStopOrBeginAskedWhileTheRunningStatesFollowIsTakenOnceTheRootStateIsEntered) {
    enum class Where { RunningEntry, BeginListener, RunningExit, StopListener };
    // The stop is asked while the root is between Beginning and Active. The begin event and the
    // entry of Active still come first, and "enter Active" lacks "running" because the flag is
    // already cleared; only then does the stop sequence run.
    const Strings stopsAfterBegin{"exit Inactive running",
                                  "enter Beginning running",
                                  "exit Beginning running",
                                  "enter Running running",
                                  "begin event",
                                  "enter Active",
                                  "exit Active",
                                  "enter Stopping",
                                  "exit Stopping",
                                  "exit Running",
                                  "stop event",
                                  "enter Inactive"};
    // The mirror of the list above: the begin sets the flag again before Inactive is entered,
    // hence "enter Inactive running", and the begin sequence starts from there.
    const Strings beginsAfterStop{"exit Active",
                                  "enter Stopping",
                                  "exit Stopping",
                                  "exit Running",
                                  "stop event",
                                  "enter Inactive running",
                                  "exit Inactive running",
                                  "enter Beginning running",
                                  "exit Beginning running",
                                  "enter Running running",
                                  "begin event",
                                  "enter Active running"};
    struct Case {
        Where where;
        // Refers to one of the two lists above, so asking from the running state and asking from a
        // listener must give the very same journal.
        const Strings& journal;
        const char* current;
    };
    const Case cases[] = {
        {Where::RunningEntry, stopsAfterBegin, "Inactive"},
        {Where::BeginListener, stopsAfterBegin, "Inactive"},
        {Where::RunningExit, beginsAfterStop, "Active"},
        {Where::StopListener, beginsAfterStop, "Active"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(static_cast<int>(tc.where));
        log.Clear();
        FSMActor* actor = Make(true);
        auto* running = dynamic_cast<SlotState*>(actor->_runningStates[0].MonoState.Get());
        actor->InitializeIfNot();
        const bool duringBegin = tc.where == Where::RunningEntry || tc.where == Where::BeginListener;
        // Asks for the opposite of the command that is under way.
        std::function<void()> ask = [actor, duringBegin] {
            if (duringBegin) {
                actor->Stop();
            } else {
                actor->Begin();
            }
        };
        if (tc.where == Where::RunningEntry) running->enterHook = ask;
        if (tc.where == Where::RunningExit) running->exitHook = ask;
        if (tc.where == Where::BeginListener)
            actor->onActorBegin().Add(this, "ask", [&ask](IActor&) {
                // The function is emptied before it is called, so the listener asks once even if
                // the call makes the event come again.
                if (auto hook = std::exchange(ask, nullptr)) hook();
            });
        if (tc.where == Where::StopListener)
            actor->onActorStopped().Add(this, "ask", [&ask](IActor&) {
                if (auto hook = std::exchange(ask, nullptr)) hook();
            });
        // The stop cases need an active actor first. This begin does not set off their request,
        // since the exit hook and the stop listener are reached only on the way out.
        if (!duringBegin) actor->Begin();
        journal.clear();
        if (duringBegin) {
            actor->Begin();
        } else {
            actor->Stop();
        }
        EXPECT_EQ(journal, tc.journal);
        EXPECT_EQ(Current(*actor), tc.current);
        EXPECT_EQ(RunningSlots(*actor), Strings{tc.current}) << "one root state runs";
        // The command asked last wins: a stop asked during the begin leaves the actor stopped, a
        // begin asked during the stop leaves it running. The running state has to agree with the
        // flag.
        EXPECT_EQ(actor->IsRunning(), !duringBegin);
        EXPECT_EQ(running->IsRunning(), !duringBegin);
        EXPECT_EQ(log.Errors(), Strings{});
        // The listener refers to a local of this pass, while the actor stays in the world after
        // it.
        actor->onActorBegin().Remove(this, "ask");
        actor->onActorStopped().Remove(this, "ask");
    }
}

TEST_F(FSMActorTest, AnActorDestroyedByARunningStateFinishesItsMachineWithoutReadingFreedMemory) {
    for (bool fromEntry : {true, false}) {
        SCOPED_TRACE(fromEntry ? "from the running state's entry" : "from the running state's exit");
        log.Clear();
        FSMActor* actor = Make(true);
        auto* running = dynamic_cast<SlotState*>(actor->_runningStates[0].MonoState.Get());
        // Collected before anything is destroyed, since the fields that lead to these states go
        // with the actor. The states sit on objects of their own and can still be asked
        // afterwards.
        std::vector<IActorState*> slots;
        for (StateField* slot : {&actor->_initializeState, &actor->_inactiveState, &actor->_beginningState,
                                 &actor->_activeState, &actor->_stoppingState})
            slots.push_back(slot->State());
        actor->InitializeIfNot();
        std::function<void()> destroy = [actor] { platform::DestroyImmediate(actor->GetSceneObject()); };
        if (!fromEntry) actor->Begin();
        (fromEntry ? running->enterHook : running->exitHook) = destroy;
        journal.clear();
        // Destroyed from the running state's entry, the actor raises its stop event but no begin
        // event. In both directions the root completes the switch it is in, to Active or Inactive,
        // and then leaves that state because the machine finishes.
        if (fromEntry) {
            actor->Begin();
        } else {
            actor->Stop();
        }
        // The destruction's finish, asked while the machine switched, finishes it once switched;
        // the stop it cuts short leaves the running state at once.
        EXPECT_EQ(journal, fromEntry
                               ? (Strings{"exit Inactive running", "enter Beginning running",
                                          "exit Beginning running", "enter Running running", "exit Running",
                                          "stop event", "enter Active", "exit Active"})
                               : (Strings{"exit Active", "enter Stopping", "exit Stopping", "exit Running",
                                          "stop event", "enter Inactive", "exit Inactive"}));
        for (IActorState* slot : slots) EXPECT_FALSE(slot->IsRunning()) << slot->Name();
        EXPECT_FALSE(running->IsRunning());
        EXPECT_EQ(log.Errors(), Strings{});
    }
}

TEST_F(FSMActorTest, AnActorDestroyedWhileItBeginsOrStopsLeavesEveryStateItEntered) {
    enum class Where { RunningEntry, BeginListener, RunningExit, StopListener };
    // Four places, two kinds of destruction, in a frame or outside one: 16 runs, each with an
    // actor of its own.
    for (Where where : {Where::RunningEntry, Where::BeginListener, Where::RunningExit, Where::StopListener}) {
        for (bool immediate : {true, false}) {
            // In a frame the slots finish in the frame's evaluation, outside one on their entry.
            for (bool inFrame : {true, false}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(where)) +
                             (immediate ? " DestroyImmediate" : " Destroy") +
                             (inFrame ? " in a frame" : " outside a frame"));
                log.Clear();
                FSMActor* actor = Make(!inFrame);
                auto* running = dynamic_cast<SlotState*>(actor->_runningStates[0].MonoState.Get());
                std::vector<IActorState*> states{running};
                for (StateField* slot :
                     {&actor->_initializeState, &actor->_inactiveState, &actor->_beginningState,
                      &actor->_activeState, &actor->_stoppingState})
                    states.push_back(slot->State());
                actor->InitializeIfNot();
                // A Ref reads as false once its object is destroyed, which is what the check at
                // the end of the run relies on; a raw pointer could not tell.
                platform::Ref<SceneObject> object = actor->GetSceneObject();
                std::function<void()> destroy = [object, immediate] {
                    if (immediate) {
                        platform::DestroyImmediate(object.Get());
                    } else {
                        platform::Destroy(object.Get());
                    }
                };
                // Read before the actor goes.
                auto* beginning = dynamic_cast<SlotState*>(actor->_beginningState.MonoState.Get());
                auto* stopping = dynamic_cast<SlotState*>(actor->_stoppingState.MonoState.Get());
                // With slots that finish on entry the command has already run through, so nothing
                // is left to do. Otherwise the Step makes the transition, and so the hook or
                // listener runs inside the frame.
                auto finishSlot = [&](SlotState* slot) {
                    if (!inFrame) return;
                    slot->FinishIfNot();
                    Step();
                };
                const bool duringBegin = where == Where::RunningEntry || where == Where::BeginListener;
                if (!duringBegin) {
                    // A stop needs an active actor. Outside a frame Begin alone gets there; in a
                    // frame the beginning slot has to be finished as well.
                    actor->Begin();
                    finishSlot(beginning);
                }
                if (where == Where::RunningEntry) running->enterHook = destroy;
                if (where == Where::RunningExit) running->exitHook = destroy;
                if (where == Where::BeginListener)
                    actor->onActorBegin().Add(this, "ask", [&destroy](IActor&) {
                        if (auto hook = std::exchange(destroy, nullptr)) hook();
                    });
                if (where == Where::StopListener)
                    actor->onActorStopped().Add(this, "ask", [&destroy](IActor&) {
                        // Taken out before the call because the destruction finishes the actor,
                        // and that finish can raise the stop event again while this listener is
                        // still running.
                        if (auto hook = std::exchange(destroy, nullptr)) hook();
                    });
                if (duringBegin) {
                    actor->Begin();
                    finishSlot(beginning);
                } else {
                    actor->Stop();
                    finishSlot(stopping);
                }
                // A deferred destruction happens at the end of the next frame.
                Step();
                EXPECT_FALSE(object) << "destroyed";
                for (IActorState* state : states) EXPECT_FALSE(state->IsRunning()) << state->Name();
                EXPECT_EQ(log.Errors(), Strings{});
            }
        }
    }
}

TEST_F(FSMActorTest, AFinishThatCutsAStopShortLeavesTheRunningStatesAndTheActorBeginsAgainOnceInitialised) {
    FSMActor* actor = Make(false);
    auto slot = [](StateField& field) { return dynamic_cast<SlotState*>(field.MonoState.Get()); };
    auto* running = slot(actor->_runningStates[0]);
    // One actor goes through both passes, so the second pass also runs on an actor that has been
    // finished before.
    for (bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst ? "finished while stopping" : "finished while active");
        log.Clear();
        actor->InitializeIfNot();
        actor->Begin();
        slot(actor->_beginningState)->FinishIfNot();
        Step();
        // Ends the test here if the actor did not become active, since the journals below assume a
        // running state that can be left.
        ASSERT_TRUE(running->IsRunning());
        if (stopFirst) actor->Stop();
        journal.clear();
        // Finish stops the actor first, even one that is stopping already: Stopping is then left
        // and entered anew, so the two journals differ only in their first line. Inactive is not
        // reached; the machine is closed from Stopping.
        actor->Finish();
        // The stopping state never finishes: the finish leaves the running state itself.
        EXPECT_EQ(
            journal,
            stopFirst
                ? (Strings{"exit Stopping", "enter Stopping", "exit Running", "stop event", "exit Stopping"})
                : (Strings{"exit Active", "enter Stopping", "exit Running", "stop event", "exit Stopping"}));
        EXPECT_FALSE(running->IsRunning());
        EXPECT_EQ(RunningSlots(*actor), Strings{});
        EXPECT_FALSE(actor->IsInitialized());
        // The next run enters the running state once, with no error, and no stop is heard again.
        actor->InitializeIfNot();
        actor->Begin();
        slot(actor->_beginningState)->FinishIfNot();
        // Cleared after the commands, so the comparison covers only what the frame's evaluation
        // does.
        journal.clear();
        Step();
        EXPECT_EQ(journal, (Strings{"exit Beginning running", "enter Running running", "begin event",
                                    "enter Active running"}));
        EXPECT_EQ(log.Errors(), Strings{});
        // Leaves the actor uninitialised, so that InitializeIfNot starts a fresh run in the next
        // pass.
        actor->Finish();
    }
}

TEST_F(FSMActorTest, AFinishAnsweredByABeginFromInsideItsStopLeavesTheActorBegun) {
    enum class Where { RunningExit, StopListener };
    for (Where where : {Where::RunningExit, Where::StopListener}) {
        // The slots finish on entry, so the stop is done before the finish goes on; or later, so
        // the finish completes the stop itself.
        for (bool atOnce : {true, false}) {
            SCOPED_TRACE(std::string(where == Where::RunningExit ? "from the running state's exit"
                                                                 : "from a stop listener") +
                         (atOnce ? ", slots at once" : ", slots later"));
            log.Clear();
            FSMActor* actor = Make(atOnce);
            auto slot = [](StateField& field) { return dynamic_cast<SlotState*>(field.MonoState.Get()); };
            auto* running = slot(actor->_runningStates[0]);
            // Counts completed finishes. One that gives way to a later begin has to leave it at 0.
            int finished = 0;
            actor->onFinished().Add(this, "finished", [&finished] { ++finished; });
            actor->InitializeIfNot();
            actor->Begin();
            if (!atOnce) {
                slot(actor->_beginningState)->FinishIfNot();
                Step();
            }
            std::function<void()> begin = [actor] { actor->Begin(); };
            if (where == Where::RunningExit) running->exitHook = begin;
            if (where == Where::StopListener)
                actor->onActorStopped().Add(this, "ask", [&begin](IActor&) {
                    if (auto hook = std::exchange(begin, nullptr)) hook();
                });
            actor->Finish();
            // With slow slots the begin has brought the root only as far as Beginning, and Active
            // takes the slot's finish and one evaluation. With slots that finish on entry the
            // actor is there when Finish returns.
            if (!atOnce) {
                slot(actor->_beginningState)->FinishIfNot();
                Step();
            }
            // The begin came last: the actor runs, initialised, in its active state.
            EXPECT_EQ(finished, 0);
            EXPECT_TRUE(actor->IsInitialized());
            EXPECT_TRUE(actor->IsRunning());
            EXPECT_TRUE(actor->RootStateMachine().IsRunning());
            EXPECT_EQ(RunningSlots(*actor), Strings{"Active"});
            EXPECT_EQ(Current(*actor), "Active");
            EXPECT_TRUE(running->IsRunning());
            EXPECT_EQ(log.Errors(), Strings{});
            // A finish asked after it finishes the actor.
            actor->onActorStopped().Remove(this, "ask");
            // The running state's exit hook must not fire a second time here: another begin from
            // it would call off this finish too, and the count would stay 0.
            actor->Finish();
            EXPECT_EQ(finished, 1);
            EXPECT_FALSE(actor->IsInitialized());
            EXPECT_FALSE(running->IsRunning());
            EXPECT_EQ(RunningSlots(*actor), Strings{});
            EXPECT_EQ(log.Errors(), Strings{});
            // Destroyed within the pass, because the listener on the finished event refers to a
            // counter that is local to the pass.
            platform::DestroyImmediate(actor->GetSceneObject());
        }
    }
}

}  // namespace
}  // namespace varnel
