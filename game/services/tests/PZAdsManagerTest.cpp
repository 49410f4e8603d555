/*
 * Checks the ads facade from the call a game screen makes down to the simulated device and back to
 * the callback. A request is either answered at once, refused, or opened; an opened ad stops time
 * and audio until its answer or the time-out arrives. The fixture records the callbacks in two
 * lists, and the tests compare those with the device's call record, the log and the time scale.
 * Launch behaviour, level statistics, channel queries, the first entry of the day and the remote
 * switches are covered the same way. Most waits are counted in real seconds, because an open ad
 * sets the time scale to 0.
 */
#include <gtest/gtest.h>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/GameTip.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/DebugPanelOptions.h"
#include "game/services/GameTimeController.h"
#include "game/services/PZAdsManager.h"
#include "game/services/bridge/ADManager.h"
#include "game/services/bridge/AndroidBridge.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "platform/audio/GlobalAudio.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

// The two arguments of a rewarded callback; the defaulted comparison lets whole lists of answers
// be checked at once.
struct Closed {
    bool success, playAgain;
    bool operator==(const Closed&) const = default;
};

class PZAdsManagerTest : public platform::testing::WorldFixture {
  protected:
    PZAdsManagerTest() {
        platform::BuildInfo::SetIsEditor(false);
        device.script.channel = "vivo";
        ads = SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
        // The bridge singletons are created up front and the log is cleared after them, so tests
        // that compare the complete log see only lines from their own steps.
        Pz::ADManager::Instance();
        Pz::CoreManager::Instance();
        Pz::TjManager::Instance();
        Pz::AndroidBridge::Instance();
        log.Clear();
    }

    // The recorders append instead of overwriting, so a callback that fires twice shows up as a
    // second entry. They capture the fixture and must not be called after it is gone.
    std::function<void(bool, bool)> Rewarded() {
        return [this](bool success, bool playAgain) { rewarded.push_back({success, playAgain}); };
    }
    std::function<void(bool)> Interstitial() {
        return [this](bool success) { interstitials.push_back(success); };
    }
    // Real seconds at 50 frames a second.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f); }
    // Covers full-screen ads and the banner, which go through openAd; native ads use another call
    // and do not appear here.
    std::vector<std::string> Opened() const { return device.NamesOf("openAd"); }

    platform::SimulatedDevice& device = platform::NativeBridge::Simulated();
    PZAdsManager* ads;
    std::vector<Closed> rewarded;
    std::vector<bool> interstitials;
};

TEST_F(PZAdsManagerTest, TheAdFreeChannelsAnswerAtOnceAndOpenNothing) {
    for (const char* channel : {"common", "sucai"}) {
        device.script.channel = channel;
        rewarded.clear();
        interstitials.clear();
        PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
        EXPECT_EQ(rewarded, (std::vector<Closed>{{true, false}})) << channel;
        // The return value tells whether an ad was opened, the callback how it ended. Here nothing
        // opens, yet the caller still gets a success and can go on.
        EXPECT_FALSE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial())) << channel;
        EXPECT_EQ(interstitials, (std::vector<bool>{true})) << channel;
        EXPECT_TRUE(PZAdsManager::isRewardedAvailable(PZAdsManager::coin_mfzs)) << channel;
    }
    EXPECT_TRUE(Opened().empty());
    // The answer comes before any readiness query, so availability on these channels does not
    // depend on the device.
    EXPECT_TRUE(device.NamesOf("isAdReady").empty());
}

TEST_F(PZAdsManagerTest, ARewardedVideoStopsTheGameUntilItsAnswerAndGivesBackTheTimeScale) {
    // A scale other than the usual 1 shows that the old value is restored and not merely reset.
    platform::Time::SetTimeScale(0.5f);
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"coin_mfzs"}));
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(platform::GlobalAudio::IsPaused());
    EXPECT_TRUE(rewarded.empty());
    // The simulated answer arrives with the next frame; until then the callback list is empty and
    // the game stands still.
    Step();
    EXPECT_EQ(rewarded, (std::vector<Closed>{{true, false}}));
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(platform::GlobalAudio::IsPaused());
    EXPECT_TRUE(log.Contains("准备打开视频coin_mfzs"));
    EXPECT_TRUE(log.Contains("打开视频成功,二次广告：False"));
}

