/*
 * Checks the text of analytics ids and the events that the formats, the handler, the sender and
 * the level states pass to a recording back end. The tests build scene objects by hand, drive them
 * through direct calls, raised signals or state entry and exit, then compare the recorded events
 * and the log. Order and absence matter as much as content: several tests confirm that nothing was
 * sent. Tests that run several cases clear the recorder between them, since it gathers events
 * across the whole test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/analytics/AnalyticEventFormat.h"
#include "game/services/analytics/AnalyticsStates.h"
#include "game/services/analytics/MCEventIds.h"
#include "game/services/analytics/SendExtraMCEventWithVariation.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "platform/core/Errors.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

using platform::ProgressionStatus;
using Progression = platform::RecordingAnalytics::Progression;

class AnalyticEventsTest : public testing::AnalyticsFixture {};

TEST_F(AnalyticEventsTest, IdPartsAreWrittenByOneRule) {
    EXPECT_EQ(MCEventIds::Level3(7), "007");
    EXPECT_EQ(MCEventIds::Level3(1), "001");
    // Three digits is a minimum width, so larger numbers keep all their digits.
    EXPECT_EQ(MCEventIds::Level3(1000), "1000");
    EXPECT_EQ(MCEventIds::Level3(1234), "1234");
    EXPECT_EQ(MCEventIds::BoolText(true), "True");
    EXPECT_EQ(MCEventIds::BoolText(false), "False");
    EXPECT_EQ(MCEventIds::ToText(MCLevelProgressionEvents::LevelCompleted), "LevelCompleted");
    EXPECT_EQ(MCEventIds::ToText(MCLevelProgressionEvents::Special), "Special");
    struct Case {
        float seconds;
        int steps;
    };
    // The expected steps fit a division by 5 rounded up: 12.1 / 5 is 2.42 and gives 3, while
    // exactly 10 stays at 2 and the smallest positive time already counts as 1.
    for (const Case& c : {Case{12.1f, 3}, Case{10.0f, 2}, Case{0.0f, 0}, Case{0.1f, 1}, Case{5.0f, 1}})
        EXPECT_EQ(MCEventIds::ParsedTime(c.seconds), c.steps) << c.seconds;
}

TEST_F(AnalyticEventsTest, AnAbilityKeyGivesItsNameAndPlainNumber) {
    // The second part is read as a number and written back without padding, so "07" becomes "7".
    EXPECT_EQ(MCEventIds::AbilityEventID("a=Fireball,b=07"), "Fireball_7");
    // Parts after the second are ignored.
    EXPECT_EQ(MCEventIds::AbilityEntry("a=Ice,b=3,c=x"), (std::pair<int, std::string>{3, "Ice_3"}));
    // A missing part and a part without "=" raise ArgumentError, while a well-formed part whose
    // value is not a number raises UsageError.
    EXPECT_THROW(MCEventIds::AbilityEventID("a=Fireball"), platform::ArgumentError);
    EXPECT_THROW(MCEventIds::AbilityEventID("Fireball,b=1"), platform::ArgumentError);
    EXPECT_THROW(MCEventIds::AbilityEventID("a=Fireball,b=one"), platform::UsageError);
}

TEST_F(AnalyticEventsTest, TheFormatJoinsNameAndParametersKeepingEmptyOnes) {
    auto* format = platform::SceneObject::Create("Format")->AddComponent<MCEventFormat>();
    format->SendSpecialEvent("Solo");
    // An empty parameter keeps its separator, giving "A::B", so later parameters do not shift
    // position.
    format->SendSpecialEvent("A", "", "B");
    format->SendSpecialEvent("N", "1");
    format->SendSpecialEvent("N", "1", "2", "3");
    format->SendSpecialEvent("N", "1", "2", "3", "4");
    // The level calls take no level number, and all three use the plain name "level".
    format->SendLevelStart();
    format->SendLevelComplete();
    format->SendLevelFail();
    EXPECT_EQ(Designs(), (std::vector<std::string>{"Solo", "A::B", "N:1", "N:1:2:3", "N:1:2:3:4"}));
    EXPECT_EQ(Progressions(), (std::vector<Progression>{{ProgressionStatus::Start, "level"},
                                                        {ProgressionStatus::Complete, "level"},
                                                        {ProgressionStatus::Fail, "level"}}));
}

TEST_F(AnalyticEventsTest, TheHandlerHandsSpecialEventsToEachFormatInOrderAndDropsLevelEvents) {
    auto* handler = platform::SceneObject::Create("Handler")->AddComponent<AnalyticEventHandler>();
    handler->SendSpecialEvent("Empty");
    EXPECT_TRUE(Designs().empty()) << "no formats";
    auto* first = platform::SceneObject::Create("First")->AddComponent<MCEventFormat>();
    auto* gone = platform::SceneObject::Create("Gone")->AddComponent<MCEventFormat>();
    auto* second = platform::SceneObject::Create("Second")->AddComponent<MCEventFormat>();
    handler->_formats = {first, gone, second};
    // Destroys the middle entry while the list still refers to it. The handler has to pass over it
    // and still reach the one behind it.
    platform::DestroyImmediate(gone->GetSceneObject());
    handler->SendSpecialEvent("E", "1", "2");
    handler->SendLevelStart();
    handler->SendLevelCompleted();
    handler->SendLevelFail();
    // Two equal entries stand for the two surviving formats.
    EXPECT_EQ(Designs(), (std::vector<std::string>{"E:1:2", "E:1:2"}));
    // The same level calls made directly on a format do record progressions, so an empty list
    // shows that the handler did not pass them on.
    EXPECT_TRUE(Progressions().empty());
}

TEST_F(AnalyticEventsTest, TheSenderIsMadeOnceAndAgainAfterItsObjectIsDestroyed) {
    MCEventSender& sender = MCEventSender::Instance();
    // Comparing addresses shows that the second call returns the existing object, not an equal
    // one.
    EXPECT_EQ(&MCEventSender::Instance(), &sender);
    EXPECT_EQ(platform::FindObjectsOfType<MCEventSender>().size(), 1u);
    EXPECT_EQ(sender.GetSceneObject()->Name(), "MCEventSender");
    sender.SendGameModeEvent("a");
    sender.SendGameModeEvent("a", "b");
    sender.SendGameModeEvent("a", "b", "c");
    EXPECT_EQ(Designs(), (std::vector<std::string>{"GameMode:a", "GameMode:a:b", "GameMode:a:b:c"}));
    // Destroying the scene object takes the sender component with it, so the reference above must
    // not be used after this.
    platform::DestroyImmediate(sender.GetSceneObject());
    MCEventSender& again = MCEventSender::Instance();
    // Checked by count and live state, not by address, since a new object may be given the memory
    // of the old one.
    EXPECT_EQ(platform::FindObjectsOfType<MCEventSender>().size(), 1u);
    EXPECT_FALSE(again.IsDestroyed());
}

class VariationTest : public testing::AnalyticsFixture {
  protected:
    // Creates a prepared sender for a given 0-based level count and variation. It can be called
    // repeatedly within a test.
    SendExtraMCEventWithVariation* Sender(int levelCount, bool staticHealth) {
        auto* sender =
            platform::SceneObject::Create("Variation")->AddComponent<SendExtraMCEventWithVariation>();
        Hold(sender->LevelCountCVK, "LevelCount", levelCount, true);
        Hold(sender->StaticHealthCVK, "StaticHealth", staticHealth, true);
        // Writes the values explicitly as well, so a later call in the same test runs with its own
        // numbers whatever the variables held before.
        board->Get<int>(*Existing<varnel::intCVK>("LevelCount"), false)->SetValue(levelCount);
        board->Get<bool>(*Existing<varnel::boolCVK>("StaticHealth"), false)->SetValue(staticHealth);
        sender->GameModeStartedSignal = started;
        sender->LevelSucceedSignal = succeed;
        sender->LevelFailedSignal = failed;
        // Called by hand after the signals are assigned, because preparing is what joins them.
        sender->OnApplicationPrepare(false);
        return sender;
    }
    // One set of signals per test, shared by the senders that the test creates.
    platform::Ref<varnel::EventSignalContainer> started = Signal("Started");
    platform::Ref<varnel::EventSignalContainer> succeed = Signal("Succeed");
    platform::Ref<varnel::EventSignalContainer> failed = Signal("Failed");
};

TEST_F(VariationTest, EachLevelEventSendsTheVariationDesignEventThenItsProgressionEvent) {
    // Levels 0, 999 and 41 cover padding, growth to four digits and a two-digit number: "001",
    // "1000" and "042".
    struct Case {
        int levelCount;
        bool staticHealth;
        int signal;  // started, succeed, failed
        const char* design;
        Progression progression;
        const char* line;
    };
    const Case cases[] = {
        {0,
         false,
         0,
         "SpecialProgressionEvent:StaticHealth_False:outcome_LevelStarted:level_001",
         {ProgressionStatus::Start, "StaticHealth_False_level_001"},
         "MC Progression Event = Start StaticHealth_False_level_001 StaticHealth = False"},
        {999,
         true,
         1,
         "SpecialProgressionEvent:StaticHealth_True:outcome_LevelCompleted:level_1000",
         {ProgressionStatus::Complete, "StaticHealth_True_level_1000"},
         "MC Progression Event = Complete StaticHealth_True_level_1000 StaticHealth = True"},
        {41,
         false,
         2,
         "SpecialProgressionEvent:StaticHealth_False:outcome_LevelFailed:level_042",
         {ProgressionStatus::Fail, "StaticHealth_False_level_042"},
         "MC Progression Event = Fail StaticHealth_False_level_042 StaticHealth = False"},
    };
    for (const Case& c : cases) {
        // Recorder and log are shared by the cases, so leftovers would spoil the exact counts
        // below.
        platform::Analytics::Recorded().Clear();
        log.Clear();
        SendExtraMCEventWithVariation* sender = Sender(c.levelCount, c.staticHealth);
        (c.signal == 0 ? started : c.signal == 1 ? succeed : failed)->Raise();
        // This list holds both kinds of event in the order sent, which the separate design and
        // progression lists cannot show.
        const auto& entries = platform::Analytics::Recorded().Entries();
        // An assertion, not an expectation: the lines below index entries 0 and 1.
        ASSERT_EQ(entries.size(), 2u) << c.design;
        EXPECT_TRUE(entries[0].isDesign);
        EXPECT_EQ(entries[0].id, c.design);
        EXPECT_FALSE(entries[1].isDesign);
        EXPECT_EQ(entries[1].id, c.progression.name);
        EXPECT_EQ(entries[1].status, c.progression.status);
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.line});
        // Takes this sender off the shared signals before the next case creates another.
        platform::DestroyImmediate(sender->GetSceneObject());
    }
}

TEST_F(VariationTest, ASpecialEventSendsOnlyItsDesignEvent) {
    // Calls SendEvent directly, since none of the three signals leads to Special. Level count 2
    // becomes "003".
    Sender(2, true)->SendEvent(MCLevelProgressionEvents::Special);
    EXPECT_EQ(Designs(), std::vector<std::string>{
                             "SpecialProgressionEvent:StaticHealth_True:outcome_Special:level_003"});
    EXPECT_TRUE(Progressions().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(VariationTest, OfflineNothingIsSentOrLogged) {
    Sender(0, false);
    // Switched off after preparing, so the handlers are joined and it is the send itself that gets
    // refused.
    platform::Analytics::SetInternetReachable(false);
    started->Raise();
    failed->Raise();
    EXPECT_TRUE(platform::Analytics::Recorded().Entries().empty());
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(VariationTest, ItSubscribesOnceAndLeavesWhenDestroyed) {
    SendExtraMCEventWithVariation* sender = Sender(0, false);
    // The sender was already prepared once by the helper.
    sender->OnApplicationPrepare(true);
    started->Raise();
    EXPECT_EQ(Designs().size(), 1u) << "a second prepare adds no second handler";
    platform::DestroyImmediate(sender->GetSceneObject());
    // With the handlers gone, these two raises must leave the count at 1.
    started->Raise();
    succeed->Raise();
    EXPECT_EQ(Designs().size(), 1u);
}

class OvertakenTest : public testing::AnalyticsFixture {};

TEST_F(OvertakenTest, TheTakeoverEventIsSentOnEveryEntryOrOnceForTheComponent) {
    for (bool once : {true, false}) {
        platform::Analytics::Recorded().Clear();
        // A new component for each pass, so the first pass cannot affect whether the second one
        // sends.
        auto* state = platform::SceneObject::Create("Takeover")->AddComponent<QVSendOvertakenEventState>();
        Hold(state->_levelIndex, "Level", 6, true);
        state->_objectType = "Barrel";
        state->_sendOnlyOnce = once;
        // Two full entries and exits are needed to tell "once for the component" from "once per
        // entry".
        for (int entry = 0; entry < 2; ++entry) {
            state->CheckoutEnter(actor);
            state->CheckoutExit();
        }
        // Level index 6 is reported as 7, without the zero padding used in the level ids.
        const std::vector<std::string> one{"ObjectTakeover:Barrel:7"};
        const std::vector<std::string> two{"ObjectTakeover:Barrel:7", "ObjectTakeover:Barrel:7"};
        EXPECT_EQ(Designs(), once ? one : two) << once;
    }
}

class FPSSenderTest : public testing::AnalyticsFixture {};

// Follows one state through an untracked rate, a tracked rate and its exit, counting errors at
// each stage.
TEST_F(FPSSenderTest, AnUntrackedRateIsReportedAndATrackedOneSendsNothing) {
    auto* state = platform::SceneObject::Create("FPS")->AddComponent<MCEventFPSSenderState>();
    // A rate of 0 is what the state treats as not tracked.
    Hold(state->_latestFPS, "LatestFPS", 0.0f);
    Hold(state->_levelIndex, "Level", 4);
    platform::Ref<varnel::EventSignalContainer> send = Signal("Send");
    platform::Ref<varnel::EventSignalContainer> start = Signal("Start");
    state->_sendEvent = send;
    state->_gameModeStartEvent = start;
    state->CheckoutEnter(actor);
    start->Raise();
    // The index is picked up when the start signal is raised, here 4, as held in the variable with
    // no 1 added.
    EXPECT_EQ(state->LatestStartedLevelIndex(), 4);
    send->Raise();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"FPS is not being tracked! not sending event"});
    board->Get<float>(*Existing<varnel::floatCVK>("LatestFPS"), false)->SetValue(48.0f);
    send->Raise();
    // Still the one earlier error: a rate of 48 adds none.
    EXPECT_EQ(log.Errors().size(), 1u);
    state->CheckoutExit();
    // Goes back to 0 so that a handler still joined would log a second error. With 48 left in
    // place, the check below would pass either way.
    board->Get<float>(*Existing<varnel::floatCVK>("LatestFPS"), false)->SetValue(0.0f);
    send->Raise();
    EXPECT_EQ(log.Errors().size(), 1u) << "left on exit";
    EXPECT_TRUE(Designs().empty());
}

}  // namespace
}  // namespace qv
