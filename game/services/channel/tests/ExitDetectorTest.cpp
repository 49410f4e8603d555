/*
 * Drives the back key, the exit view and the debug dialog's buttons through simulated input and a
 * simulated device. The fixture builds the ads, the managers and an inactive exit view; tests then
 * tap keys or raise button clicks and read the time scale, the shared showing flag and the calls
 * the device recorded. The tap-counting tests extend the same fixture with a button of their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/services/PZAdsManager.h"
#include "game/services/bridge/ADManager.h"
#include "game/services/bridge/AndroidBridge.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "game/services/channel/ExitDetector.h"
#include "game/services/channel/MultiTap5Button.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/debug/BuildInfo.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;

class ExitDetectorTest : public platform::testing::WorldFixture {
  protected:
    ExitDetectorTest() {
        platform::Prefs::DeleteAll();
        platform::BuildInfo::SetIsEditor(false);
        device.script.channel = "vivo";
        device.script.customSwitches["vlogo"] = "1";
        SceneObject::Create("Ads")->AddComponent<PZAdsManager>();
        Pz::ADManager::Instance();
        Pz::CoreManager::Instance();
        Pz::PayManager::Instance();
        Pz::ToolManager::Instance();
        Pz::AndroidBridge::Instance();
        auto* viewObject = SceneObject::Create("ExitView");
        // Starts inactive, as the detector activates the view on the back key. Its closeBtn is
        // left unassigned, which the view allows.
        viewObject->SetActive(false);
        view = viewObject->AddComponent<ExitView>();
        view->exitBtn = SceneObject::Create("Exit")->AddComponent<platform::Button>();
        view->cancelBtn = SceneObject::Create("Cancel")->AddComponent<platform::Button>();
        SceneObject::Create("Detector")->AddComponent<ExitDetector>()->exitPopup = view;
        Step();
        // Drops whatever the setup sent to the device, so each test counts only its own calls.
        device.ClearCalls();
    }

    // GetKeyDown reports a press in its first frame only. The release gets a frame of its own, so
    // that the next Tap counts as a new press.
    void Tap(platform::KeyCode key) {
        platform::Input::PressKey(key);
        Step();
        platform::Input::ReleaseKey(key);
        Step();
    }
    std::vector<std::string> Interstitials() const { return device.NamesOf("openAd"); }

    platform::SimulatedDevice& device = platform::NativeBridge::Simulated();
    ExitView* view;
};

TEST_F(ExitDetectorTest, BackOpensTheExitViewOnceAndPausesTheGame) {
    Tap(platform::KeyCode::Escape);
    EXPECT_TRUE(ExitView::IsShowing());
    EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
    Tap(platform::KeyCode::Escape);
    EXPECT_EQ(Interstitials(), (std::vector<std::string>{"exit_game"})) << "the second show does nothing";
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    view->cancelBtn->onClick().Raise();
    EXPECT_FALSE(ExitView::IsShowing());
    EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
}

TEST_F(ExitDetectorTest, TheInterstitialsAnswerKeepsTheViewPausedAndAPauseBeforeItStays) {
    Tap(platform::KeyCode::Escape);
    ASSERT_EQ(Interstitials().size(), 1u);
    // Several frames, because the answer restores the time scale it found on opening. Show had
    // already set that to 0, so the view stays paused.
    Step(3);  // the interstitial has answered
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "the view is still open";
    view->OnCanelBtnClick();
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);

    // With the scale at 0 before the key, Show records the pause and Close leaves the scale alone.
    platform::Time::SetTimeScale(0.0f);
    Tap(platform::KeyCode::Escape);
    Step(3);
    view->OnCanelBtnClick();
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f) << "the game was paused before the view";
}

TEST_F(ExitDetectorTest, TheChannelsOwnExitDialogTakesThePlaceOfTheView) {
    device.script.supportsExit = true;
    // Set but not saved here, so only the detector's own save can bring it to the file.
    platform::Prefs::SetInt("unsaved", 1);
    Tap(platform::KeyCode::Escape);
    EXPECT_EQ(device.CallsOf("openExitGame").size(), 1u);
    EXPECT_FALSE(ExitView::IsShowing());
    // Reads the file itself, since a query through Prefs could be answered from memory without any
    // save.
    std::ifstream file(platform::Prefs::FilePath());
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("\"unsaved\""), std::string::npos) << "saved at the back key";
}

TEST_F(ExitDetectorTest, BackDoesNothingWhileARedPacketWindowShows) {
    auto* canvas = SceneObject::Create("RedPacket");
    auto* uis = canvas->AddComponent<HongbaoStarter::HongbaoUIs>();
    // The window is a child of the canvas and is listed in its uis, where the detector's check
    // looks for it.
    auto* window =
        SceneObject::Create("Win", &canvas->GetTransform())->AddComponent<HongbaoStarter::HongbaoWin>();
    uis->uis = {window};
    uis->Show<HongbaoStarter::HongbaoWin>({});
    Tap(platform::KeyCode::Escape);
    EXPECT_FALSE(ExitView::IsShowing());
    // Once the window is hidden, the same key opens the exit view again.
    window->Hide(false);
    Tap(platform::KeyCode::Escape);
    EXPECT_TRUE(ExitView::IsShowing());
}

TEST_F(ExitDetectorTest, ExitLeavesTheApplicationAndTellsTheNativeLayer) {
    Tap(platform::KeyCode::Escape);
    view->exitBtn->onClick().Raise();
    // The button closes the view before it quits, so the flag is already down. The native call
    // comes from the view's OnApplicationQuit, once.
    EXPECT_FALSE(ExitView::IsShowing());
    EXPECT_TRUE(world->IsQuitting());
    EXPECT_EQ(device.CallsOf("applicationExit").size(), 1u);
}

TEST_F(ExitDetectorTest, TheMKeyFlipsTheSimulatedReadinessOnlyWithTheDebugSettingOn) {
    // Readiness starts false: the first press makes it true, the second false again, and the third
    // is ignored with the setting off.
    Tap(platform::KeyCode::M);
    EXPECT_TRUE(PZAdsManager::statics().isInternetReady);
    Tap(platform::KeyCode::M);
    EXPECT_FALSE(PZAdsManager::statics().isInternetReady);
    platform::DebugPanel::SetEnabled(false);
    Tap(platform::KeyCode::M);
    EXPECT_FALSE(PZAdsManager::statics().isInternetReady);
}

class MultiTapTest : public ExitDetectorTest {
  protected:
    MultiTapTest() {
        button = SceneObject::Create("Logo")->AddComponent<MultiTap5Button>();
        // The click is bound by hand to the dialog, so a recorded device call stands for a
        // completed run of taps.
        button->onClick().Add<&MultiTap5Button::YingXiaoBtnClick>(*button);
    }
    // The step after each tap moves the clock, so `apart` is the gap before the next one.
    void Taps(int count, float apart) {
        for (int i = 0; i < count; ++i) {
            button->OnPointerClick({});
            Step(1, apart);
        }
    }
    size_t Dialogs() const { return device.CallsOf("screenDebugDialog").size(); }

    MultiTap5Button* button;
};

TEST_F(MultiTapTest, FiveQuickTapsOpenTheDebugDialogAndALateFifthStartsOver) {
    Taps(4, 0.1f);
    // The fourth tap's own step of 0.1 s and these five make the 0.6 s, which is over the 0.5 s
    // limit.
    Step(5, 0.1f);  // the fifth comes 0.6 s after the fourth
    Taps(1, 0.1f);
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(button->TapCount(), 1);
    // The late tap was the first of a new run, and these four complete it. Gaps of 0.1 s and then
    // 0.4 s stay within the limit, and the count returns to 0 as the click is raised.
    Taps(4, 0.4f);
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_EQ(device.CallsOf("screenDebugDialog")[0].endpoint, platform::SimulatedDevice::kActivity);
    EXPECT_EQ(button->TapCount(), 0);
}

TEST_F(MultiTapTest, TheDebugDialogStaysShutWithTheDebugSettingOff) {
    platform::DebugPanel::SetEnabled(false);
    // The fifth tap still raises the click; it is the dialog request behind it that returns early.
    Taps(5, 0.1f);
    auto* second = SceneObject::Create("Debug")->AddComponent<YingXiaoDebugButton>();
    second->OpenDebug();
    EXPECT_EQ(Dialogs(), 0u);
    // OpenDebug checks the setting before it logs, so the line is held back along with the dialog.
    EXPECT_FALSE(log.Contains("打开调试"));
    platform::DebugPanel::SetEnabled(true);
    second->OpenDebug();
    EXPECT_EQ(Dialogs(), 1u);
    EXPECT_TRUE(log.Contains("打开调试"));
}

}  // namespace
}  // namespace qv