// However two full-screen ads overlap, the game stays stopped until the last answer and then has
// the time scale of before the first; the next ad starts from the time scale as it is then.
TEST_F(PZAdsManagerTest, OverlappingAdsGiveBackTheTimeScaleOfBeforeTheFirst) {
    // adResult 0 counts as watched. The second-ad field is left out, and the expected answer then
    // has playAgain false, although a scripted isPlayAgain of 0 means true.
    constexpr const char* kRewarded = R"({"adName":"coin_mfzs","adResult":0})";
    constexpr const char* kInterstitial = R"({"adName":"level_win","adResult":0})";
    struct Case {
        const char* name;
        bool rewardedFirst;  // opened first
        bool rewardedAnsweredFirst;
        bool interstitialTimesOut;
    };
    const Case cases[] = {{"rewarded, interstitial; answered in order", true, true, false},
                          {"rewarded, interstitial; answered the other way", true, false, false},
                          {"interstitial, rewarded; answered in order", false, false, false},
                          {"interstitial, rewarded; answered the other way", false, true, false},
                          {"rewarded answered, interstitial timed out", true, true, true}};
    // Keeps the device silent so that the test can deliver each answer by hand, in the order the
    // case asks for.
    device.script.neverAnswer = true;
    for (const Case& c : cases) {
        rewarded.clear();
        interstitials.clear();
        platform::Time::SetTimeScale(0.5f);
        if (c.rewardedFirst) PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
        // The interstitial always opens on this line, and the two conditions around it put the
        // rewarded ad before or after it. It may follow an open rewarded ad because the cool-down
        // starts with the answer, not with the opening.
        ASSERT_TRUE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial())) << c.name;
        if (!c.rewardedFirst) PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << c.name;
        Pz::ADManager* manager = Pz::ADManager::Instance();
        manager->VideoCallBack(c.rewardedAnsweredFirst ? kRewarded : kInterstitial);
        // The first answer must not restart the game. Had the second ad saved the scale at its own
        // opening, it would have saved 0 and the game would stay frozen at the end.
        EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "one ad is still up: " << c.name;
        if (c.interstitialTimesOut) {
            // One second past the limit, so the unanswered interstitial ends through the time-out
            // and reports false.
            Seconds(PZAdsManager::statics().answerTimeout + 1.0f);
        } else {
            manager->VideoCallBack(c.rewardedAnsweredFirst ? kInterstitial : kRewarded);
        }
        EXPECT_EQ(platform::Time::TimeScale(), 0.5f) << c.name;
        EXPECT_EQ(rewarded, (std::vector<Closed>{{true, false}})) << c.name;
        EXPECT_EQ(interstitials, (std::vector<bool>{!c.interstitialTimesOut})) << c.name;
        Seconds(10.5f);  // past the interstitials' cool-down after a rewarded answer
    }
    // A different scale after the loop proves that the 0.5 saved for the earlier ads is not used
    // again.
    platform::Time::SetTimeScale(1.0f);
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    Pz::ADManager::Instance()->VideoCallBack(kRewarded);
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(PZAdsManagerTest, AVideoThatIsNotReadyCallsNothing) {
    device.script.adReadyByName["coin_mfzs"] = false;
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    // A few frames leave room for a late answer; neither a success nor a failure may come.
    Step(3);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(log.Contains("广告是否准备好：coin_mfzs,False"));
    EXPECT_TRUE(log.Contains("准备打开视频 视频没有准备好coin_mfzs"));
}

