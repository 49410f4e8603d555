/*
 * Tests delegation runs that stay open until their participants have reported. A delegator joins
 * the asset's delegation with Register, is told when a run begins, completes or is cancelled, and
 * reports through UpdateDelegation. The run ends once no registered delegator is still
 * outstanding. The fixture writes the asset's own start and complete events into the same journal
 * as the delegators' events, so their relative order can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/GeneralEventDelegator.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// An owner that embeds two delegators naming the same asset.
struct DelegatorOwner {
    GeneralEventDelegator first;
    GeneralEventDelegator second;
    Journal journal;
};

class GeneralEventDelegatorTest : public ::testing::Test {
  protected:
    // The body runs after all members are built, so asset and owner can be used here although they
    // are declared below.
    GeneralEventDelegatorTest() {
        owner.first._eventDelegation = asset;
        owner.second._eventDelegation = asset;
        asset->EventDelegation()->AddOnStart(
            EventAction::FromLambda(this, "start", [this] { owner.journal.push_back("onStart"); }));
        asset->EventDelegation()->AddOnComplete(
            EventAction::FromLambda(this, "complete", [this] { owner.journal.push_back("onComplete"); }));
    }

    platform::testing::LogCapture log;
    EventDelegationContainer* asset = platform::DataAsset::Create<EventDelegationContainer>("OnPrepare");
    DelegatorOwner owner;
};

// Taking part needs no callbacks: registration alone keeps the run open until the report arrives.
// The registration also outlasts the finished run, which is why registering again throws.
TEST_F(GeneralEventDelegatorTest, ADelegatorWithoutListenersStillHoldsTheRunUp) {
    owner.first.Register();
    asset->Start();
    EXPECT_TRUE(asset->IsDelegating());
    owner.first.UpdateDelegation(true);
    EXPECT_FALSE(asset->IsDelegating());
    EXPECT_THROW(owner.first.Register(), platform::DuplicateKeyError);
}

TEST_F(GeneralEventDelegatorTest, AReportFromTheBeginCallbackCompletesBeforeOnStart) {
    owner.first.onDelegationBegin().Add(&owner, "begin", [this] {
        owner.journal.push_back("begin");
        // Reports from inside Start. As the only participant it finishes the run at once, so both
        // completion events are written before Start gets to onStart.
        owner.first.UpdateDelegation(true);
    });
    owner.first.onDelegationCompleted().Add(&owner, "completed",
                                            [this] { owner.journal.push_back("completed"); });
    owner.first.Register();
    asset->Start();
    EXPECT_EQ(owner.journal, (Journal{"begin", "completed", "onComplete", "onStart"}));
    EXPECT_FALSE(asset->IsDelegating());
}

// Participants are told apart by delegator, not by owner or asset; otherwise the second Register
// would collide with the first.
TEST_F(GeneralEventDelegatorTest, TwoDelegatorsOfOneOwnerAreTwoParticipants) {
    owner.first.onDelegationCancelled().Add(&owner, "c1",
                                            [this] { owner.journal.push_back("first cancelled"); });
    owner.second.onDelegationCancelled().Add(&owner, "c2",
                                             [this] { owner.journal.push_back("second cancelled"); });
    owner.first.Register();
    owner.second.Register();
    asset->Start();
    owner.first.UpdateDelegation(true);
    EXPECT_TRUE(asset->IsDelegating());
    // The first delegator has already reported, yet it is told of the cancellation too, because
    // the run as a whole was still open.
    asset->Cancel();
    EXPECT_EQ(owner.journal, (Journal{"onStart", "first cancelled", "second cancelled"}));
    owner.second.Unregister();
    // Cancelling keeps registrations. With the second delegator gone, the first one's report is
    // enough to complete this new run.
    asset->Start();
    owner.first.UpdateDelegation(true);
    EXPECT_FALSE(asset->IsDelegating());
}

TEST_F(GeneralEventDelegatorTest, ADelegatorThatGoesAwayLeavesItsDelegation) {
    // Held by pointer so that the test can destroy it in the middle of a run.
    auto leaving = std::make_unique<GeneralEventDelegator>();
    leaving->_eventDelegation = asset;
    leaving->Register();
    owner.first.Register();
    asset->Start();
    owner.first.UpdateDelegation(true);
    EXPECT_TRUE(asset->IsDelegating());
    // Its missing report was the last thing holding the run, so destroying it must both remove it
    // and let the run end.
    leaving.reset();
    EXPECT_FALSE(asset->IsDelegating());
}

// With no asset set, the three calls return quietly and log no error.
TEST_F(GeneralEventDelegatorTest, WithoutAnAssetTheForwardsDoNothing) {
    GeneralEventDelegator loose;
    loose.Register();
    loose.UpdateDelegation(true);
    loose.Unregister();
    EXPECT_TRUE(log.Errors().empty());
}

// Named types for a run that carries an int, passed to Start and handed on to the delegators'
// events.
class ScoreDelegation : public EventDelegationContainerOf<int> {};
class ScoreDelegator : public GeneralEventDelegatorOf<ScoreDelegation, int> {};

TEST(GeneralEventDelegatorOfTest, EventsGetTheRunsValueAsItIsThen) {
    auto* asset = platform::DataAsset::Create<ScoreDelegation>("OnScore");
    ScoreDelegator delegator;
    delegator._eventDelegation = asset;
    Journal journal;
    delegator.onDelegationBegin().Add(&journal, "b",
                                      [&](int v) { journal.push_back("begin " + std::to_string(v)); });
    delegator.onDelegationCompleted().Add(
        &journal, "c", [&](int v) { journal.push_back("completed " + std::to_string(v)); });
    delegator.Register();
    asset->Start(5);
    // Changes the value while the run is open. Begin was already told 5; completion reads the
    // argument when it fires and so reports 9.
    asset->EventDelegation()->DelegationArg()->value = 9;
    delegator.UpdateDelegation(true);
    EXPECT_EQ(journal, (Journal{"begin 5", "completed 9"}));
    EXPECT_FALSE(asset->IsDelegating());
}

}  // namespace
}  // namespace varnel
