/*
 * Checks that the locomotion rule keeps the right child running as the ground comes and goes and
 * as other children take and return the legs. The tests drive the rule through the movement data,
 * the template variables and the runner, then compare the running children's IDs and the slot
 * holders. Much of what they check happens in nested calls: a cancel releases slots, the release
 * makes the rule request a start, and that start claims slots before the first call has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/character/runner/DMRStates.h"
#include "framework/character/slots/LocomotionRules.h"
#include "framework/character/slots/tests/SlotRunnerWorld.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

// The runner's user on walkable ground with a walking and a falling locomotion on the legs, and a
// punch that takes the legs with a higher priority.
class LocomotionRuleTest : public testing::SlotRunnerWorld {
  protected:
    // The members below are initialised before this body runs, so the templates exist by now. The
    // rule is set up but not entered, which leaves each test to choose what comes before the
    // enter.
    LocomotionRuleTest() {
        MBDataSetRegistry<RodiMovementDataSet>::AddData(*user, movement);
        MBDataSetManifest::InstallDictionaryDataElement(*user, "Grounded", grounded);
        MBDataSetManifest::InstallDictionaryDataElement(*user, "Airborne", airborne);
        movement.SetIsOnWalkableGround(true);
        grounded.SetValue(walk->Root());
        airborne.SetValue(fall->Root());
        rule = platform::SceneObject::Create("Rule")->AddComponent<RodiLocomotionBaseBodyRuleState>();
        // Points both getters at the dictionary entries installed above; the keys have to match
        // those names.
        for (auto [getter, key] :
             {std::pair{&rule->_groundedLocomotion, "Grounded"}, {&rule->_airborneLocomotion, "Airborne"}}) {
            getter->_installType = DataSetInstallType::Dictionary;
            getter->_dictionaryKey = testing::Key(key);
        }
    }

    RodiMovementDataSet& movement = Keep<RodiMovementDataSet>();
    SceneObjectDataSet& grounded = Keep<SceneObjectDataSet>();
    SceneObjectDataSet& airborne = Keep<SceneObjectDataSet>();
    // Walk and Fall have equal priority on the legs, so either can follow the other; Punch's 2
    // outranks their 1.
    platform::Template* walk = SlotTemplate("Walk", {{"Legs", 1}});
    platform::Template* fall = SlotTemplate("Fall", {{"Legs", 1}});
    platform::Template* punch = SlotTemplate("Punch", {{"Legs", 2}});
    RodiLocomotionBaseBodyRuleState* rule = nullptr;
};

TEST_F(LocomotionRuleTest, EnteringOnTheGroundStartsTheGroundedLocomotionOnce) {
    std::string requester;
    runner.onStartMainConfirmed().Add(&owner, 1, [&](const DMREventArgs& args) { requester = args.EventID; });
    platform::testing::LogCapture log;
    rule->CheckoutEnter(user);
    EXPECT_EQ(Ids(), (Strings{"Walk"}));
    EXPECT_EQ(requester, "RodiLocomotionBodyRuleState");
    EXPECT_EQ(log.Messages()[0], "Initial,Requesting start for grounded");
    rule->CheckoutExit();
    log.Clear();
    // The rule's exit left the walk running, so this second enter finds the legs already held and
    // requests nothing. The log was cleared to count this enter's lines alone.
    rule->CheckoutEnter(user);
    EXPECT_TRUE(log.Messages().empty()) << "it already holds its slots";
    EXPECT_EQ(Ids(), (Strings{"Walk"}));
}

TEST_F(LocomotionRuleTest, LeavingTheGroundSwitchesToTheAirAndBack) {
    rule->CheckoutEnter(user);
    std::vector<std::string> cancels;
    // Added after the first start, so the list holds just the two switches: the walk's cancel on
    // leaving the ground, then the fall's on landing.
    runner.onMainCancelled().Add(
        &owner, 1, [&](const DMREventArgs& args) { cancels.push_back(args.EventID + " " + args.MainID); });
    movement.SetIsOnWalkableGround(false);
    EXPECT_EQ(Ids(), (Strings{"Fall"}));
    movement.SetIsOnWalkableGround(true);
    EXPECT_EQ(Ids(), (Strings{"Walk"}));
    EXPECT_EQ(cancels, (Strings{"PrefabChange Walk", "PrefabChange Fall"}));
}

TEST_F(LocomotionRuleTest, AChildThatDisplacedTheLocomotionGivesItBackWhenItEnds) {
    rule->CheckoutEnter(user);
    ASSERT_TRUE(Start(punch));
    EXPECT_EQ(Ids(), (Strings{"Punch"}));
    platform::testing::LogCapture log;
    // The punch's end releases the legs, and that release is what makes the rule request the walk
    // again.
    Child("Punch")->used.CheckoutMainFinished("Done");
    EXPECT_EQ(Ids(), (Strings{"Walk"}));
    const Strings messages = log.Messages();
    // Searched for rather than expected at a fixed place, since the punch's end may log other
    // lines around it.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Requesting start for reoccupy by = Walk"),
              messages.end());
}

// Carrying takes the legs and the arms; a throw then takes the arms, and the legs the carry gives
// up restart the walk from inside the throw's claim. The identifiers are longer than a string
// keeps inline, as the game's pool identifiers are.
TEST_F(LocomotionRuleTest, LegsGivenUpWhileAThrowStartsWalkAgainAndTheArmsThrow) {
    const std::string carrying = "CarryingOnBothArms";
    const std::string throwing = "ThrowingTheCarried";
    // The carry's 2 on the legs displaces the walk's 1, and the throw's 3 on the arms displaces
    // the carry's 2. The throw does not want the legs, so they are left over for the walk.
    platform::Template* carry = SlotTemplate(carrying, {{"Legs", 2}, {"Arms", 2}});
    platform::Template* toss = SlotTemplate(throwing, {{"Arms", 3}});
    rule->CheckoutEnter(user);
    // The second round starts from the walk alone, as the first did, and would show anything the
    // nested claims had left behind.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Start(carry));
        EXPECT_EQ(Ids(), (Strings{carrying}));
        platform::testing::LogCapture log;
        ASSERT_TRUE(Start(toss));
        EXPECT_EQ(Ids(), (Strings{"Walk", throwing}));
        EXPECT_EQ(Holder("Legs"), "Walk");
        EXPECT_EQ(Holder("Arms"), throwing);
        // The carry lost its arms to the throw and its legs to the release, so it must no longer
        // be listed as an occupier.
        RodiSlotOccupierDataSet* gone = nullptr;
        EXPECT_FALSE(slots.TryGetOccupier(carrying, gone));
        EXPECT_TRUE(log.Errors().empty());
        // Cancelled by itself, the walk does not come back at once, so its return below is owed to
        // the release of the arms.
        runner.RequestCancelMain("Mind", "Walk");
        Child(throwing)->used.CheckoutMainFinished("Thrown");
        EXPECT_EQ(Ids(), (Strings{"Walk"})) << "the arms' release brings the walk back for the next round";
    }
}

// Leaving the exit-stop state cancels the punch, whose legs the rule would hand back to walking.
TEST_F(LocomotionRuleTest, NoLocomotionRunsAfterTheExitStopThoughACancelFreedTheLegs) {
    rule->CheckoutEnter(user);
    ASSERT_TRUE(Start(punch));
    auto* stop = platform::SceneObject::Create("Stop")->AddComponent<RodiOnExitStopRunningMainsState>();
    stop->CheckoutEnter(user);
    // The cancel made by this exit frees the legs while the rule is still entered and listening,
    // which is when a walk could slip in.
    stop->CheckoutExit();
    EXPECT_TRUE(Ids().empty());
    // The running dictionary and the slots are checked as well as the IDs, so that a walk half
    // started would show in one of them.
    EXPECT_EQ(dictionary.Dictionary().Count(), 0u);
    EXPECT_EQ(Holder("Legs"), "nobody");
}

TEST_F(LocomotionRuleTest, TheReleaseOfTheDesiredLocomotionItselfRequestsNothing) {
    rule->CheckoutEnter(user);
    // The legs are released by the walk, the very child the rule wants. Unlike the punch's
    // release, this must not lead to a request, or the walk could not be cancelled while the rule
    // is entered.
    runner.RequestCancelMain("Other", "Walk");
    EXPECT_TRUE(Ids().empty());
}

TEST_F(LocomotionRuleTest, ATemplateChangeWaitsForTheNextSwitch) {
    rule->CheckoutEnter(user);
    platform::Template* run = SlotTemplate("Run", {{"Legs", 1}});
    // The walk still holds the legs, so the new value alone neither cancels it nor starts the run.
    grounded.SetValue(run->Root());
    EXPECT_EQ(Ids(), (Strings{"Walk"})) << "the running locomotion holds its slots";
    movement.SetIsOnWalkableGround(false);
    platform::Template* glide = SlotTemplate("Glide", {{"Legs", 1}});
    // Both variables change while the fall runs: the glide is not started although it is now the
    // airborne template. The grounded one goes back to the walk and then to the run, so the
    // landing must use the last value.
    grounded.SetValue(walk->Root());
    airborne.SetValue(glide->Root());
    EXPECT_EQ(Ids(), (Strings{"Fall"})) << "nothing is cancelled or started in the air";
    grounded.SetValue(run->Root());
    movement.SetIsOnWalkableGround(true);
    EXPECT_EQ(Ids(), (Strings{"Run"})) << "the new template is the one ensured at the landing";
}

TEST_F(LocomotionRuleTest, TheSingleVariableFormStartsWhatItsVariableHolds) {
    auto& held = Keep<SceneObjectDataSet>();
    MBDataSetManifest::InstallDictionaryDataElement(*user, "Held", held);
    auto* state = platform::SceneObject::Create("Run")->AddComponent<RodiDMRRunGameObjectMainState>();
    state->_gameObject._installType = DataSetInstallType::Dictionary;
    state->_gameObject._dictionaryKey = testing::Key("Held");
    state->CheckoutEnter(user);
    // The variable is still empty, so entering starts nothing; the start comes with the value set
    // below.
    EXPECT_TRUE(Ids().empty());
    held.SetValue(punch->Root());
    EXPECT_EQ(Ids(), (Strings{"Punch"}));
    // This state cancels its child on exit, whereas the locomotion rule leaves its walk running.
    state->CheckoutExit();
    EXPECT_TRUE(Ids().empty());
}

// The ground turns back while the switch to the air is under way, from each hook of the switch:
// the landing, asked last, stands, and the walk alone runs and holds the legs.
TEST_F(LocomotionRuleTest, GroundRegainedDuringTheSwitchToTheAirLeavesTheWalkRunning) {
    const char* hooks[] = {"the walk's cancel", "the legs' release", "the fall's confirmation",
                           "the fall's preparation", "the walk's end"};
    // Each round moves the landing to another point of the same switch, from the walk's cancel to
    // the fall's confirmation, and expects the same result.
    for (const std::string hook : hooks) {
        SCOPED_TRACE(hook);
        movement.SetIsOnWalkableGround(true);
        rule->CheckoutEnter(user);
        ASSERT_EQ(Ids(), (Strings{"Walk"}));
        platform::testing::LogCapture log;
        bool done = false;
        // Takes any arguments, so one lambda fits the differing events. The landing raises some of
        // the same events again, and the exchange lets just the first call act.
        auto land = [&](auto&&...) {
            if (!std::exchange(done, true)) movement.SetIsOnWalkableGround(true);
        };
        // Added once the walk is running, so that the walk's own start does not use up the single
        // landing.
        if (hook == "the walk's cancel") runner.onMainCancelled().Add(&owner, 9, land);
        if (hook == "the legs' release") slots.onReleaseSlot().Add(&owner, 9, land);
        if (hook == "the fall's confirmation") runner.onStartMainConfirmed().Add(&owner, 9, land);
        if (hook == "the fall's preparation")
            runner.onDelegatePrepareInstanceDataBeforeStart().Add(&owner, 9, land);
        if (hook == "the walk's end") runner.onMainCancelledOrFinished().Add(&owner, 9, land);
        // The hook fires inside this call, so the ground is regained before the switch to the air
        // has returned.
        movement.SetIsOnWalkableGround(false);
        // Shows that the hook was reached, and so that the landing really fell within the switch.
        EXPECT_TRUE(done);
        EXPECT_EQ(Ids(), (Strings{"Walk"}));
        EXPECT_EQ(Holder("Legs"), "Walk");
        EXPECT_TRUE(log.Errors().empty());
        // One of the five was added in this round. It must go before the round ends, because land
        // refers to this round's done.
        runner.onMainCancelled().Remove(&owner, 9);
        slots.onReleaseSlot().Remove(&owner, 9);
        runner.onStartMainConfirmed().Remove(&owner, 9);
        runner.onDelegatePrepareInstanceDataBeforeStart().Remove(&owner, 9);
        runner.onMainCancelledOrFinished().Remove(&owner, 9);
        // The rule is exited before the children are cancelled, so it cannot answer the reset with
        // a new start, and the next round begins with nothing running.
        rule->CheckoutExit();
        CancelRunningMains(list, "Reset");
    }
}

}  // namespace
}  // namespace varnel
