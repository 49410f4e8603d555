/*
 * Drives the game mode state machine with requests, held delegations and frame steps, then checks
 * the current state, the flags and the order of events in the journal. Raising a request can move
 * the machine within the call itself, while Step lets frames pass for work that needs them. A
 * request the current state does not use stays latched until a state that uses it is reached, and
 * several tests rest on that. Hold keeps a delegation open until Report, so a state can be looked
 * at halfway.
 */
#include <gtest/gtest.h>

#include "game/shell/tests/GameModeWorld.h"

namespace qv {
namespace {

using GameModeMachineTest = testing::GameModeWorld;
using testing::Journal;

TEST_F(GameModeMachineTest, InitializeRaisesInjectedTwoFramesAfterEntryAndFinishesOneLater) {
    EnterGameMode();
    EXPECT_EQ(Current(), initialize);
    Step();
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(journal, (Journal{"injected"}));
    EXPECT_TRUE(FlagValue(kInjected));
    EXPECT_EQ(Current(), initialize);
    Step();
    // Clear finishes within its entry and waits for the prepare request.
    EXPECT_EQ(Current(), clear);
    EXPECT_TRUE(FlagValue(kClear));
}

TEST_F(GameModeMachineTest, PrepareWithoutParticipantsIsPreparedInItsEntryFrame) {
    EnterToClear();
    prepareRequest->Raise();
    // No Step lies between the raise and these checks: with nobody holding prepare, its entry, its
    // finish and the entry to greet happen inside Raise.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Game Mode Prepared!"}));
    EXPECT_EQ(journal, (Journal{"injected", "prepared", "greet"}));
    EXPECT_EQ(Current(), greet);
    EXPECT_TRUE(FlagValue(kPrepared));
    EXPECT_FALSE(FlagValue(kPreparing));
}

TEST_F(GameModeMachineTest, StartLatchedInClearRunsGreetStartAndRunningInOneChainOncePrepareFinishes) {
    Hold(prepare->_delegation);
    EnterToClear();
    // Clear has no use for a start, so the request waits in its latch while the machine stays put;
    // it is spent once greet is reached.
    startRequest->Raise();
    EXPECT_EQ(Current(), clear);
    prepareRequest->Raise();
    EXPECT_EQ(Current(), prepare);
    EXPECT_TRUE(FlagValue(kPreparing));
    Step(2);
    EXPECT_EQ(Current(), prepare);
    Report(prepare->_delegation);
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"prepared", "greet", "started", "entered running"}));
    EXPECT_EQ(Current(), running);
    EXPECT_TRUE(FlagValue(kRunning));
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(GameModeMachineTest, StopBeatsAPendingPauseWhoseLatchWaitsForRunning) {
    EnterToClear();
    prepareRequest->Raise();
    // Both latched in greet, which uses neither.
    stopRequest->Raise();
    pauseRequest->Raise();
    EXPECT_EQ(Current(), greet);
    // With stop and pause both latched, the start ends in stopped. The pause latch is not spent by
    // that and is still there for the next entry to running.
    startRequest->Raise();
    EXPECT_EQ(Current(), stopped);
    EXPECT_TRUE(FlagValue(kStopped));
    EXPECT_FALSE(FlagValue(kRunning));
    journal.clear();
    // Continue passes through running just long enough for the waiting pause to be taken, which is
    // why running is both entered and left within one raise.
    continueRequest->Raise();
    EXPECT_EQ(Current(), paused);
    EXPECT_EQ(journal, (Journal{"continue", "entered running", "exited running", "paused"}));
    EXPECT_TRUE(FlagValue(kPaused));
    unpauseRequest->Raise();
    EXPECT_EQ(Current(), running);
    EXPECT_FALSE(FlagValue(kPaused));
}