TEST_F(PZAdsManagerTest, InterstitialsCoolDownForTenRealSecondsAfterEachRewardedAnswer) {
    platform::Time::SetTimeScale(0.0f);  // the cool-down runs in real time
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    Step();
    Seconds(5);
    // The second answer restarts the cool-down. After the next 9 s the first answer is about 14 s
    // old and the second only 9 s, so the interstitial is still refused; 1.2 s later it opens.
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    Step();
    Seconds(9);
    EXPECT_FALSE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial()));
    EXPECT_TRUE(interstitials.empty()) << "refused in the cool-down without a call back";
    Seconds(1.2f);
    EXPECT_TRUE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial()));
    Step();
    EXPECT_EQ(interstitials, (std::vector<bool>{true}));
    // The scale saved at the opening was already 0, so giving it back leaves the game paused.
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "opened while paused: stays paused";
    EXPECT_TRUE(PZAdsManager::statics().isStopGame);
}

TEST_F(PZAdsManagerTest, AnInterstitialTheLevelDoesNotAllowAnswersFalse) {
    device.script.allowedInLevelByName["level_win"] = false;
    EXPECT_FALSE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial()));
    // Unlike a refusal in the cool-down, which stays silent, this one reports false to the
    // callback.
    EXPECT_EQ(interstitials, (std::vector<bool>{false}));
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(device.CallsOf("isAdBeOpenInLevel")[0].Arg<int>(1), 0);
}

// Adds what the bonus needs: a hub whose coin key names the item being counted, and a tip whose
// text shows the amount.
class SecondAdBonusTest : public PZAdsManagerTest {
  protected:
    SecondAdBonusTest() {
        auto* coin = platform::DataAsset::Create<varnel::ItemKeyProvider>("Coin");
        coin->SetKey("coin");
        hub = SceneObject::Create("Hub")->AddComponent<QRBUIManager>();
        hub->_coinKey = coin;
        tip = SceneObject::Create("Tip")->AddComponent<GameTip>();
        tip->infoText = SceneObject::Create("Text")->AddComponent<platform::Text>();
    }
    QRBUIManager* hub;
    GameTip* tip;
};

TEST_F(SecondAdBonusTest, OnlyAWatchedSecondAdEarnsTheBonusTwoSecondsLater) {
    struct Case {
        int adResult, isPlayAgain;
        Closed closed;
        int coins;
    };
    // A 0 means yes in both scripted fields: adResult 0 is a watched ad, isPlayAgain 0 a second
    // ad. Only the pair 0, 0 earns the 1200 coins; a failed second ad and a watched first ad earn
    // none.
    const Case cases[] = {{0, 0, {true, true}, 1200}, {1, 0, {false, true}, 0}, {0, 1, {true, false}, 0}};
    for (const Case& c : cases) {
        // The first case leaves 1200 coins behind, so the count has to start from 0 each time.
        varnel::DefaultPlayerInventory::Data().SetItemCount("coin", 0);
        rewarded.clear();
        device.script.videoResult = c.adResult;
        device.script.isPlayAgain = c.isPlayAgain;
        PZAdsManager::showRewarded(PZAdsManager::double_mfzs, Rewarded());
        Step();
        EXPECT_EQ(rewarded, (std::vector<Closed>{c.closed})) << c.adResult << c.isPlayAgain;
        // At 1.9 s nothing has been paid in any case; 0.2 s later the 2 s delay is over.
        Seconds(1.9f);
        EXPECT_EQ(hub->GetCoin(), 0);
        Seconds(0.2f);
        EXPECT_EQ(hub->GetCoin(), c.coins) << c.adResult << c.isPlayAgain;
    }
    // Still the text from the first case, as the later ones pay nothing and write no new tip.
    EXPECT_EQ(tip->infoText->GetText(), "获得1200金币!");
}

