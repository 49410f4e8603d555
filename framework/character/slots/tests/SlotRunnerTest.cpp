/*
 * Starts and ends children that hold slots through a runner and checks that the running children
 * and the slot holders stay in step. A start is first weighed against the priorities of the held
 * slots; if it goes ahead, the holders it displaces are cancelled before the new claim is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/slots/tests/SlotRunnerWorld.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

class SlotRunnerTest : public testing::SlotRunnerWorld {};

TEST_F(SlotRunnerTest, AStartThatWouldNotGetItsRequiredSlotsIsDenied) {
    ASSERT_TRUE(Start(SlotTemplate("Y", {{"A", 5}})));
    platform::testing::LogCapture log;
    EXPECT_FALSE(Start(SlotTemplate("Z", {{"A", 3}})));
    EXPECT_EQ(log.Messages(), (Strings{"Main Start Denied"}));
    EXPECT_EQ(Ids(), (Strings{"Y"}));
    EXPECT_EQ(Holder("A"), "Y");
}

// The third message still names X as the previous holder, so cancelling for an override leaves A
// with X until Y's claim takes it. B, which Y does not want, has to be freed as well.
TEST_F(SlotRunnerTest, AnOverrideCancelsTheHolderWhichThenGivesUpWhatTheNewClaimLeftIt) {
    ASSERT_TRUE(Start(SlotTemplate("X", {{"A", 5}, {"B", 5}})));
    EXPECT_EQ(Holder("B"), "X");
    platform::testing::LogCapture log;
    ASSERT_TRUE(Start(SlotTemplate("Y", {{"A", 5}})));
    EXPECT_EQ(Ids(), (Strings{"Y"}));
    EXPECT_EQ(Holder("A"), "Y");
    EXPECT_EQ(Holder("B"), "nobody") << "the stopped child no longer holds its other slot";
    RodiSlotOccupierDataSet* gone = nullptr;
    EXPECT_FALSE(slots.TryGetOccupier("X", gone));
    const Strings messages = log.Messages();
    // The three checks below index the list; further messages after them are allowed.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Cancelling for override-claims X");
    EXPECT_EQ(messages[1], "DMR SlotOccupyAndRelease: Main CancelOrFinish X id = CancelForOverride");
    EXPECT_EQ(messages[2], "Override-claiming slot A, previous = X, new = Y");
    EXPECT_TRUE(log.Errors().empty());
}

// Two ways to end: the child finishes by itself, or the runner is asked to cancel it.
TEST_F(SlotRunnerTest, AChildEndingForAnyOtherReasonReleasesAllItsSlots) {
    ASSERT_TRUE(Start(SlotTemplate("X", {{"A", 1}, {"B", 1}})));
    Child("X")->used.CheckoutMainFinished("Done");
    EXPECT_EQ(Holder("A"), "nobody");
    EXPECT_EQ(Holder("B"), "nobody");
    ASSERT_TRUE(Start(SlotTemplate("W", {{"A", 1}})));
    runner.RequestCancelMain("Mind", "W");
    EXPECT_TRUE(slots.OccupierList().empty());
}

#ifndef NDEBUG
TEST_F(SlotRunnerTest, TheTestMindCancelsEachOccupierOnce) {
    ASSERT_TRUE(Start(SlotTemplate("X", {{"A", 1}})));
    ASSERT_TRUE(Start(SlotTemplate("Y", {{"B", 1}})));
    // Claimed directly, past the runner, so no running child answers for Loose. A loop that waited
    // for an empty occupier list would never end.
    slots.BeginOccupation(SlotTemplate("Loose", {{"C", 1}})
                              ->Root()
                              ->GetComponent<testing::SlotChild>()
                              ->GetDataSet<RodiSlotOccupierDataSet>());
    auto* mind = platform::SceneObject::Create("Mind")->AddComponent<RodiTestMindState>();
    mind->CheckoutEnter(user);
    mind->CancelAllOccupiers();
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(slots.OccupierList().size(), 1u)
        << "an occupier that is no running child stays, and the call ends";
}
#endif

}  // namespace
}  // namespace varnel
