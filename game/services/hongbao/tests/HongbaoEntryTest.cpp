/*
 * Tests the red-packet module from the outside: the remote switch, the parameter cache, the single
 * canvas, the push item's hide count, the entry button, the test driver and the tapping finger.
 * Each test scripts the device, lets frames pass with Step() or Seconds(), then compares log
 * lines, events and scene objects. Answers and destruction take effect during those steps, so an
 * expectation placed before a step sees the earlier state.
 */
#include <gtest/gtest.h>

#include "game/meta/UIManager.h"
#include "game/services/NativeAds.h"
#include "game/services/hongbao/ButtonTixian.h"
#include "game/services/hongbao/FingerClick.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoData.h"
#include "game/services/hongbao/HongbaoFloatTips.h"
#include "game/services/hongbao/HongbaoSample.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "game/services/hongbao/tests/HongbaoScene.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {
namespace {

using platform::SceneObject;

class HongbaoEntryTest : public testing::HongbaoWorld {};

TEST_F(HongbaoEntryTest, AFailedFetchKeepsTheModuleOffWhateverTheUserId) {
    device.script.gameConfigResult = "1";
    device.script.userId = "default";
    // The switch is scripted on, so the module cannot be off because of its value.
    device.script.configValues["hbsh"] = "1";
    HongbaoCtrl::CheckShowHongbao(Back());
    Step();
    EXPECT_FALSE(HongbaoCtrl::isEnable());
    // The back handler must run even when nothing is shown, or the caller would wait forever.
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"@@@@@@@@@HongbaoCtrl.isEnable = False",
                                                        "@@@@@@@@@ShowHongbaoWin False"}));
    // The user id is not even asked for after the failed fetch.
    EXPECT_TRUE(device.CallsOf("getBuyUserId").empty());
}

TEST_F(HongbaoEntryTest, ASecondParameterReadAnswersFromTheCache) {
    device.script.configValues["hbsh"] = "1";
    // Before the fetch the default comes back although the device already has "1", and no line is
    // logged.
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0") << "not fetched yet";
    EXPECT_TRUE(log.Messages().empty());
    HongbaoCtrl::CheckShowHongbao();
    Step();
    log.Clear();
    // The check has already read the switch as "1". Changing the device's value now shows where
    // the next answer comes from: "1" is the cached text, "0" would be a new read.
    device.script.configValues["hbsh"] = "0";
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"@@@@@@@@@@@@@@@@@@GetGameParamValue(hbsh): value=1 "}));
    // A new fetch withdraws the got state at once, and it returns only with the answer in the next
    // step.
    PlatformUtil::GetGameConfigs({}, 2);
    EXPECT_FALSE(PlatformUtil::IsGameParamsGot());
    Step();
    EXPECT_TRUE(PlatformUtil::IsGameParamsGot());
    EXPECT_EQ(PlatformUtil::CachedParamCount(), 0u) << "each answer empties the cache";
}

TEST_F(HongbaoEntryTest, ASecondCanvasDestroysItselfAndTheFirstStaysHeld) {
    HongbaoUIs* first = HongbaoUIs::inst();
    ASSERT_NE(first, nullptr);
    // Held by a Ref, which turns null once the object is destroyed; a plain pointer could not be
    // tested afterwards.
    platform::Ref<SceneObject> second = platform::Instantiate(canvasTemplate);
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(HongbaoUIs::inst(), first);
    // Destroying the held canvas runs its OnDestroy(), which clears the shared reference, so
    // Current() is null and inst() has to build again.
    platform::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(HongbaoUIs::Current(), nullptr);
    HongbaoUIs* remade = HongbaoUIs::inst();
    ASSERT_NE(remade, nullptr) << "made again from its template";
}