TEST_F(PZAdsManagerTest, AnAdWithoutAnAnswerFailsAfterTheTimeOut) {
    device.script.neverAnswer = true;
    platform::Time::SetTimeScale(0.5f);
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    Seconds(119);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    // 55 more frames bring the wait to 120.1 s, just past the limit. The wait runs although the ad
    // holds the time scale at 0.
    Seconds(1.1f);
    EXPECT_EQ(rewarded, (std::vector<Closed>{{false, false}}));
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(platform::GlobalAudio::IsPaused());
    // The complete list is compared, so the time-out must warn exactly once.
    EXPECT_EQ(
        log.Warnings(),
        (std::vector<std::string>{"PZAdsManager: no answer for coin_mfzs within 120 s; counted as failed"}));
    EXPECT_FALSE(PZAdsManager::showInterstitial(PZAdsManager::level_win)) << "a failed answer cools down too";
}

TEST_F(PZAdsManagerTest, NoAdsAnswersEveryAdAndKeepsTheBannerClosed) {
    DebugPanelOptions::SetNoAds(true);
    PZAdsManager::showRewarded(PZAdsManager::coin_mfzs, Rewarded());
    EXPECT_FALSE(PZAdsManager::showInterstitial(PZAdsManager::level_win, Interstitial()));
    PZAdsManager::showBanner();
    // The setting gives the same answers as an ad-free channel, here on a channel that would
    // otherwise open ads.
    EXPECT_EQ(rewarded, (std::vector<Closed>{{true, false}}));
    EXPECT_EQ(interstitials, (std::vector<bool>{true}));
    // The banner would be listed here too, so an empty list covers all three requests.
    EXPECT_TRUE(Opened().empty());
}

TEST_F(PZAdsManagerTest, TheIconSwitchIsAskedFourTimesThreeSecondsApart) {
    // The value 2 is not accepted as an answer, so each query logs an error and is tried again.
    device.script.customSwitches["vlogo"] = "2";
    int decided = 0;
    PZAdsManager::statics().OnGetADIconSwitch.Add(&decided, 1, [&] { ++decided; });
    Step(2);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"视频图标 获取失败1"}));
    Seconds(3.1f);
    EXPECT_EQ(log.Errors().size(), 2u);
    // By now about 13 s have passed. The third and fourth queries fall into this stretch, and a
    // fifth, due at about 12 s, must not come.
    Seconds(10);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"视频图标 获取失败1", "视频图标 获取失败2",
                                                      "视频图标 获取失败3", "视频图标 获取失败4"}));
    // Giving up still raises the signal, once, and leaves the icon on; listeners are not left
    // waiting for a decision.
    EXPECT_EQ(decided, 1);
    EXPECT_TRUE(PZAdsManager::statics().showADIcon);
    EXPECT_TRUE(log.Contains("视频图标开关:True"));
    EXPECT_EQ(device.NamesOf("getCustomSwitch").size(), 4u);
}

TEST_F(PZAdsManagerTest, TheLaunchSendsTheHomeEventAndShowsTheBannerTwoSecondsLater) {
    device.script.customSwitches["vlogo"] = "0";
    Step();
    EXPECT_EQ(device.NamesOf("TJCustomEvent"), (std::vector<std::string>{"app_home_show"}));
    EXPECT_FALSE(platform::DebugPanel::IsEntryTriggerEnabled());
    // The icon switch is settled one frame after the home event.
    Step();
    EXPECT_FALSE(PZAdsManager::statics().showADIcon);
    // At 1.9 s the banner is still closed, and at 2.1 s it is open.
    Seconds(1.9f);
    EXPECT_TRUE(Opened().empty());
    Seconds(0.2f);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"banner"}));
}

