/*
 * Runs the in-game ad widgets against a simulated device and checks the calls they make through
 * the native bridge. A test builds scene objects in code, shows or covers them as a window would,
 * and reads the result from the device's call record, the log or the widget. The push item and the
 * native ad rectangle each keep a static current item and a window counter, so hides and
 * give-backs must come in pairs. The last fixture adds a blackboard and event signals around the
 * banner control.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "game/services/AdButtons.h"
#include "game/services/ControlBanner.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/debug/BuildInfo.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

class NativeAdsTest : public platform::testing::WorldFixture {
  protected:
    // The channel matters: common and sucai answer ads without opening them, so a channel that
    // really opens them is set here. Member initialisers run before the constructor body, so the
    // device reference declared further down is already bound.
    NativeAdsTest() {
        platform::BuildInfo::SetIsEditor(false);
        device.script.channel = "vivo";
    }
    // Returns the item with its content set but not yet shown; the test calls Show itself.
    PZPushItem* Push() {
        auto* push = SceneObject::Create("Push")->AddComponent<PZPushItem>();
        push->content = SceneObject::Create("Tile")->AddComponent<platform::RectTransform>();
        return push;
    }
    // Counts over the whole test, since nothing clears the record: a second opening of the same
    // place reads as 2, not 1.
    size_t Opens(const char* place) const {
        size_t n = 0;
        for (const std::string& name : device.NamesOf("openYsAd")) n += name == place;
        return n;
    }
    platform::SimulatedDevice& device = platform::NativeBridge::Simulated();
};

TEST_F(NativeAdsTest, TheAdAreaIsASquareOfTheShorterSideRoundedToEven) {
    struct Case {
        float width;
        float side;
    };
    // Both halves land on an even number, 101.5 on 102 and 100.5 on 100, where rounding halves up
    // would give 101. In the last case the height of 300 is the shorter side.
    for (const Case& c : {Case{101.5f, 102}, Case{100.5f, 100}, Case{400, 300}}) {
        auto* object = SceneObject::Create("NativeAd");
        object->AddComponent<platform::RectTransform>()->sizeDelta = {c.width, 300};
        auto* rect = object->AddComponent<OriginAdsRect>();
        auto* area =
            SceneObject::Create("Area", &object->GetTransform())->AddComponent<platform::RectTransform>();
        // The target area has to be assigned before Init, which is the call that sizes it.
        rect->realTrans = area;
        rect->Init();
        EXPECT_EQ(area->GetRect().Size(), platform::Vector2(c.side, c.side)) << c.width;
    }
}

TEST_F(NativeAdsTest, NestedWindowsGiveThePushItemBackWhenTheLastCloses) {
    PZPushItem* push = Push();
    push->Show();
    EXPECT_EQ(Opens("mini_video"), 1u);
    // Two hides stand for two nested windows and take the counter to 2. The first give-back leaves
    // 1 and opens nothing; the second reaches 0 and opens the ad again.
    PZPushItem::HideCurrentPZPushItem();
    PZPushItem::HideCurrentPZPushItem();
    EXPECT_FALSE(push->IsShowing());
    PZPushItem::ShowCurrentPZPushItem();
    EXPECT_EQ(Opens("mini_video"), 1u) << "one window still covers it";
    PZPushItem::ShowCurrentPZPushItem();
    EXPECT_EQ(Opens("mini_video"), 2u);
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // check that leaves the rest of the message open.
    EXPECT_EQ(log.Messages().back().rfind("openYsAd:", 0), 0u);
    EXPECT_EQ(device.NamesOf("closeAd"), (std::vector<std::string>{"mini_video", "mini_video"}));
}

TEST_F(NativeAdsTest, AGiveBackWithoutAHideNeverDrivesTheCounterBelowZero) {
    PZPushItem* push = Push();
    push->Show();
    // This give-back has no hide before it. If it took the counter to -1, the hide that follows
    // would only bring it back to 0 and the pairs would no longer match up.
    PZPushItem::ShowCurrentPZPushItem();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0);
    EXPECT_EQ(Opens("mini_video"), 1u) << "already shown: nothing opens";
    PZPushItem::HideCurrentPZPushItem();
    PZPushItem::ShowCurrentPZPushItem();
    EXPECT_EQ(Opens("mini_video"), 2u) << "the next window's give-back brings it back";
    // Close ends the item for good, so the hide and give-back after it leave the counter at 0 and
    // the number of opens at 2.
    push->Close();
    PZPushItem::HideCurrentPZPushItem();
    PZPushItem::ShowCurrentPZPushItem();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0) << "closed for good: the pairs do nothing";
    EXPECT_EQ(Opens("mini_video"), 2u);
}

TEST_F(NativeAdsTest, TheNativeAdRectangleHidesUnderWindowsAndComesBack) {
    auto* object = SceneObject::Create("NativeAd");
    object->AddComponent<platform::RectTransform>()->sizeDelta = {300, 200};
    auto* rect = object->AddComponent<OriginAdsRect>();
    rect->realTrans =
        SceneObject::Create("Area", &object->GetTransform())->AddComponent<platform::RectTransform>();
    // A hide with no current rectangle must not be counted, or the rectangle shown next would
    // start out one window too deep.
    OriginAdsRect::HideCurrentOrigin();
    EXPECT_EQ(OriginAdsRect::popWindowsNum(), 0) << "no current rectangle yet";
    rect->ShowAds("load_msg");
    EXPECT_TRUE(OriginAdsRect::isShowing());
    OriginAdsRect::HideCurrentOrigin();
    EXPECT_FALSE(OriginAdsRect::isShowing());
    OriginAdsRect::ShowCurrentOrigin();
    EXPECT_EQ(Opens("load_msg"), 2u);
    // Closing also drops the static current item, which a hide leaves in place so that the
    // give-back can find it.
    OriginAdsRect::CloseAds("load_msg");
    EXPECT_EQ(OriginAdsRect::currentOriginItem(), nullptr);
}

TEST_F(NativeAdsTest, ARewardedButtonStaysHiddenAndIsPolledEveryThreeSecondsUntilReady) {
    device.script.adReadyByName["coin_mfzs"] = false;
    auto* object = SceneObject::Create("Button");
    // Kept inactive while the component is added and its fields are filled, so that the first
    // readiness query, made on activation, already has a button and a place.
    object->SetActive(false);
    auto* view = object->AddComponent<AdViewRefresh>();
    view->btn = &object->GetTransform();
    view->place = "coin_mfzs";
    object->SetActive(true);
    // Hidden means a scale of zero here, and readiness sets the scale back to one.
    EXPECT_EQ(object->GetTransform().LocalScale(), platform::Vector3::zero);
    Step(310, 0.02f);  // 6.2 s: asked at once, at 3 s and at 6 s
    EXPECT_EQ(device.NamesOf("isAdReady").size(), 3u);
    EXPECT_TRUE(device.NamesOf("TJCustomEvent").empty());
    device.script.adReadyByName["coin_mfzs"] = true;
    // 150 frames of 0.02 s add 3 s and bring the clock to 9.2 s, so the fourth query, at 9 s, is
    // the one that finds the ad ready.
    Step(150, 0.02f);
    EXPECT_EQ(object->GetTransform().LocalScale(), platform::Vector3::one);
    const auto events = device.CallsOf("TJCustomEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Arg<std::string>(0), "ad_video_ready");
    EXPECT_EQ(events[0].Arg<platform::NativeTextMap>(1), (platform::NativeTextMap{{"ad_pos", "coin_mfzs"}}));
    // Another 6 s would hold two more queries if the poll were still running; the count stays at
    // 4.
    Step(300, 0.02f);
    EXPECT_EQ(device.NamesOf("isAdReady").size(), 4u) << "the poll ends once ready";
}

TEST_F(NativeAdsTest, TheIconFollowsTheSwitchAndMoreGamesStaysOnlyOnOppo) {
    auto* icon = SceneObject::Create("Icon")->AddComponent<RefreshADIcon>();
    // The flag is set before the signal is raised, because the icon takes its state from it when
    // the signal arrives.
    PZAdsManager::statics().showADIcon = false;
    PZAdsManager::statics().OnGetADIconSwitch.Raise();
    EXPECT_FALSE(icon->GetSceneObject()->ActiveSelf());
    // A Ref tests false once its object is gone, which a raw pointer could not show after the
    // button has removed itself.
    platform::Ref<SceneObject> more = SceneObject::Create("More");
    more->AddComponent<platform::Button>();
    more->AddComponent<MoreGameBtn>();
    Step();
    EXPECT_FALSE(more) << "not an Oppo channel";
    device.script.channel = "oppo";
    auto* oppo = SceneObject::Create("More");
    auto* button = oppo->AddComponent<platform::Button>();
    oppo->AddComponent<MoreGameBtn>();
    Step();
    button->onClick().Raise();
    EXPECT_EQ(device.CallsOf("openMoreGame").size(), 1u);
}

TEST_F(NativeAdsTest, TheFailScreenShowsTheNativeAdAndHalfASecondLaterAnInterstitial) {
    auto* ads = SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
    ads->originAds = SceneObject::Create("NativeAd")->AddComponent<OriginAdsRect>();
    ads->originAds->realTrans = SceneObject::Create("Area")->AddComponent<platform::RectTransform>();
    device.script.customSwitches["vlogo"] = "1";
    auto* screen = SceneObject::Create("Fail");
    screen->SetActive(false);
    screen->AddComponent<QRBOnFailAd>();
    // With the time scale at 0 the half second can pass only in real time, as it must on a screen
    // that pauses the game.
    platform::Time::SetTimeScale(0.0f);
    screen->SetActive(true);
    EXPECT_EQ(Opens("load_msg"), 1u);
    // 20 frames make 0.4 s, still short of the delay; the 10 after them make 0.6 s, past it.
    Step(20, 0.02f);
    EXPECT_TRUE(device.NamesOf("openAd").empty());
    Step(10, 0.02f);
    EXPECT_EQ(device.NamesOf("openAd"), (std::vector<std::string>{"level_fail"}));
    screen->SetActive(false);
    EXPECT_EQ(device.NamesOf("closeAd"), (std::vector<std::string>{"load_msg"}));
    EXPECT_FALSE(OriginAdsRect::isShowing());
}

TEST_F(NativeAdsTest, CoveringPanelsHideThePushItemAndShowTheNativeAd) {
    auto* ads = SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
    ads->originAds = SceneObject::Create("NativeAd")->AddComponent<OriginAdsRect>();
    ads->originAds->realTrans = SceneObject::Create("Area")->AddComponent<platform::RectTransform>();
    Push()->Show();
    auto* first = SceneObject::Create("FirstTime");
    first->SetActive(false);
    first->AddComponent<QRBRocketShowFirstTimePanel>();
    first->SetActive(true);
    EXPECT_EQ(PZPushItem::popWindowsNum(), 1);
    EXPECT_TRUE(OriginAdsRect::isShowing());
    // Deactivating the panel undoes both effects at once: the push item opens a second time and
    // the native ad goes away.
    first->SetActive(false);
    EXPECT_EQ(Opens("mini_video"), 2u);
    EXPECT_FALSE(OriginAdsRect::isShowing());

    auto* panel = SceneObject::Create("Panel")->AddComponent<PanelBase>();
    panel->canvasGroup = panel->GetSceneObject()->AddComponent<platform::CanvasGroup>();
    // The panel shows the native ad along with itself only through this option, and Hide has to
    // take it down again.
    panel->showOriginAds = true;
    panel->Show();
    EXPECT_TRUE(panel->IsShowing() && OriginAdsRect::isShowing());
    panel->Hide();
    EXPECT_EQ(panel->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(panel->canvasGroup->interactable || panel->canvasGroup->blocksRaycasts);
    EXPECT_FALSE(OriginAdsRect::isShowing());
}

// Wires a ControlBanner to a blackboard holding the banner flag and the level count. The flag
// starts as true, so a false read later must come from the component; the count starts at 3, the
// last value with the banner off.
class ControlBannerTest : public NativeAdsTest {
  protected:
    ControlBannerTest() {
        ads = platform::DataAsset::Create<varnel::BlackboardKey>(
            "Ads", [](varnel::BlackboardKey& k) { k._blackboardId = "Ads"; });
        varnel::GlobalBlackboardKeeper::Add(*ads, board);
        bannerKey = Put<varnel::boolCVK>("Banner", true);
        countKey = Put<varnel::intCVK>("LevelCount", 3);
        banner = SceneObject::Create("Banner")->AddComponent<ControlBanner>();
        banner->AdBlackboard = ads;
        banner->BannerCVK = bannerKey;
        banner->levelCountData.Options = varnel::VariableFieldOptions::Global;
        banner->levelCountData.BlackboardKey = ads;
        banner->levelCountData.Key = countKey;
        banner->GameplayStarted = platform::DataAsset::Create<varnel::EventSignalContainer>("Started");
        banner->RefreshBanner = platform::DataAsset::Create<varnel::EventSignalContainer>("Refresh");
        // Called last, once the keys, the blackboard and both signals are assigned.
        banner->OnApplicationPrepare(false);
    }
    // The keeper is global while the board is a member, so the entry has to go before the board is
    // destroyed.
    ~ControlBannerTest() override { varnel::GlobalBlackboardKeeper::Remove(*ads); }

    template <class K, class V>
    K* Put(const std::string& id, V value) {
        K* key = platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
        board.Put(*key, key->CreateVariable(value));
        return key;
    }
    // V must be the value type the key was put with, bool for bannerKey and int for countKey; for
    // another type the cast yields null.
    template <class V, class K>
    varnel::IVariable<V>& Held(K* key) {
        return *dynamic_cast<varnel::IVariable<V>*>(board.Held(*key));
    }

    varnel::testing::FieldBlackboard board;
    varnel::BlackboardKey* ads = nullptr;
    varnel::boolCVK* bannerKey = nullptr;
    varnel::intCVK* countKey = nullptr;
    ControlBanner* banner = nullptr;
};

TEST_F(ControlBannerTest, TheBannerIsOffBeforeTheFourthLevel) {
    int refreshed = 0;
    // The refresh signal is expected on every start, whether the flag turned off or on, hence 2
    // after two starts.
    banner->RefreshBanner->Register(varnel::EventAction::FromLambda(this, "refresh", [&] { ++refreshed; }));
    banner->GameplayStarted->Raise();
    EXPECT_FALSE(Held<bool>(bannerKey).Value());
    Held<int>(countKey).SetValue(4);
    banner->GameplayStarted->Raise();
    EXPECT_TRUE(Held<bool>(bannerKey).Value());
    EXPECT_EQ(refreshed, 2);
}

}  // namespace
}  // namespace qv
