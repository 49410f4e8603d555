/*
 * Checks which child state the two game-mode branches choose as the status flags and the outcome
 * change. Empty states stand as children, so a test can compare the current state by pointer and
 * ask whether it is running. The tests set values through the fixture and then update the actor by
 * hand, since the branches choose during an update.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/mains/tests/TickingActor.h"
#include "framework/states/StateComponents.h"
#include "game/common/tests/GameModeStatusFixture.h"
#include "game/shell/gamemode/GameModeBranches.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using Lines = std::vector<std::string>;

// A branch whose children are empty states on the actor's object, entered with a ticking actor.
class GameModeBranchTest : public testing::GameModeStatusFixture {
  protected:
    GameModeBranchTest() {
        actor = platform::SceneObject::Create("Actor")->AddComponent<varnel::testing::TickingActor>();
    }
    varnel::EmptyState* Child(varnel::StateField& field) {
        // The state is added to the actor's own object and assigned to the branch's field, which
        // has to happen before the branch is initialised.
        auto* state = actor->GetSceneObject()->AddComponent<varnel::EmptyState>();
        field.MonoState = state;
        return state;
    }
    varnel::testing::TickingActor* actor = nullptr;
};

TEST_F(GameModeBranchTest, TheStatusMachineFollowsRunningThenEndedThenGreetAndOtherwiseStays) {
    auto* machine = actor->GetSceneObject()->AddComponent<GameModeStatusStateMachine>();
    varnel::EmptyState* initial = Child(machine->_branchingInitial);
    varnel::EmptyState* greet = Child(machine->_greet);
    varnel::EmptyState* running = Child(machine->_running);
    varnel::EmptyState* ended = Child(machine->_ended);
    machine->Initialize(nullptr);
    machine->CheckoutEnter(actor);
    EXPECT_EQ(machine->CurrentState(), initial);

    // Before the injection every update writes the error line and the state stays.
    actor->Update();
    EXPECT_EQ(machine->CurrentState(), initial);
    // The count constructor of the vector: three equal lines are expected after a single update.
    EXPECT_EQ(log.Errors(), Lines(3, "Invalid info may be sent!"));

    Inject();
    actor->Update();
    EXPECT_EQ(machine->CurrentState(), initial) << "only prepare has run";
    struct Step {
        bool greetFlag, runningFlag, endedFlag;
        varnel::IActorState* expected;
    };
    // The rows build on each other. Greet alone enters greet; running beats greet, and also beats
    // ended when all three are set; ended beats greet once running is cleared. With no flag set
    // the last row expects ended again, because the machine keeps its state.
    for (const Step s :
         {Step{true, false, false, greet}, Step{true, true, false, running}, Step{true, true, true, running},
          Step{true, false, true, ended}, Step{false, false, false, ended}}) {
        Set(flags[kGreet], s.greetFlag);
        Set(flags[kRunning], s.runningFlag);
        Set(flags[kEnded], s.endedFlag);
        actor->Update();
        EXPECT_EQ(machine->CurrentState(), s.expected);
        EXPECT_TRUE(s.expected->IsRunning());
    }
    // Only the current child may run, so the running state must have been exited on the way to
    // ended.
    EXPECT_FALSE(running->IsRunning());
    machine->CheckoutExit();
    EXPECT_FALSE(ended->IsRunning());
    // Leaving the machine must also release its hold on the actor's updates.
    EXPECT_EQ(actor->Subscribers(), 0);
}

TEST_F(GameModeBranchTest, TheOutcomeBranchEntersNothingUntilItsFirstUpdate) {
    auto* branch = actor->GetSceneObject()->AddComponent<GameModeOutcomeBranch>();
    varnel::EmptyState* inconclusive = Child(branch->_inconclusive);
    varnel::EmptyState* won = Child(branch->_win);
    varnel::EmptyState* lost = Child(branch->_lose);
    branch->Initialize(nullptr);
    // Injected before entering, so the missing state checked below cannot be put down to missing
    // status information.
    Inject();
    branch->CheckoutEnter(actor);
    EXPECT_EQ(branch->CurrentState(), nullptr);
    actor->Update();
    EXPECT_EQ(branch->CurrentState(), inconclusive);
    // Pairs an outcome key with the state it should lead to. The first pair fixes the type for the
    // others, and the null outcome comes last to show that the branch returns to inconclusive from
    // a decided result.
    for (auto [outcome, expected] : {std::pair<varnel::GenericKey*, varnel::IActorState*>{win, won},
                                     {lose, lost},
                                     {nullptr, inconclusive}}) {
        SetOutcome(outcome);
        actor->Update();
        EXPECT_EQ(branch->CurrentState(), expected);
    }
    EXPECT_FALSE(won->IsRunning());
    EXPECT_FALSE(lost->IsRunning());
}

}  // namespace
}  // namespace qv
