/*
 * Tests two states that react to changes in slot occupation: one reclaims a slot for its character
 * after another occupier releases it, the other runs states while the slots they name are not
 * held. Each test enters the state on the character main, and the holder or the running states are
 * checked as slots are claimed and released or a state is destroyed. The occupiers here all claim
 * slot A with priority 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/character/slots/SlotStates.h"
#include "framework/character/slots/tests/SlotWorld.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

// The character is itself an occupier "Hero" of slot A.
class SlotStatesTest : public testing::SlotWorld {
  protected:
    SlotStatesTest() {
        auto* member = main->GetSceneObject()->AddComponent<GOPoolMember>();
        // Holder reports an occupier by this identifier, and ReleaseOccupation takes it to say
        // whose claim ends.
        member->SetPrefabID("Hero");
        main->_poolMember = member;
        hero._occupiedSlots.push_back({SlotKey("A"), 1, false});
        MBDataSetManifest::InstallData(*main, hero);
    }

    RodiSlotOccupierDataSet& hero = Keep<RodiSlotOccupierDataSet>();
};

TEST_F(SlotStatesTest, AReleaseBySomeoneElseOfAWantedSlotIsClaimedAgain) {
    auto* state = State<RodiOnReleaseSlotTryReOccupyState>("ReOccupy");
    state->CheckoutEnter(main);
    slots.BeginOccupation(hero);
    // X has the same priority as Hero, 1 against 1, and still takes the slot over, which sets up
    // the release by someone else.
    slots.BeginOccupation(Occupier("X", {{"A", 1}}));
    ASSERT_EQ(Holder("A"), "X");
    slots.ReleaseOccupation("X");
    EXPECT_EQ(Holder("A"), "Hero");
    slots.ReleaseOccupation("Hero");
    EXPECT_EQ(Holder("A"), "nobody") << "its own release is left alone";
    state->CheckoutExit();
    // Hero still wants A, so Y's release would bring a reclaim if the state were still listening.
    slots.BeginOccupation(Occupier("Y", {{"A", 1}}));
    slots.ReleaseOccupation("Y");
    EXPECT_EQ(Holder("A"), "nobody") << "unsubscribed";
}

TEST_F(SlotStatesTest, ASetupsStateRunsWhileTheOccupierDoesNotHoldAllItsSlots) {
    auto* state = State<RodiRunStateIfSlotOccupiedState>("Run");
    auto* missing = State<EmptyState>("Missing");
    auto* never = State<EmptyState>("Never");
    RodiSlotsToStateSetup needsA;
    needsA.Slots = {SlotKey("A")};
    needsA.StateField.MonoState = missing;
    RodiSlotsToStateSetup none;
    none.StateField.MonoState = never;
    state->_availableSetups = {needsA, none};
    state->Initialize(State<GeneralScriptableObjectPool>("Pools"));
    state->CheckoutEnter(main);
    EXPECT_TRUE(missing->IsRunning());
    EXPECT_FALSE(never->IsRunning()) << "an empty slot list counts as held";
    slots.BeginOccupation(hero);
    EXPECT_FALSE(missing->IsRunning());
    slots.BeginOccupation(Occupier("X", {{"A", 1}}));
    EXPECT_FALSE(missing->IsRunning()) << "an override claim does not re-evaluate";
    // The release prompts the evaluation that the override did not: Hero no longer holds A, so the
    // state starts again.
    slots.ReleaseOccupation("X");
    EXPECT_TRUE(missing->IsRunning());
    state->CheckoutExit();
    EXPECT_FALSE(missing->IsRunning());
}

// A state a setup entered that is destroyed while it runs is left as it goes, and the runner's exit
// then leaves only the states that are still there.
TEST_F(SlotStatesTest, AnEnteredStateThatIsDestroyedIsLeftOnceAndNotReachedByTheRunnersExit) {
    auto* state = State<RodiRunStateIfSlotOccupiedState>("Run");
    auto* gone = State<EmptyState>("Gone");
    auto* stays = State<EmptyState>("Stays");
    RodiSlotsToStateSetup first;
    first.Slots = {SlotKey("A")};
    first.StateField.MonoState = gone;
    // The copy keeps the need for slot A, so both setups are unmet at enter and one state is left
    // after the other is destroyed.
    RodiSlotsToStateSetup second = first;
    second.StateField.MonoState = stays;
    state->_availableSetups = {first, second};
    state->Initialize(State<GeneralScriptableObjectPool>("Pools"));
    state->CheckoutEnter(main);
    ASSERT_TRUE(gone->IsRunning());
    // Destroying the object while its state is entered leaves the first setup pointing at
    // something gone when the exit walks the setups.
    platform::DestroyImmediate(gone->GetSceneObject());
    state->CheckoutExit();
    EXPECT_FALSE(stays->IsRunning());
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