TEST_F(PZAdsManagerTest, LevelStatisticsCarryTheLevelNumberAsText) {
    // The sums give 5 and 10003, and the device must receive these numbers as strings.
    const int common = 4 + 1, coin = 2 + 10001;
    PZAdsManager::OnLevelStart(common);
    PZAdsManager::OnSelf_Start(common, 1);
    PZAdsManager::OnLevelWin(coin);
    PZAdsManager::OnSelf_inGame(coin, 0);
    PZAdsManager::OnLevelFail(common);
    EXPECT_EQ(device.CallsOf("startLevel")[0].Arg<std::string>(0), "5");
    EXPECT_EQ(device.CallsOf("finishLevel")[0].args,
              (std::vector<platform::NativeArg>{std::string("10003"), std::string("0")}));
    EXPECT_EQ(device.CallsOf("failLevel")[0].args,
              (std::vector<platform::NativeArg>{std::string("5"), std::string("0")}));
    const auto events = device.CallsOf("TJCustomEvent");
    ASSERT_EQ(events.size(), 2u);
    // The two events differ in their second entry: the start call sends start, the in-game call
    // sends result.
    EXPECT_EQ(events[0].Arg<platform::NativeTextMap>(1),
              (platform::NativeTextMap{{"level", "5"}, {"start", "1"}}));
    EXPECT_EQ(events[1].Arg<platform::NativeTextMap>(1),
              (platform::NativeTextMap{{"level", "10003"}, {"result", "0"}}));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"--OnLevelStart level:5", "--self_Start level:5,start 1",
                                        "--OnLevelWin level:10003", "--self_InGame level:10003,result 0",
                                        "--OnLevelFail level:5"}));
}

TEST_F(PZAdsManagerTest, ChannelQueriesAskTheBridgeEachTime) {
    struct Case {
        const char* channel;
        bool oppo, xiaomi, ztg, test;
    };
    // Suffixed names belong to their family: oppo2 counts as Oppo and xiaomily as Xiaomi. The loop
    // changes the channel without restarting anything, so an answer kept from an earlier case
    // would fail.
    const Case cases[] = {{"oppo2", true, false, true, false},
                          {"xiaomily", false, true, false, false},
                          {"sucai", false, false, false, true},
                          {"vivo", false, false, false, false}};
    for (const Case& c : cases) {
        device.script.channel = c.channel;
        EXPECT_EQ(PZAdsManager::IsOppoChannel(), c.oppo) << c.channel;
        EXPECT_EQ(PZAdsManager::IsXiaoMiChannel(), c.xiaomi) << c.channel;
        EXPECT_EQ(PZAdsManager::IsZTGChannel(), c.ztg) << c.channel;
        EXPECT_EQ(PZAdsManager::IsTest(), c.test) << c.channel;
    }
    // On vivo, which the table lists as no test channel, a project id found in the list is enough
    // to count as a test.
    PZAdsManager::statics().testProjectIds = {"p1"};
    device.script.projectId = "p1";
    EXPECT_TRUE(PZAdsManager::IsTest());
    platform::BuildInfo::SetIsEditor(true);
    EXPECT_TRUE(PZAdsManager::IsVivoChannel());
}

TEST_F(PZAdsManagerTest, TheFirstEntryOfTheDayIsJudgedFromTheEntryStoredBeforeThisRun) {
    struct Case {
        const char* stored;
        bool first;
    };
    // The clock stands at 00:00:01 on 6 March. The last entry is only 61 s old but belongs to the
    // day before, so it counts as a first entry: the calendar day decides, not the time passed.
    for (const Case& c : {Case{nullptr, true}, Case{"2024-03-05", true}, Case{"2024-03-06", false},
                          Case{"2024-03-05 23:59:00.000", true}}) {
        if (c.stored) {
            platform::Prefs::SetString("lastTimeEnterGameToday", c.stored);
        } else {
            platform::Prefs::DeleteKey("lastTimeEnterGameToday");
        }
        // Stored before the statics are reset, so that the new run finds the entry as one left by
        // an earlier run.
        ASSERT_TRUE(platform::Prefs::Save());
        platform::StaticReset::ResetAll();  // a new run
        platform::DateTime::SetDeviceClock(platform::DateTime(2024, 3, 6, 0, 0, 1));
        // The network clock reads the stored entry and then stores this run's.
        GameTimeController::EntryStoredBeforeThisRun();
        // From here the stored entry carries today's date in every case. Judging from it instead
        // of the value read above would make all four cases answer false.
        platform::Prefs::SetString("lastTimeEnterGameToday", "2024-03-06 00:00:00.500");
        PZAdsManager::InitData();
        EXPECT_EQ(PZAdsManager::statics().IsFirstTimeEnterGameToday, c.first)
            << (c.stored ? c.stored : "none");
        EXPECT_EQ(PZAdsManager::statics().TimeEnterGameToday, platform::DateTime(2024, 3, 6, 0, 0, 1));
        EXPECT_EQ(platform::Prefs::GetString("lastTimeEnterGameToday"), "2024-03-06 00:00:00.500")
            << "the facade stores nothing";
    }
    // The device clock is shared state, so the fixed date must not reach the tests that follow.
    platform::DateTime::ResetDeviceClock();
}

