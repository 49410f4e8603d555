/*
 * Steps three signal-driven state machines by hand and compares the states they pass through. One
 * reacts to raised events, one to a list of blackboard flags and one to a running and an ending
 * flag. Manual update is switched on in each fixture, so moves happen only on entry or in an
 * explicit Evaluate. MachineTrace joins the names of the entered states into one string, and it is
 * attached after Initialize but before CheckoutEnter so that the first state is recorded too.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/templates/SignalStateMachines.h"
#include "framework/character/templates/tests/TemplateMachineWorld.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

class EventSignalMachineTest : public testing::TemplateMachineWorld {
  protected:
    EventSignalMachineTest() {
        machine = State<EventSignalFSM>("Events");
        machine->_isManualUpdate = true;
        Place(machine->emptyState, "empty");
        // The pairs hold the addresses of the hit and jump members, so writing through signal
        // fills the fixture's own fields. The list order also fixes the entries: hit is index 0
        // and jump is index 1.
        for (auto [signal, name] : {std::pair{&hit, "hit"}, {&jump, "jump"}}) {
            *signal = platform::DataAsset::Create<EventSignalContainer>(name);
            SignalStateField entry;
            entry.EventSignal = *signal;
            Place(entry.StateField, name);
            machine->signalStateFields.push_back(entry);
        }
        machine->Initialize(pool);
        trace.Follow(machine->StateMachine());
        machine->CheckoutEnter(main);
    }

    EventSignalContainer* hit = nullptr;
    EventSignalContainer* jump = nullptr;
    EventSignalFSM* machine = nullptr;
    testing::MachineTrace trace;
};

// Two raises before an evaluation leave one pending mark, and the first Evaluate uses it up. Were
// raises counted, the second Evaluate would have something left to act on.
TEST_F(EventSignalMachineTest, AnEventRaisedTwiceEntersItsStateOnce) {
    hit->Raise();
    hit->Raise();
    machine->Evaluate();
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "empty,hit");
    jump->Raise();
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "empty,hit,jump");
}

TEST_F(EventSignalMachineTest, AnEventRaisedWhileItsStateIsCurrentIsConsumedWithoutReentry) {
    hit->Raise();
    machine->Evaluate();
    // The machine is already in the hit state, so this raise must not add a second hit to the
    // trace. Its mark still has to be cleared, or it could pull the machine back into the state
    // after it has moved on.
    hit->Raise();
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "empty,hit");
    EXPECT_FALSE(machine->ShouldBeInState(machine->signalStateFields[0].StateField.State()))
        << "mark consumed";
}

TEST_F(EventSignalMachineTest, DestroyingTheMachineUnregistersItsHandlers) {
    // Listeners and callbacks are added up, so the check holds for either way of registering. It
    // is an ASSERT because a count of 0 after the destruction proves nothing unless a handler was
    // there before.
    ASSERT_EQ(hit->Signal()->ListenerCount() + hit->Signal()->CallbackCount(), 1);
    platform::DestroyImmediate(machine->GetSceneObject());
    EXPECT_EQ(hit->Signal()->ListenerCount() + hit->Signal()->CallbackCount(), 0);
    // Raising with the machine gone would call into a destroyed object if a handler had stayed
    // behind.
    hit->Raise();
}

class MultipleBooleanMachineTest : public testing::TemplateMachineWorld {
  protected:
    // Initialize is left to the test, which has to start its log capture first.
    MultipleBooleanMachineTest() {
        machine = State<MultipleBooleanFSM>("Flags");
        machine->_isManualUpdate = true;
        Place(machine->emptyState, "empty");
        for (auto [key, name] : {std::pair{first, "first"}, {second, "second"}}) {
            BooleanStateField entry;
            entry.BoolVariable.Key = key;
            Place(entry.StateField, name);
            machine->boolStateFields.push_back(entry);
        }
    }

    // These initialisers run after the base class has set up the main and before the constructor
    // body, so the body can already use both keys.
    boolCVK* first = Flag("First");
    boolCVK* second = Flag("Second", true);
    MultipleBooleanFSM* machine = nullptr;
    testing::MachineTrace trace;
};

TEST_F(MultipleBooleanMachineTest, LogsItsStepsAndEntersTheEarliestTrueEntryAndStays) {
    platform::testing::LogCapture log;
    machine->Initialize(pool);
    trace.Follow(machine->StateMachine());
    machine->CheckoutEnter(main);
    // The last two messages follow the order of the entries: First is false and Second is true.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Initialize with data", "Initialize",
                                                        "Variable : False", "Variable : True"}));
    // No Evaluate has been called yet, so entering the machine is enough to carry it on to the
    // matching state.
    EXPECT_EQ(trace.passed, "empty,second");
    SetFlag(first, true);
    // Both flags are true now. The machine leaves second for first, so list order counts for more
    // than staying in the current state.
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "empty,second,first") << "the earliest true entry wins";
    SetFlag(first, false);
    SetFlag(second, false);
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "empty,second,first") << "no way back to the empty state";
}

class GameModeBranchTest : public testing::TemplateMachineWorld {
  protected:
    GameModeBranchTest() {
        machine = State<GameModeRunningBranchStateMachine>("Branch");
        machine->_isManualUpdate = true;
        machine->_isGameModeRunningCVK = running;
        machine->_isGameModeEndingCVK = ending;
        // One field serves as scratch space for all three calls, and only the states that Place
        // returns are kept.
        StateField initial;
        machine->_stateInfo.InitialState = Place(initial, "initial");
        machine->_stateInfo.RunningState = Place(initial, "running");
        machine->_stateInfo.EndingState = Place(initial, "ending");
        // The inner machine has its own initial state, which is set here to the same state as in
        // _stateInfo before Initialize runs.
        machine->_actorStateMachine.Data().InitialState = machine->_stateInfo.InitialState;
        machine->Initialize(pool);
        trace.Follow(machine->StateMachine());
    }

    boolCVK* running = Flag("Running");
    boolCVK* ending = Flag("Ending");
    GameModeRunningBranchStateMachine* machine = nullptr;
    testing::MachineTrace trace;
};

TEST_F(GameModeBranchTest, FollowsTheRunningAndEndingFlags) {
    machine->CheckoutEnter(main);
    SetFlag(running, true);
    machine->Evaluate();
    SetFlag(running, false);
    SetFlag(ending, true);
    machine->Evaluate();
    SetFlag(ending, false);
    SetFlag(running, true);
    machine->Evaluate();
    EXPECT_EQ(trace.passed, "initial,running,ending,running");
}

TEST_F(GameModeBranchTest, WithBothFlagsTheRunningTransitionIsTakenFirstAndTheBranchCycles) {
    // With both flags true on entry, each state's way out is open at once, so the machine keeps
    // switching without any Evaluate. The 31 characters compared cover the first four states and
    // the comma after them, which shows that a fifth followed.
    SetFlag(running, true);
    SetFlag(ending, true);
    platform::testing::LogCapture log;
    machine->CheckoutEnter(main);
    EXPECT_EQ(trace.passed.substr(0, 31), "initial,running,ending,running,");
}

TEST_F(GameModeBranchTest, TheStateInfoIsStoredAndReadBack) {
    IActorState* runningState = machine->_stateInfo.RunningState.Get();
    machine->OnBeforeSerialize();
    // Wiping the info makes sure that the state read back comes from the stored list, which holds
    // one element for each of the three states.
    machine->_stateInfo = {};
    machine->OnAfterDeserialize();
    EXPECT_EQ(machine->_stateInfo.RunningState.Get(), runningState);
    EXPECT_EQ(machine->_serializedObject_stateInfo.size(), 3u);
}

}  // namespace
}  // namespace varnel
