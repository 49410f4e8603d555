/*
 * Checks how level data is asked for and delivered through request signals. The sender state
 * raises the requests when a game mode starts or ends. The utility answers a request by handing a
 * record to the game code subscribed to its class-wide events and writing the result into
 * blackboard variables. The two sides meet only in the signals and variables, so they are tested
 * apart: the first three tests raise the signals by hand, and the last one replaces the utility
 * with a journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/QuenAnalyticsEventUtility.h"
#include "game/services/analytics/tests/AnalyticsFixture.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

class QuenAnalyticsTest : public testing::AnalyticsFixture {
  protected:
    // Points the eight level-data fields at global variables holding values a request must overwrite.
    void HoldLevelData(QuenLevelDataFields& fields) {
        // None of the values is the empty default, so a test can tell a variable that was cleared
        // from one that was not touched. The parameter type fits the utility and the sender state
        // alike.
        Hold(fields._hasMissionName, "HasMission", true, true);
        Hold(fields._missionName, "Mission", std::string("old"), true);
        Hold(fields._hasLevelScore, "HasScore", true, true);
        Hold(fields._levelScore, "Score", 9, true);
        Hold(fields._hasLevelReward, "HasReward", true, true);
        Hold(fields._levelRewardCount, "RewardCount", 9, true);
        Hold(fields._levelRewardName, "RewardName", std::string("old"), true);
        Hold(fields._levelRewardType, "RewardType", std::string("old"), true);
    }
    QuenAnalyticsEventUtility* Utility() {
        auto* utility = platform::SceneObject::Create("Quen")->AddComponent<QuenAnalyticsEventUtility>();
        HoldLevelData(*utility);
        utility->_levelMissionNameRequestEvent = missionRequest;
        utility->_levelRewardRequestEvent = rewardRequest;
        utility->_levelScoreRequestEvent = scoreRequest;
        // The signals have to be assigned by now, as preparing is what makes the utility answer
        // them.
        utility->OnApplicationPrepare(false);
        return utility;
    }
    // Notes the name of each request signal raised.
    void Journal(varnel::EventSignalContainer& signal, const std::string& name) {
        // The name is captured by value because the action outlives this call, and each action
        // gets a fresh key so that several can be registered for the same fixture.
        signal.Register(
            varnel::EventAction::FromLambda(this, ++lambdaKeys, [this, name] { journal.push_back(name); }));
    }
    std::string Text(const std::string& id) { return Read<std::string, varnel::stringCVK>(id); }
    int Int(const std::string& id) { return Read<int, varnel::intCVK>(id); }
    bool Bool(const std::string& id) { return Read<bool, varnel::boolCVK>(id); }

    platform::Ref<varnel::EventSignalContainer> missionRequest = Signal("MissionRequest");
    platform::Ref<varnel::EventSignalContainer> rewardRequest = Signal("RewardRequest");
    platform::Ref<varnel::EventSignalContainer> scoreRequest = Signal("ScoreRequest");
    std::vector<std::string> journal;
};

TEST_F(QuenAnalyticsTest, ARequestWithoutSubscribersClearsTheLevelData) {
    // The pointer can be dropped here, as the component lives on its scene object.
    Utility();
    missionRequest->Raise();
    rewardRequest->Raise();
    scoreRequest->Raise();
    // The variable started as true. With no game code to fill the record, the empty record is
    // written over the old values.
    EXPECT_FALSE(Bool("HasMission"));
    EXPECT_EQ(Text("Mission"), "");
    EXPECT_FALSE(Bool("HasReward"));
    EXPECT_EQ(Int("RewardCount"), 0);
    EXPECT_EQ(Text("RewardName"), "");
    EXPECT_EQ(Text("RewardType"), "");
    EXPECT_FALSE(Bool("HasScore"));
    EXPECT_EQ(Int("Score"), 0);
}

TEST_F(QuenAnalyticsTest, GameCodeFillsTheRecordsItIsHanded) {
    Utility();
    QuenAnalyticsEventUtility::onLevelMissionNameRequestEvent().Add(
        platform::Delegate<void(MissionNameEventArg&)>::FromLambda(this, ++lambdaKeys,
                                                                   [](MissionNameEventArg& arg) {
                                                                       arg.HasMissionName = true;
                                                                       arg.MissionName = "Cave";
                                                                   }));
    QuenAnalyticsEventUtility::onLevelRewardRequestEvent().Add(
        platform::Delegate<void(LevelRewardEventArg&)>::FromLambda(this, ++lambdaKeys,
                                                                   [](LevelRewardEventArg& arg) {
                                                                       // The order is flag, count, name, type.
                                                                       arg = {true, 3, "Gem", "Currency"};
                                                                   }));
    QuenAnalyticsEventUtility::onLevelScoreRequestEvent().Add(
        platform::Delegate<void(LevelScoreEventArg&)>::FromLambda(this, ++lambdaKeys,
                                                                  [](LevelScoreEventArg& arg) {
                                                                      arg = {true, 120};
                                                                  }));
    missionRequest->Raise();
    rewardRequest->Raise();
    scoreRequest->Raise();
    EXPECT_TRUE(Bool("HasMission"));
    EXPECT_EQ(Text("Mission"), "Cave");
    EXPECT_EQ(Int("RewardCount"), 3);
    EXPECT_EQ(Text("RewardName"), "Gem");
    EXPECT_EQ(Text("RewardType"), "Currency");
    EXPECT_TRUE(Bool("HasScore"));
    EXPECT_EQ(Int("Score"), 120);
}

TEST_F(QuenAnalyticsTest, ADestroyedUtilityNoLongerAnswers) {
    QuenAnalyticsEventUtility* utility = Utility();
    platform::DestroyImmediate(utility->GetSceneObject());
    missionRequest->Raise();
    // The value is still the one from HoldLevelData. An answer from the utility would have turned
    // it to false, as in the test without subscribers.
    EXPECT_TRUE(Bool("HasMission"));
}

TEST_F(QuenAnalyticsTest, TheSenderStateAsksForTheLevelDataByOutcome) {
    auto* win = platform::DataAsset::Create<varnel::GenericKey>("Win", [](auto& k) { k._id = "Win"; });
    auto* lose = platform::DataAsset::Create<varnel::GenericKey>("Lose", [](auto& k) { k._id = "Lose"; });
    auto* state = platform::SceneObject::Create("Sender")->AddComponent<QuenAnalyticsEventSenderState>();
    HoldLevelData(*state);
    Hold(state->_levelIndex, "Level", 4);
    // The outcome starts out as a null key, which gives the first end signal below a level that
    // has neither been won nor lost.
    Hold(state->_outcomeKey, "Outcome", platform::Ref<varnel::GenericKey>());
    state->_levelWinKey = win;
    state->_levelLoseKey = lose;
    platform::Ref<varnel::EventSignalContainer> start = Signal("Start");
    platform::Ref<varnel::EventSignalContainer> end = Signal("End");
    state->_gameModeStart = start;
    state->_gameModeEnd = end;
    state->_raisedLevelMissionNameRequestEvent = missionRequest;
    state->_raisedLevelRewardRequestEvent = rewardRequest;
    state->_raisedLevelScoreRequestEvent = scoreRequest;
    // No utility exists in this test, so the journal is what hears the requests and the level
    // variables play no part in the result.
    Journal(*missionRequest, "mission");
    Journal(*rewardRequest, "reward");
    Journal(*scoreRequest, "score");
    state->CheckoutEnter(actor);
    start->Raise();
    // Level index 4 is counted as the fifth level.
    EXPECT_EQ(state->StartedLevelCount(), 5);
    // Setting this variable between two end signals changes the outcome the running state works
    // with; it does not have to be entered again.
    auto outcome =
        board->Get<platform::Ref<varnel::GenericKey>>(*Existing<varnel::GenericKeyCVK>("Outcome"), false);
    end->Raise();
    outcome->SetValue(win);
    end->Raise();
    outcome->SetValue(lose);
    end->Raise();
    // Three ends leave one reward and two score requests, so what is asked for depends on the
    // outcome. An end that ignored it would have left the same requests three times.
    EXPECT_EQ(journal, (std::vector<std::string>{"mission", "reward", "score", "score"}));
    state->CheckoutExit();
    // After the exit both signals go unheard, so the journal stays at four entries.
    start->Raise();
    end->Raise();
    EXPECT_EQ(journal.size(), 4u);
    // Raising the requests sends no design event by itself.
    EXPECT_TRUE(Designs().empty());
}

}  // namespace
}  // namespace qv