TEST_F(GameModeMachineTest, FinalizeFromPausedSkipsStoppedAndEnding) {
    EnterToClear();
    prepareRequest->Raise();
    startRequest->Raise();
    pauseRequest->Raise();
    journal.clear();
    finalizeRequest->Raise();
    EXPECT_EQ(Current(), finalizing);
    EXPECT_EQ(journal, (Journal{"unpaused"}));
    EXPECT_TRUE(FlagValue(kFinalizing));
    Step();
    EXPECT_EQ(Current(), finalized);
    EXPECT_EQ(journal, (Journal{"unpaused", "finalized"}));
}

TEST_F(GameModeMachineTest, SecondFinalizeIsHeldAndDoesNotRestartFinalizing) {
    Hold(finalizing->_delegation);
    EnterToClear();
    finalizeRequest->Raise();
    EXPECT_EQ(Current(), finalizing);
    finalizeRequest->Raise();
    EXPECT_EQ(Current(), finalizing);
    // Finalizing has no use for this latch, so the second request is neither lost nor acted on.
    // Triggered looks at the latch without spending it, as the same check after finalized shows.
    EXPECT_TRUE(machine->_finalizeGameModeRequest.Triggered());
    Report(finalizing->_delegation);
    Step(2);
    EXPECT_EQ(Current(), finalized);
    EXPECT_EQ(journal, (Journal{"injected", "finalized"}));
    // Still held in finalized.
    EXPECT_TRUE(machine->_finalizeGameModeRequest.Triggered());
}

TEST_F(GameModeMachineTest, FinalizingFinishesOneFrameAfterItsDelegationCompletes) {
    struct Case {
        bool held;
        int framesBeforeReport;
    };
    // The cases cover a delegation nobody holds, one reported in the frame of entry and one
    // reported two frames later. An unheld one needs a single step to reach finalized, a held one
    // needs two after its report.
    for (const Case c : {Case{false, 0}, Case{true, 0}, Case{true, 2}}) {
        SCOPED_TRACE(c.held ? "held" : "at once");
        LeaveGameModeIfIn();
        if (c.held) Hold(finalizing->_delegation);
        EnterToClear();
        // Latches outlive a game mode, so a finalize request still pending is spent here and the
        // raise below is the one being timed.
        machine->_finalizeGameModeRequest.GetAndUseTrigger();
        finalizeRequest->Raise();
        // Never in the entry frame.
        EXPECT_EQ(Current(), finalizing);
        Step(c.framesBeforeReport);
        EXPECT_EQ(Current(), finalizing);
        if (c.held) {
            Report(finalizing->_delegation);
            finalizing->_delegation->Unregister(participant);
        }
        Step();
        if (c.held) {
            EXPECT_EQ(Current(), finalizing);
            Step();
        }
        EXPECT_EQ(Current(), finalized);
        SetFlag(kFinalized, false);
        SetFlag(kFinalizing, false);
    }
}

TEST_F(GameModeMachineTest, EndingHoldsUntilItsDelegationCompletesThenEnded) {
    Hold(ending->_delegation);
    EnterToClear();
    prepareRequest->Raise();
    startRequest->Raise();
    stopRequest->Raise();
    journal.clear();
    endRequest->Raise();
    EXPECT_EQ(Current(), ending);
    EXPECT_EQ(journal, (Journal{"ending"}));
    EXPECT_TRUE(FlagValue(kEnding));
    Step();
    EXPECT_EQ(Current(), ending);
    Report(ending->_delegation);
    Step();
    EXPECT_EQ(Current(), ended);
    EXPECT_TRUE(FlagValue(kEnded));
    EXPECT_FALSE(FlagValue(kEnding));
    finalizeRequest->Raise();
    Step();
    EXPECT_EQ(Current(), finalized);
    // Finalized clears every phase flag.
    for (int flag = kInjected; flag <= kFinalizing; ++flag) EXPECT_FALSE(FlagValue(Flag(flag))) << flag;
    // The loop above relies on kInjected to kFinalizing being consecutive values with kFinalized
    // outside that range, since this flag must be set at the same moment.
    EXPECT_TRUE(FlagValue(kFinalized));
}

