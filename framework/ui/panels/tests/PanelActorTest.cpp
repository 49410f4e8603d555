/*
 * Checks a panel actor's phase changes and the begin and stop events tied to them, through direct
 * calls, action keys and command signals. Most tests make an actor, initialise it, drive its
 * showing and hiding states by hand and compare the journal with the expected order. The others
 * watch the sent events, the log or the current state instead. The last test covers requests made
 * from inside a transition, which take effect once the phase under way has been entered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/PanelStates.h"
#include "framework/ui/panels/tests/PanelActorFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
using testing::NoteState;

class PanelActorTest : public testing::PanelActorFixture {
  protected:
    // Clears the entries written by the initialisation, so a test's journal starts with the exit
    // from Hidden.
    PanelActor* MakeHidden(UIPanelKey* key = nullptr) {
        PanelActor* actor = Make(key);
        actor->InitializeIfNot();
        journal.clear();
        return actor;
    }
};

TEST_F(PanelActorTest, AShowCompletesTheBeginAtTheVisibleStateAndAHideTheStopAtTheHiddenState) {
    PanelActor* actor = Make();
    actor->InitializeIfNot();
    // The initialise state finishes on entry, so the actor reaches Hidden within the call, without
    // a step.
    EXPECT_EQ(journal, (Strings{"enter Initialize", "exit Initialize", "enter Hidden"}));
    journal.clear();
    actor->Show();
    EXPECT_EQ(Current(*actor), "Showing");
    showing->FinishIfNot();
    // The switch to Visible is checked after a frame has run; finishing the showing state is only
    // the first half.
    Step();
    EXPECT_EQ(journal,
              (Strings{"exit Hidden", "enter Showing", "exit Showing", "begin event", "enter Visible"}));
    journal.clear();
    actor->Show();
    EXPECT_EQ(journal, Strings{}) << "a show in the visible state is refused";
    actor->Hide();
    hiding->FinishIfNot();
    Step();
    EXPECT_EQ(journal,
              (Strings{"exit Visible", "enter Hiding", "exit Hiding", "stop event", "enter Hidden"}));
    journal.clear();
    actor->Hide();
    EXPECT_EQ(journal, Strings{}) << "a hide in the hidden state is refused";
}

// The showing state is left unfinished, so the journal has no begin event, yet the hide still
// raises its stop event when it completes.
TEST_F(PanelActorTest, AHideWhileShowingSwitchesAtOnceAndTheBeginWaitsForTheNextVisibleState) {
    PanelActor* actor = MakeHidden();
    actor->Show();
    actor->Hide();
    EXPECT_EQ(Current(*actor), "Hiding");
    hiding->FinishIfNot();
    Step();
    EXPECT_EQ(journal, (Strings{"exit Hidden", "enter Showing", "exit Showing", "enter Hiding", "exit Hiding",
                                "stop event", "enter Hidden"}));
    journal.clear();
    // An immediate show raises no begin event by itself, as the next test shows. The one seen here
    // belongs to the earlier Show, whose begin was still waiting for a visible state.
    actor->ImmediateShow();
    EXPECT_EQ(journal, (Strings{"exit Hidden", "enter ImmediateShowing", "exit ImmediateShowing",
                                "begin event", "enter Visible"}))
        << "the begin tracker of the first show is still listening";
}

TEST_F(PanelActorTest, AnImmediateShowReachesVisibleWithoutBeginEventsAndAHideStillWorks) {
    PanelActor* actor = MakeHidden();
    actor->ImmediateShow();
    EXPECT_EQ(journal,
              (Strings{"exit Hidden", "enter ImmediateShowing", "exit ImmediateShowing", "enter Visible"}));
    // Visible and running are separate: the begin never took place, so the actor does not count as
    // running although its panel is shown.
    EXPECT_FALSE(actor->IsRunning());
    journal.clear();
    actor->Hide();
    hiding->FinishIfNot();
    Step();
    EXPECT_EQ(Current(*actor), "Hidden");
    // The hide raises its stop event even though no begin event came before it.
    EXPECT_EQ(journal,
              (Strings{"exit Visible", "enter Hiding", "exit Hiding", "stop event", "enter Hidden"}));
    journal.clear();
    // Both calls complete without a step, because the immediate states finish on entry.
    actor->ImmediateShow();
    actor->ImmediateHide();
    EXPECT_EQ(Current(*actor), "Hidden");
}

// Unlike a show in the visible state, which is refused, a second show while showing leaves the
// state and enters it again. The begin event must still come once, not once per call.
TEST_F(PanelActorTest, TwoShowsInOneFrameRestartTheShowingStateAndBeginOnce) {
    PanelActor* actor = MakeHidden();
    actor->Show();
    actor->Show();
    showing->FinishIfNot();
    Step();
    EXPECT_EQ(journal, (Strings{"exit Hidden", "enter Showing", "exit Showing", "enter Showing",
                                "exit Showing", "begin event", "enter Visible"}));
}

TEST_F(PanelActorTest, InvokeComparesTheInitialiseKeyThenStopThenBegin) {
    auto* both = platform::DataAsset::Create<ActionKey<>>("Both");
    auto* init = platform::DataAsset::Create<ActionKey<>>("Init");
    auto* stray = platform::DataAsset::Create<ActionKey<>>("Stray");
    PanelActor* actor = Make();
    actor->_initializeKey = init;
    // One key serves as begin and stop, so the outcome reveals which of the two is compared first.
    actor->_beginKey = both;
    actor->_stopKey = both;
    // The actor has not been initialised by the test, so this key has to do it.
    actor->Invoke(*init);
    EXPECT_TRUE(actor->IsInitialized());
    // A key that matches none of the three leaves the phase alone.
    actor->Invoke(*stray);
    EXPECT_EQ(Current(*actor), "Hidden");
    actor->ImmediateShow();
    actor->Invoke(*both);
    EXPECT_EQ(Current(*actor), "Hiding") << "a key that is both stop and begin stops";
}

// The visible and hiding slots get sender states in place of the note states. Destroying the
// visible actor makes it stop, which takes it through the hiding state on its way out.
TEST_F(PanelActorTest, ASenderOnADyingActorSendsItsExitEventButNotItsEnterEvent) {
    auto* enter = Asset<PanelEventSignalContainer>("Enter");
    auto* exit = Asset<PanelEventSignalContainer>("Exit");
    UIPanelKey* key = Key("K");
    PanelActor* actor = Make(key);
    for (StateField* slot : {&actor->_visibleState, &actor->_hidingState}) {
        auto* sender = platform::SceneObject::Create("Sender")->AddComponent<PanelEventSenderState>();
        sender->_enterEvent = enter;
        sender->_exitEvent = exit;
        slot->MonoState = sender;
    }
    std::vector<PanelEventArg> entered;
    std::vector<PanelEventArg> exited;
    enter->Register(PanelEventSignalContainer::Action::FromLambda(
        this, "in", [&](PanelEventArg a) { entered.push_back(a); }));
    exit->Register(PanelEventSignalContainer::Action::FromLambda(
        this, "out", [&](PanelEventArg a) { exited.push_back(a); }));
    actor->InitializeIfNot();
    actor->ImmediateShow();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].PanelKey.Get(), key);
    // The event carries the actor as its main interface, so the pointer is converted to that type
    // before it is compared.
    EXPECT_EQ(entered[0].Actor.Get(), static_cast<IMainBehaviour*>(actor));
    platform::DestroyImmediate(actor->GetSceneObject());
    // The count stays at the one entry sent by the visible state during the immediate show.
    EXPECT_EQ(entered.size(), 1u) << "the hiding state entered by the dying actor's stop sends nothing";
    // Traced: leaving Visible sends the first, and leaving Hiding, whose entry sent nothing, sends
    // the second.
    EXPECT_EQ(exited.size(), 2u) << "the visible and hiding states both report their exit";
}

TEST_F(PanelActorTest, AMissingInitialiseStateIsReportedByName) {
    PanelActor* actor = Make();
    actor->_initializeState.MonoState = nullptr;
    actor->InitializeIfNot();
    // The message ends with the name of the scene object, which the fixture creates as Panel. The
    // state machine runs nonetheless.
    EXPECT_TRUE(log.Contains("Initial Actor State is null Panel"));
    EXPECT_TRUE(actor->RootStateMachine().IsRunning());
}

TEST_F(PanelActorTest, ACommandHandlerTurnsTheCommandsOfItsKeyIntoTheActorsOperations) {
    UIPanelKey* key = Key("K");
    PanelActor* actor = Make(key);
    auto* handler = platform::SceneObject::Create("Handler")->AddComponent<PanelCommandHandlerState>();
    handler->_openCommand = keeper->_appearCommand;
    handler->_openImmediateCommand = keeper->_immediateAppearCommand;
    handler->_closeCommand = keeper->_hideCommand;
    handler->_closeImmediateCommand = keeper->_immediateHideCommand;
    // This slot runs beside the phase states, so the handler hears commands in every phase the
    // test goes through.
    actor->_parallelAlwaysState.MonoState = handler;
    actor->InitializeIfNot();
    // The test never gives the handler a key; it has to obtain the actor's.
    EXPECT_EQ(handler->PanelKey(), key);

    // A command with another key must leave the phase unchanged. The same command with the actor's
    // key then opens the panel without a step.
    Command(keeper->_immediateAppearCommand.Get(), Key("Other"));
    EXPECT_EQ(Current(*actor), "Hidden");
    Command(keeper->_immediateAppearCommand.Get(), key);
    EXPECT_EQ(Current(*actor), "Visible");
    Command(keeper->_hideCommand.Get(), key);
    EXPECT_EQ(Current(*actor), "Hiding");
    hiding->FinishIfNot();
    Step();
    Command(keeper->_appearCommand.Get(), key);
    EXPECT_EQ(Current(*actor), "Showing");
    showing->FinishIfNot();
    Step();
    Command(keeper->_immediateHideCommand.Get(), key);
    EXPECT_EQ(Current(*actor), "Hidden");

    // Once the actor has finished, the same command must no longer open it.
    actor->Finish();
    Command(keeper->_immediateAppearCommand.Get(), key);
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_EQ(Current(*actor), "none") << "the handler left with the finish";
}

// A request made from a listener or from the content's entry must neither be lost nor cut into the
// phase change under way. Each expected journal therefore shows the resting state entered first
// and then left again for the phase asked for.
TEST_F(PanelActorTest, AShowOrHideAskedWhileThePanelBeginsOrStopsIsTakenOnceItsPhaseIsEntered) {
    enum class Where { BeginListener, ContentEntry, StopListener };
    struct Case {
        Where where;
        const char* ask;
        Strings journal;
        const char* current;
        bool running;         // the actor's running flag
        bool contentRunning;  // its running state, left or entered once the phase completes
    };
    // Each journal starts at the exit of the showing or hiding state. In the first row the panel
    // ends in Hiding with its running flag already down, while the content still runs, since it is
    // left only when the hiding state finishes. After an immediate hide both are still up, because
    // that path raises no stop.
    const Case cases[] = {
        {Where::BeginListener,
         "Hide",
         {"exit Showing", "enter Content", "begin event", "enter Visible", "exit Visible", "enter Hiding"},
         "Hiding",
         false,
         true},
        {Where::BeginListener,
         "ImmediateHide",
         {"exit Showing", "enter Content", "begin event", "enter Visible", "exit Visible",
          "enter ImmediateHiding", "exit ImmediateHiding", "enter Hidden"},
         "Hidden",
         true,
         true},
        // A one-shot pop-up: its content closes the panel as it opens.
        {Where::ContentEntry,
         "Hide",
         {"exit Showing", "enter Content", "begin event", "enter Visible", "exit Visible", "enter Hiding"},
         "Hiding",
         false,
         true},
        {Where::ContentEntry,
         "ImmediateHide",
         {"exit Showing", "enter Content", "begin event", "enter Visible", "exit Visible",
          "enter ImmediateHiding", "exit ImmediateHiding", "enter Hidden"},
         "Hidden",
         true,
         true},
        {Where::StopListener,
         "Show",
         {"exit Hiding", "exit Content", "stop event", "enter Hidden", "exit Hidden", "enter Showing"},
         "Showing",
         true,
         false},
        {Where::StopListener,
         "ImmediateShow",
         {"exit Hiding", "exit Content", "stop event", "enter Hidden", "exit Hidden",
          "enter ImmediateShowing", "exit ImmediateShowing", "enter Visible"},
         "Visible",
         false,
         false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.ask) + (tc.where == Where::BeginListener  ? " from a begin listener"
                                            : tc.where == Where::ContentEntry ? " from the content's entry"
                                                                              : " from a stop listener"));
        log.Clear();
        PanelActor* actor = Make();
        NoteState* content = NoteState::Make("Content", &journal);
        actor->_runningStates.emplace_back().MonoState = content;
        actor->InitializeIfNot();
        journal.clear();
        // The listeners hold these two by reference, so the actor is destroyed at the end of the
        // pass, while they still exist.
        std::function<void()> beginHook;
        std::function<void()> stopHook;
        // After the fixture's listeners, which write the events into the journal.
        actor->onActorBegin().Add(this, "ask", [&beginHook](IActor&) {
            if (auto hook = std::exchange(beginHook, nullptr)) hook();
        });
        actor->onActorStopped().Add(this, "ask", [&stopHook](IActor&) {
            if (auto hook = std::exchange(stopHook, nullptr)) hook();
        });
        std::function<void()> ask = [actor, what = std::string(tc.ask)] {
            if (what == "Hide") actor->Hide();
            if (what == "ImmediateHide") actor->ImmediateHide();
            if (what == "Show") actor->Show();
            if (what == "ImmediateShow") actor->ImmediateShow();
        };
        if (tc.where == Where::StopListener) {
            actor->Show();
            showing->FinishIfNot();
            Step();
            journal.clear();
            // Armed after the panel has opened. The stop event comes when the hiding state
            // finishes, not from the call to Hide that follows.
            stopHook = ask;
            actor->Hide();
            // Drops the exit from Visible and the entry into Hiding, so the journal begins where
            // the table does.
            journal.clear();
            hiding->FinishIfNot();
        } else {
            (tc.where == Where::BeginListener ? beginHook : content->enterHook) = ask;
            // The hook is already armed here, but the begin event and the content's entry wait
            // until the showing state finishes.
            actor->Show();
            journal.clear();
            showing->FinishIfNot();
        }
        // One frame carries both the end of the phase under way and the switch to the phase asked
        // for.
        Step();
        EXPECT_EQ(journal, tc.journal);
        EXPECT_EQ(Current(*actor), tc.current);
        EXPECT_EQ(RunningPhases(*actor), Strings{tc.current}) << "one phase runs";
        EXPECT_EQ(actor->IsRunning(), tc.running);
        EXPECT_EQ(content->IsRunning(), tc.contentRunning);
        // The phase asked last completes as any other.
        journal.clear();
        // Only Hiding and Showing still wait for a finish. The rows with an immediate request have
        // already come to rest in Hidden or Visible, so they have no further step to check.
        if (Current(*actor) == "Hiding") {
            hiding->FinishIfNot();
            Step();
            EXPECT_EQ(journal, (Strings{"exit Hiding", "exit Content", "stop event", "enter Hidden"}));
            EXPECT_FALSE(content->IsRunning());
        } else if (Current(*actor) == "Showing") {
            showing->FinishIfNot();
            Step();
            EXPECT_EQ(journal, (Strings{"exit Showing", "enter Content", "begin event", "enter Visible"}));
            // The content was left by the earlier stop and runs again only now, when the begin
            // completes.
            EXPECT_TRUE(content->IsRunning());
        }
        EXPECT_EQ(log.Errors(), Strings{});
        platform::DestroyImmediate(actor->GetSceneObject());
    }
}

}  // namespace
}  // namespace varnel
