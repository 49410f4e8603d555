/*
 * Drives a character's life-state machine by hand and checks where triggers, finished states and
 * the dead flag take it. The fixture installs the data set on the main, gives the machine five
 * empty states and initializes it with a pool. The tests then write triggers to the data set,
 * enter or evaluate the machine, and read back both the current state and the trigger, since a
 * transition uses up the trigger it takes. The last test leaves the machine alone and looks at the
 * data set's dying check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiLivingFSM.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateComponents.h"

namespace varnel {
namespace {

using testing::Key;

// Counts its set-ups with the pool.
class CountedCheck : public platform::Cloneable<CountedCheck, InitializedMonoStateComponent> {
  public:
    int initializations = 0;

  protected:
    void OnInitialize(IScriptableObjectPool*) override { ++initializations; }
};

class LivingMachineTest : public testing::CharacterWorld {
  protected:
    LivingMachineTest() {
        // Set before the install, because installing is what puts the tag on the main.
        living._livingTag = Key("Living");
        MBDataSetManifest::InstallData(*main, living);
        machine = State<RodiLivingFSM>("Life");
        // With manual updates the tests decide when the machine evaluates, so each expectation
        // follows one known step.
        machine->_isManualUpdate = true;
        // Each new state goes both to the fixture's pointer and into the machine's field, so a
        // test can compare it with Current() and finish it by hand.
        for (auto [field, state] : {std::pair{&machine->_initialState, &initial},
                                    {&machine->_alive, &alive},
                                    {&machine->_dying, &dying},
                                    {&machine->_dead, &dead},
                                    {&machine->_revive, &revive}}) {
            *state = State<EmptyState>();
            field->MonoState = *state;
        }
        pool = State<GeneralScriptableObjectPool>("Pools");
        machine->Initialize(pool);
    }
    IActorState* Current() { return machine->StateMachine().CurrentState(); }

    RodiLivingDataSet& living = Keep<RodiLivingDataSet>();
    RodiLivingFSM* machine = nullptr;
    EmptyState* initial = nullptr;
    EmptyState* alive = nullptr;
    EmptyState* dying = nullptr;
    EmptyState* dead = nullptr;
    EmptyState* revive = nullptr;
    GeneralScriptableObjectPool* pool = nullptr;
};

TEST_F(LivingMachineTest, EachTransitionTakesItsTriggerOrWaitsForItsStateToFinish) {
    EXPECT_TRUE(main->ContainsTag("Living")) << "tagged from the moment it was installed";
    machine->CheckoutEnter(main);
    EXPECT_EQ(Current(), alive) << "the machine evaluates as it begins";
    living.ShouldDieTrigger = true;
    machine->Evaluate();
    EXPECT_EQ(Current(), dying);
    EXPECT_FALSE(living.ShouldDieTrigger) << "consumed";
    machine->Evaluate();
    EXPECT_EQ(Current(), dying) << "until dying finishes";
    dying->FinishIfNot();
    machine->Evaluate();
    EXPECT_EQ(Current(), dead);
    living.ShouldReviveTrigger = true;
    machine->Evaluate();
    EXPECT_EQ(Current(), revive);
    EXPECT_FALSE(living.ShouldReviveTrigger);
    revive->FinishIfNot();
    machine->Evaluate();
    EXPECT_EQ(Current(), alive);
}

TEST_F(LivingMachineTest, ADeadCharacterGoesStraightToDead) {
    living.SetIsDead(true);
    machine->CheckoutEnter(main);
    EXPECT_EQ(Current(), dead);
}

TEST_F(LivingMachineTest, BothTriggersDieFirstAndReviveAfterDeath) {
    machine->CheckoutEnter(main);
    living.ShouldDieTrigger = true;
    living.ShouldReviveTrigger = true;
    machine->Evaluate();
    EXPECT_EQ(Current(), dying);
    EXPECT_TRUE(living.ShouldReviveTrigger) << "waits for the next death";
    dying->FinishIfNot();
    // One evaluation takes two transitions here: the finished dying state leads to dead, and the
    // waiting revive trigger leads straight on to revive.
    machine->Evaluate();
    EXPECT_EQ(Current(), revive) << "through dead, where the revive trigger is taken";
    EXPECT_FALSE(living.ShouldReviveTrigger);
}

TEST_F(LivingMachineTest, ADieTriggerSetBeforeTheFirstEvaluationIsTakenOnTheWayThroughAlive) {
    living.ShouldDieTrigger = true;
    // Entering is enough to run from initial through alive to dying; no Evaluate call follows.
    machine->CheckoutEnter(main);
    EXPECT_EQ(Current(), dying);
    EXPECT_FALSE(living.ShouldDieTrigger);
}

TEST_F(LivingMachineTest, ANewDyingCheckIsSetUpOnceAndReportedOnce) {
    auto* check = State<CountedCheck>();
    int reports = 0;
    living.onDyingCheckChanged().Add(
        &owner, "check", [&](IMainBehaviour*, MonoStateComponent*, MonoStateComponent*) { ++reports; });
    living.SetDyingCheck(check);
    // Setting the check that is already set neither initializes it again nor raises the event.
    living.SetDyingCheck(check);
    EXPECT_EQ(check->initializations, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(living.DyingCheck(), check);
}

}  // namespace
}  // namespace varnel
