#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/character/slots/tests/SlotWorld.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using testing::Journal;

class SlotDataSetTest : public testing::SlotWorld {};

TEST_F(SlotDataSetTest, AnOccupierClaimsFreeSlotsAndIsAddedAfterTheFirstChange) {
    Record();
    slots.BeginOccupation(Occupier("X", {{"A", 5}, {"B", 5}}));
    EXPECT_EQ(journal,
              (Journal{"claim A X", "changed nobody>X", "added X", "claim B X", "changed nobody>X"}));
    ASSERT_EQ(slots.OccupierList().size(), 1u);
    EXPECT_EQ(slots.OccupierList()[0]->PrefabID(), "X");
}

TEST_F(SlotDataSetTest, ASamePriorityClaimTakesTheSlotAndTheHolderKeepsItsOthers) {
    slots.BeginOccupation(Occupier("X", {{"A", 5}, {"B", 5}}));
    Record();
    platform::testing::LogCapture log;
    slots.BeginOccupation(Occupier("Y", {{"A", 5}}));
    EXPECT_EQ(journal, (Journal{"override A X>Y", "changed X>Y", "added Y"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Override-claiming slot A, previous = X, new = Y"}));
    EXPECT_EQ(Holder("B"), "X");
    EXPECT_EQ(slots.OccupierList().size(), 2u);
}

TEST_F(SlotDataSetTest, ARequiredLowerPriorityClaimIsRefusedAndSkipsTheHeldSlot) {
    slots.BeginOccupation(Occupier("Y", {{"A", 5}}));
    RodiSlotOccupierDataSet& z = Occupier("Z", {{"A", 3}, {"C", 1, true}});
    EXPECT_FALSE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(z));
    slots.BeginOccupation(z);
    EXPECT_EQ(Holder("A"), "Y");
    EXPECT_EQ(Holder("C"), "Z") << "the free slot is still taken";
}

TEST_F(SlotDataSetTest, ProcessingStopsAtASlotTheOccupierAlreadyHolds) {
    Record();
    for (auto [order, claimsB] : {std::pair{std::vector<testing::Intent>{{"A", 1}, {"B", 1}}, false},
                                  {std::vector<testing::Intent>{{"B", 1}, {"A", 1}}, true}}) {
        RodiSlotOccupierDataSet& x = Occupier("X", order);
        slots.BeginOccupation(x);
        slots.ReleaseSlotIfOccupied(*SlotKey("B"));
        ASSERT_EQ(Holder("A"), "X");
        ASSERT_EQ(Holder("B"), "nobody");
        journal.clear();
        slots.BeginOccupation(x);
        EXPECT_EQ(Holder("B"), claimsB ? "X" : "nobody");
        EXPECT_EQ(journal.size(), claimsB ? 2u : 0u);
        slots.ReleaseOccupation("X");
    }
}

TEST_F(SlotDataSetTest, AnAllOptionalOccupierPassesWithOneFreeSlotAndTakesOverTheOthers) {
    slots.BeginOccupation(Occupier("High", {{"A", 9}}));
    RodiSlotOccupierDataSet& blocked = Occupier("Blocked", {{"A", 1, true}});
    EXPECT_FALSE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(blocked));
    RodiSlotOccupierDataSet& optional = Occupier("Optional", {{"A", 1, true}, {"B", 1, true}});
    EXPECT_TRUE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(optional));
    slots.BeginOccupation(optional);
    EXPECT_EQ(Holder("A"), "Optional") << "taken over though its priority is lower";
    EXPECT_EQ(Holder("B"), "Optional");
    EXPECT_TRUE(slots.IsAllRequiredSlotsAvailableOrLowerOrSamePriority(Occupier("None", {})));
}

TEST_F(SlotDataSetTest, ReleasingTheLastSlotRemovesTheOccupier) {
    slots.BeginOccupation(Occupier("X", {{"A", 1}}));
    Record();
    platform::testing::LogCapture log;
    slots.ReleaseOccupation("X");
    EXPECT_EQ(journal, (Journal{"release A X", "changed X>nobody", "removed X"}));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"ReleaseSlotsOfPrefab", "Releasing slot A",
                                                        "Removed occupier completely X"}));
    EXPECT_TRUE(slots.OccupierList().empty());
    slots.ReleaseOccupation("X");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Could not found occupier = X"}));
}

TEST_F(SlotDataSetTest, TheQueriesReadTheRecords) {
    RodiSlotOccupierDataSet& x = Occupier("X", {{"A", 4}, {"B", 4, true}, {"C", 4}});
    slots.BeginOccupation(Occupier("Y", {{"A", 2}, {"B", 2}}));
    EXPECT_FALSE(slots.IsAllRequiredSlotsEmpty(x));
    std::vector<platform::Ref<GenericKey>> empty;
    EXPECT_TRUE(slots.IsAnyRequiredSlotsEmpty(x, &empty));
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->ID(), "C");
    std::unordered_set<RodiSlotOccupierDataSet*> holders;
    slots.FillSetByOccupiersInRequiredSlots(x, holders);
    EXPECT_EQ(holders.size(), 1u) << "only the holder of the required A; B is optional";
    EXPECT_TRUE(slots.IsSlotOccupiedByOccupier(*SlotKey("A"), Occupier("Y", {})))
        << "another instance of the same template is the same occupant";
    RodiSlotOccupierDataSet* found = nullptr;
    EXPECT_TRUE(slots.TryGetOccupier("Y", found));
    EXPECT_FALSE(slots.TryGetOccupier("X", found));
    EXPECT_TRUE(slots.IsSlotAvailableOrLowerOrSamePriority(*SlotKey("A"), 2));
    EXPECT_FALSE(slots.IsSlotAvailableOrLowerOrSamePriority(*SlotKey("A"), 1));
}

TEST_F(SlotDataSetTest, OutsidePlayAMainBecomesAnInitialOccupierThatClaimsAtInitialisation) {
    testing::StillActor* equipment = OccupierMain("Hat", {{"Head", 1}});
    world->SetPlaying(false);
    slots.BeginOccupation(*equipment);
    slots.BeginOccupation(*equipment);
    EXPECT_EQ(slots._initialOccupiers.size(), 2u);
    EXPECT_TRUE(slots.ContainsOccupier(*equipment));
    slots.ReleaseOccupation(*equipment);
    EXPECT_FALSE(slots.ContainsOccupier(*equipment));
    slots.BeginOccupation(*equipment);
    world->SetPlaying(true);
    auto& fresh = Keep<RodiOccupiableSlotDataSet>();
    fresh._initialOccupiers = slots._initialOccupiers;
    testing::StillActor* character = OccupierMain("Other", {});
    MBDataSetManifest::InstallData(*character, fresh);
    EXPECT_TRUE(fresh.IsSlotOccupied("Head"));
}

}  // namespace
}  // namespace varnel
