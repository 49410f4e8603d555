/*
 * Drives the locomotion style states on a fixture agent: a test authors styles by index, enters
 * the selection state, changes the index on a usage data set and reads what is published for the
 * three slots. Each style's three flags stand for equipment, base and upper, in that order, and a
 * slot that the style leaves out gets the default state. Slot states entered on the same agent run
 * whatever is published for their slot. The journal records these swaps, with "-" for a state that
 * leaves and "+" for one that enters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/possession/styles/LocomotionStyleStates.h"
#include "game/possession/styles/tests/LocomotionStylesFixture.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {
namespace {

using LocomotionStylesTest = testing::LocomotionStylesFixture;

TEST_F(LocomotionStylesTest, SettingTheSameIndexKeepsTheInstanceAndAnotherReturnsIt) {
    MakeAgent({{1, Style("Walk", {true, true, true})}, {2, Style("Run", {true, true, true})}}, {}, 1);
    auto* selection = EnterSelection();
    platform::SceneObject* first = selection->CurrentInstance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((std::vector<std::string>{"Walk.Equipment", "Walk.Base", "Walk.Upper"}), Published());
    // Index 1 is already current, so the same instance has to stay; a rebuilt one would show up as
    // a different pointer.
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ(first, selection->CurrentInstance());
    // The old instance is switched off rather than destroyed, which is why `first` can still be
    // read after the change.
    Usage().SetCurrentLocomotionIndex(2);
    EXPECT_NE(first, selection->CurrentInstance());
    EXPECT_FALSE(first->ActiveSelf()) << "back in its pool";
    EXPECT_EQ((std::vector<std::string>{"Run.Equipment", "Run.Base", "Run.Upper"}), Published());
    Usage().SetCurrentLocomotionIndex(7);
    EXPECT_EQ(nullptr, selection->CurrentInstance()) << "an index without a setup";
    EXPECT_EQ((std::vector<std::string>{"DefaultEquipment", "DefaultBase", "DefaultUpper"}), Published());
    // Index 1 has a setup and would give an instance if the state were still listening, so the
    // null below shows that exit ends the following.
    selection->CheckoutExit();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ(nullptr, selection->CurrentInstance()) << "no longer following";
}

TEST_F(LocomotionStylesTest, AnEmptyUpperSlotPublishesTheDefaultUntilAStyleSetsIt) {
    // With no start index given the agent is at index 0, here "Plain", which fills the base slot
    // alone.
    MakeAgent({{0, Style("Plain", {false, true, false})}, {1, Style("Armed", {false, true, true})}});
    EnterSelection();
    auto* upper = EnterSlot<UpperBodyGroundedLocomotionStyleState>();
    EXPECT_EQ(defaults[2], upper->CurrentState());
    EXPECT_TRUE(defaults[2]->IsRunning());
    // Cleared so that the journal holds just the swap: the default has to leave before the style's
    // state enters.
    journal.clear();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ((std::vector<std::string>{"-DefaultUpper", "+Armed.Upper"}), journal);
    EXPECT_FALSE(defaults[2]->IsRunning());
    EXPECT_EQ("Armed.Upper", NameOf(upper->CurrentState()));
    // Leaving the slot stops the state it was running, but CurrentState still returns that state,
    // so it can be asked.
    upper->CheckoutExit();
    EXPECT_FALSE(upper->CurrentState()->IsRunning());
}

TEST_F(LocomotionStylesTest, AStyleChangePublishesEquipmentThenBaseThenUpper) {
    MakeAgent({{0, Style("Plain", {})}, {1, Style("Full", {true, true, true})}});
    EnterSelection();
    // The slots are entered as upper, base, equipment, the reverse of the expected journal, so the
    // order seen comes from the publishing and not from the order of entry.
    EnterSlot<UpperBodyGroundedLocomotionStyleState>();
    EnterSlot<BaseBodyGroundedLocomotionStyleState>();
    EnterSlot<EquipmentStyleState>();
    journal.clear();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ((std::vector<std::string>{"-DefaultEquipment", "+Full.Equipment", "-DefaultBase", "+Full.Base",
                                        "-DefaultUpper", "+Full.Upper"}),
              journal);
}

TEST_F(LocomotionStylesTest, AnEquipmentOnlyStylePublishesItsEquipmentAndTheDefaultMovement) {
    // The third argument starts the agent at index 4, so entering the selection publishes at once,
    // with no index change.
    MakeAgent({{4, Style("Gun", {true, false, false})}}, {}, 4);
    EnterSelection();
    EXPECT_EQ((std::vector<std::string>{"Gun.Equipment", "DefaultBase", "DefaultUpper"}), Published());
}

TEST_F(LocomotionStylesTest, ChangingTheModeFollowsTheOtherUsageAndRepublishesAllThreeSlots) {
    MakeAgent({{0, Style("Ground", {true, true, true})}}, {{5, Style("Interact", {true, true, true})}});
    // Set before the mode changes, so that the other usage already has a style to publish when the
    // switch comes.
    Usage("InteractionStyle").SetCurrentLocomotionIndex(5);
    EnterSelection(true);
    auto* base = EnterSlot<BaseBodyGroundedLocomotionStyleState>(true);
    auto* equipment = EnterSlot<EquipmentStyleState>(true);
    EXPECT_EQ("Ground.Base", NameOf(base->CurrentState()));
    SetMode("InteractionStyle");
    EXPECT_EQ((std::vector<std::string>{"Interact.Equipment", "Interact.Base", "Interact.Upper"}),
              Published("InteractionStyle"));
    EXPECT_EQ("Interact.Base", NameOf(base->CurrentState()));
    EXPECT_EQ("Interact.Equipment", NameOf(equipment->CurrentState()));
    EXPECT_TRUE(base->CurrentState()->IsRunning());
    journal.clear();
    // Index 3 has no ground style; if the ground usage were still followed, the slots would fall
    // back to their defaults and leave entries in the journal.
    Usage().SetCurrentLocomotionIndex(3);
    EXPECT_TRUE(journal.empty()) << "the ground usage is no longer followed";
    // Index 9 has no setup either, but this usage is the followed one, so the base slot does fall
    // back.
    Usage("InteractionStyle").SetCurrentLocomotionIndex(9);
    EXPECT_EQ("DefaultBase", NameOf(base->CurrentState()));
}

TEST_F(LocomotionStylesTest, TheGroundStyleSwitchSetsTheGroundIndexOnEntry) {
    MakeAgent({});
    auto* change =
        platform::SceneObject::Create("Change")->AddComponent<QVChangeGroundLocomotionStyleState>();
    change->_desiredStyleIndex = 6;
    // The index is authored data, so a clone has to carry it; it is checked before the state is
    // entered.
    auto copy = change->Clone();
    EXPECT_EQ(6, static_cast<QVChangeGroundLocomotionStyleState&>(*copy)._desiredStyleIndex);
    change->CheckoutEnter(agent);
    EXPECT_EQ(6, Usage().CurrentLocomotionIndex());
    // The switch writes to the ground usage alone and leaves the other at its starting 0.
    EXPECT_EQ(0, Usage("InteractionStyle").CurrentLocomotionIndex());
}

TEST_F(LocomotionStylesTest, ASlotStateNamesItsSlot) {
    EXPECT_EQ("BaseBody Grounded style", BaseBodyGroundedLocomotionStyleState().StyleType());
    EXPECT_EQ("Upper Body Style", UpperBodyGroundedLocomotionStyleState().StyleType());
    EXPECT_EQ("Equipment style", EquipmentStyleState().StyleType());
}

}  // namespace
}  // namespace qv