TEST_F(GameModeMachineTest, FinalizeDuringPrepareStillEndsWithPreparedSetAndItsEventRaised) {
    Hold(prepare->_delegation);
    // Finalizing is held as well, so the machine is still there when prepare's remaining work
    // completes.
    Hold(finalizing->_delegation);
    EnterToClear();
    prepareRequest->Raise();
    finalizeRequest->Raise();
    EXPECT_EQ(Current(), finalizing);
    EXPECT_FALSE(FlagValue(kPrepared));
    Report(prepare->_delegation);
    journal.clear();
    // Leaving prepare does not cancel its wait: the report still brings the prepared event and
    // flag one step later, while the current state remains finalizing.
    Step();
    EXPECT_EQ(journal, (Journal{"prepared"}));
    EXPECT_TRUE(FlagValue(kPrepared));
    EXPECT_FALSE(FlagValue(kPreparing));
    EXPECT_EQ(Current(), finalizing);
}

TEST_F(GameModeMachineTest, LatchesStayAcrossGameModes) {
    EnterToClear();
    finalizeRequest->Raise();
    Step();
    EXPECT_EQ(Current(), finalized);
    // Raised while finalized, where nothing uses it: it waits for greet of the next game mode.
    startRequest->Raise();
    LeaveGameMode();
    startRequest->Raise();  // heard by nobody while the machine is left
    EXPECT_TRUE(machine->_startGameModeRequest.Triggered());
    EnterToClear();
    EXPECT_FALSE(FlagValue(kFinalized));
    prepareRequest->Raise();
    EXPECT_EQ(Current(), running);
}

TEST_F(GameModeMachineTest, GreetStartsByItselfOneFrameLaterOnlyWithAutoStart) {
    for (bool autoStart : {false, true}) {
        SCOPED_TRACE(autoStart);
        LeaveGameModeIfIn();
        SetFlag(kAutoStart, autoStart);
        EnterToClear();
        prepareRequest->Raise();
        EXPECT_EQ(Current(), greet);
        Step();
        EXPECT_EQ(Current(), autoStart ? static_cast<varnel::IActorState*>(running) : greet);
        Step(3);
        EXPECT_EQ(Current(), autoStart ? static_cast<varnel::IActorState*>(running) : greet);
    }
}

TEST_F(GameModeMachineTest, EachStartEntryCountsAnAttempt) {
    for (int game = 0; game < 3; ++game) {
        LeaveGameModeIfIn();
        EnterToClear();
        prepareRequest->Raise();
        startRequest->Raise();
    }
    EXPECT_EQ(Attempts(), 3);
}

TEST_F(GameModeMachineTest, PausedFlagIsUpBetweenThePauseAndUnpauseEvents) {
    // Both start as the opposite of what is expected, so a callback that never runs fails the
    // test.
    bool atPause = false;
    bool atUnpause = true;
    paused->_pausedEvent->Register(
        varnel::EventAction::FromLambda(this, 1, [&] { atPause = FlagValue(kPaused); }));
    paused->_unpausedEvent->Register(
        varnel::EventAction::FromLambda(this, 2, [&] { atUnpause = FlagValue(kPaused); }));
    EnterToClear();
    prepareRequest->Raise();
    startRequest->Raise();
    pauseRequest->Raise();
    unpauseRequest->Raise();
    EXPECT_TRUE(atPause);
    EXPECT_FALSE(atUnpause);
}

TEST_F(GameModeMachineTest, AFlagWithoutVariableLogsItsLineAndTheStateStillFinishes) {
    // The key names a variable that the blackboard lacks, so clear cannot write its flag; the
    // prepare request must still move the machine on.
    clear->_isGameModeClear.Key = Key<varnel::boolCVK>("Missing");
    EnterToClear();
    EXPECT_EQ(Current(), clear);
    EXPECT_FALSE(log.Errors().empty());
    prepareRequest->Raise();
    EXPECT_EQ(Current(), greet);
}

}  // namespace
}  // namespace qv