TEST_F(PZAdsManagerTest, TheRemoteParametersAreLoggedOnceFetched) {
    device.script.configValues = {{"jg", "30"}, {"hd", "1"}};
    PZAdsManager::GetGameParamInfo();
    EXPECT_EQ(device.CallsOf("initGameConfig")[0].Arg<int>(0), 1);
    Step();
    // Parameters the device has no value for appear as empty text, here op, lt and xts.
    EXPECT_TRUE(log.Contains("GetGameParamInfo,result: True,jg:30,op:,lt:,xts:,hd:1"));
}

TEST_F(PZAdsManagerTest, TheRedPacketSwitchIsReadOnTheOpposdChannel) {
    struct Case {
        const char* fetched;
        const char* hbsh;
        const char* userId;
        bool enabled;
        std::vector<std::string> lines;
    };
    // In the first case the blanks around the 1 are trimmed and the switch turns on. In the second
    // an empty value falls back to 0. In the third the fetch result is 1 and the switch value is
    // never read, so its two lines are missing and the feature is off.
    const Case cases[] = {
        {"0",
         " 1 ",
         "u",
         true,
         {"@@@@@@@@@@@@@@@@@@GetGameParamValue(hbsh): getValue=1 ", "@@@@@@@@@hbsh = 1",
          "@@@@@@@@@HongbaoCtrl.isEnable = True", "@@@@@@@@@ShowHongbaoWin True"}},
        {"0",
         "",
         "u",
         false,
         {"@@@@@@@@@@@@@@@@@@GetGameParamValue(hbsh): getValue=, set to defaultValue=0 ", "@@@@@@@@@hbsh = 0",
          "@@@@@@@@@HongbaoCtrl.isEnable = False", "@@@@@@@@@ShowHongbaoWin False"}},
        {"1",
         "1",
         "default",
         false,
         {"@@@@@@@@@HongbaoCtrl.isEnable = False", "@@@@@@@@@ShowHongbaoWin False"}},
    };
    device.script.channel = "opposd";
    // The first case turns the switch on and the second must turn it off again, so a check that
    // only ever enabled it would fail.
    for (const Case& c : cases) {
        device.script.gameConfigResult = c.fetched;
        device.script.configValues["hbsh"] = c.hbsh;
        device.script.userId = c.userId;
        log.Clear();
        PZAdsManager::CheckHongbao();
        Step();
        EXPECT_EQ(HongbaoStarter::HongbaoCtrl::isEnable(), c.enabled) << c.hbsh;
        std::vector<std::string> lines;
        // Only lines starting with three at signs are compared; other messages may be logged in
        // between.
        for (const std::string& line : log.Messages())
            if (line.rfind("@@@", 0) == 0) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.hbsh;
    }
    // This path passes 2 to initGameConfig, while GetGameParamInfo passes 1.
    EXPECT_EQ(device.CallsOf("initGameConfig")[0].Arg<int>(0), 2);
}

TEST_F(PZAdsManagerTest, ASecondFacadeRemovesItself) {
    // Held through a Ref because the duplicate is gone after the next frame; the first facade must
    // stay the instance.
    platform::Ref<PZAdsManager> second = SceneObject::Create("Second")->AddComponent<PZAdsManager>();
    Step();
    EXPECT_EQ(PZAdsManager::instance(), ads);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace qv