// Traces the hide count: 1 with the new-user window, back to 0 and up to 1 again during the claim,
// then 0 when the withdrawal window closes. A count that drifted would leave the push item hidden
// or bring it back too early.
TEST_F(HongbaoEntryTest, ThePushItemStepsAsideOncePerWindowShownAndComesBackOnce) {
    SceneObject::Create("Push")->AddComponent<PZPushItem>()->Show();
    SceneObject* holder = SceneObject::Create("Holder");
    holder->AddComponent<HongBaoTiXianButton>();
    Check("1");
    EXPECT_EQ(PZPushItem::popWindowsNum(), 1) << "the new-user window, hidden once";
    HongbaoWin* win = platform::FindObjectOfType<HongbaoWin>();
    win->OnClick_ButtonClaim();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 1) << "one hide given back, the withdrawal window's taken";
    platform::FindObjectOfType<TixianWin>()->OnClick_ButtonClose();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0);
    // No window is active any more, so this must not give back a second hide and push the count
    // below 0.
    HongbaoUIs::inst()->HideAll();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0);

    UIManager::OnGameModeStartEvent().Raise();
    EXPECT_FALSE(holder->ActiveSelf()) << "hidden when a game mode starts";
}

TEST_F(HongbaoEntryTest, TheHolderRemovesItselfOffTheRedPacketChannel) {
    device.script.channel = "vivo";
    platform::Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->AddComponent<HongBaoTiXianButton>();
    Step();
    EXPECT_FALSE(holder);
    // The push item is present and the window check runs as before, but the holder is gone; the
    // count staying at 0 shows that the holder is what asks for the hiding.
    SceneObject::Create("Push")->AddComponent<PZPushItem>()->Show();
    Check("1");
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0);
}

TEST_F(HongbaoEntryTest, TheEntryButtonShowsWhileEnabledAndOpensTheWithdrawalWindow) {
    SceneObject* object = SceneObject::Create("Entry");
    // A scale other than 1 shows later that the authored scale is restored, not a fixed one.
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    platform::Button* button = object->AddComponent<platform::Button>();
    int stray = 0;
    // Added before the entry component, which is expected to drop foreign listeners from the
    // button when it starts.
    button->onClick().Add(&stray, 1, [&] { ++stray; });
    auto* entry = object->AddComponent<ButtonTixian>();
    int shown = 0, back = 0;
    entry->onShowTixianWin().Add(&shown, 1, [&] { ++shown; });
    entry->onBackFromTixianWin().Add(&back, 1, [&] { ++back; });
    Step();
    // The entry hides by zero scale, not by deactivating its object.
    EXPECT_EQ(object->GetTransform().LocalScale(), platform::Vector3::zero);
    button->onClick().Raise();
    EXPECT_EQ(stray, 0) << "its own listener only";
    EXPECT_EQ(shown, 0) << "nothing while off";

    // The stored record says the red packet is claimed, so the check opens no new-user window and
    // the click below is the only thing that opens one.
    platform::Prefs::SetString(HongbaoData::SAVE_KEY, "{\"hongbaoAmount\":8.88,\"gotNewUserHongbao\":true}");
    Check("1");
    Step();
    EXPECT_EQ(object->GetTransform().LocalScale(), (platform::Vector3{2.0f, 2.0f, 1.0f}));
    // Drops the lines of the check, so the final comparison holds only those of the click and the
    // close.
    log.Clear();
    button->onClick().Raise();
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(HongbaoUIs::inst()->isShowing<TixianWin>());
    platform::FindObjectOfType<TixianWin>()->OnClick_ButtonClose();
    EXPECT_EQ(back, 1);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"@@@@@@@@@ShowTixianWin", "@@@@@@@@@ShowTixianWin Back"}));
}

TEST_F(HongbaoEntryTest, TheTestScenesDriverLogsTheChecksAndCyclesItsTips) {
    // With the switch off the check shows no window and calls its handler straight away, which
    // gives the two "Back" lines.
    device.script.configValues["hbsh"] = "0";
    SceneObject* object = SceneObject::Create("Entry");
    // The entry must exist before the driver starts, because the driver looks for it only in
    // Start().
    auto* entry = object->AddComponent<ButtonTixian>();
    auto* driver = SceneObject::Create("Driver")->AddComponent<qv::HongbaoStarter::Test>();
    // The check made at start has to be answered before the manual one, as the lines are compared
    // in order.
    Step(2);
    driver->OnClick_Check();
    Step();
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages())
        if (line.find("CheckShowHongbao") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"@@@@@@@@@CheckShowHongbao", "@@@@@@@@@CheckShowHongbao Back",
                                        "@@@@@@@== CheckShowHongbao", "@@@@@@@== CheckShowHongbao Back"}));
    // Raised directly, since with the module off a click would not raise them.
    entry->onShowTixianWin().Raise();
    entry->onBackFromTixianWin().Raise();
    EXPECT_TRUE(log.Contains("!!!!222!!!!"));
    EXPECT_TRUE(log.Contains("!!!!!!!!!!!!!"));
    std::vector<std::string> tips;
    // Four clicks use messages 0, 1, 2 and 0 again. A tip lives for 2 seconds plus 0.5 seconds of
    // fading, so the 3 seconds after each click leave exactly one tip to find the next time.
    for (int i = 0; i < 4; ++i) {
        driver->OnClick_Tip();
        const auto shown = platform::FindObjectsOfType<HongbaoFloatTips>();
        ASSERT_EQ(shown.size(), 1u);
        tips.push_back(shown[0]->txtMsg->GetText());
        Seconds(3);  // gone again
    }
    EXPECT_EQ(tips[1], "金额不足30元");
    EXPECT_EQ(tips[3], tips[0]) << "wraps after the third";
}

TEST_F(HongbaoEntryTest, TheFingerTapsBetweenItsPosesInRealTime) {
    // With game time stopped, any movement must come from real time.
    platform::Time::SetTimeScale(0.0f);
    SceneObject* finger = SceneObject::Create("Finger");
    auto* click = SceneObject::Create("Hint")->AddComponent<FingerClick>();
    click->fingerPoint = &finger->GetTransform();
    click->point1 = {10.0f, 0.0f};
    click->scale1 = {0.5f, 0.5f};
    click->clickSpeed = 0.1f;
    Step(1, 0.02f);  // start, then the first stroke's first step
    EXPECT_FALSE(click->DirClick());
    // One step and four more at 0.02 seconds make 0.1 seconds, the whole stroke at this
    // clickSpeed; the direction flips on arrival.
    Step(4, 0.02f);
    EXPECT_TRUE(click->DirClick()) << "arrived after 0.1 s";
    EXPECT_EQ(finger->GetTransform().LocalPosition(), (platform::Vector3{10.0f, 0.0f, 0.0f}));
    // The scales are authored in two dimensions, so z becomes 0.
    EXPECT_EQ(finger->GetTransform().LocalScale(), (platform::Vector3{0.5f, 0.5f, 0.0f}));
    // Another five steps bring the finger back to point0, left at its default of zero, and flip
    // the direction again.
    Step(5, 0.02f);
    EXPECT_FALSE(click->DirClick());
    EXPECT_EQ(finger->GetTransform().LocalPosition(), platform::Vector3::zero);
}

TEST_F(HongbaoEntryTest, ACloneCarriesTheAuthoredPosesAndNoneOfTheRunningStroke) {
    auto* click = SceneObject::Create("Hint")->AddComponent<FingerClick>();
    click->fingerPoint = &SceneObject::Create("Finger")->GetTransform();
    click->point0 = {1.0f, 2.0f};
    click->point1 = {3.0f, 4.0f};
    click->scale0 = {0.2f, 0.2f};
    click->scale1 = {0.7f, 0.7f};
    // A stroke this long cannot end within the few steps below, so the direction changes only when
    // the test moves the finger.
    click->clickSpeed = 10.0f;
    Step(2);
    ASSERT_FALSE(click->DirClick());
    // Puts the finger on point1 by hand; the next step takes that as the arrival and flips the
    // direction.
    click->fingerPoint->SetLocalPosition({3.0f, 4.0f, 0.0f});
    Step();
    ASSERT_TRUE(click->DirClick());
    auto copy = click->Clone();
    auto* clone = static_cast<FingerClick*>(copy.get());
    // Clone() alone remaps no references, so the copy still points at the original finger.
    EXPECT_EQ(clone->fingerPoint, click->fingerPoint);
    EXPECT_EQ(clone->point0, click->point0);
    EXPECT_EQ(clone->point1, click->point1);
    EXPECT_EQ(clone->scale0, click->scale0);
    EXPECT_EQ(clone->scale1, click->scale1);
    EXPECT_EQ(clone->clickSpeed, 10.0f);
    // The original is on its way back by now, but the copy begins with the first stroke.
    EXPECT_FALSE(clone->DirClick());
}

}  // namespace
}  // namespace qv::HongbaoStarter
