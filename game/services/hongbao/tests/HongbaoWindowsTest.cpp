/*
 * Drives the red-packet windows from the remote switch to the saved record, on the world built by
 * HongbaoWorld. Most tests script the device or the preferences first, call Check, then press
 * window buttons through their click handlers and read labels, log lines, device calls and the
 * stored JSON. The back handler's count in `backs` shows when control returns to the caller: at
 * once if no packet is offered, otherwise after the last window closes. Stored state has to be in
 * place before Check, since the check decides from it.
 */
#include <gtest/gtest.h>

#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoData.h"
#include "game/services/hongbao/HongbaoFloatTips.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "game/services/hongbao/tests/HongbaoScene.h"
#include "platform/io/Prefs.h"
#include "platform/io/Resources.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv::HongbaoStarter {
namespace {

class HongbaoWindowsTest : public testing::HongbaoWorld {
  protected:
    // The true argument is there to find hidden windows too, so a test can hold a window that is
    // not on screen.
    static HongbaoWin* Win() { return platform::FindObjectOfType<HongbaoWin>(true); }
    static TixianWin* Tixian() { return platform::FindObjectOfType<TixianWin>(true); }
    // A missing window counts as not showing, which the switched-off case relies on: no canvas
    // exists there, so the finders return null.
    static bool Showing(platform::Component* window) {
        return window && window->GetSceneObject()->ActiveInHierarchy();
    }
};

TEST_F(HongbaoWindowsTest, AnAbsentOrBlankSwitchLeavesTheModuleOffAndCallsBackAtOnce) {
    for (const char* hbsh : {static_cast<const char*>(nullptr), "", "  ", "2"}) {
        // Reset for each value so that the expected count of one belongs to this pass alone.
        backs = 0;
        Check(hbsh);
        EXPECT_FALSE(HongbaoCtrl::isEnable()) << (hbsh ? hbsh : "absent");
        EXPECT_EQ(backs, 1);
        EXPECT_FALSE(Showing(Win()));
    }
    // The log is not cleared between the passes, so these two lines are proven for the loop as a
    // whole and not for each value.
    EXPECT_TRUE(log.Contains("@@@@@@@@@hbsh = 0"));
    EXPECT_TRUE(log.Contains("@@@@@@@@@ShowHongbaoWin False"));
    EXPECT_EQ(platform::FindObjectOfType<HongbaoUIs>(true), nullptr) << "no canvas while off";
}

TEST_F(HongbaoWindowsTest, AFreshInstallClaimsTheNewUserPacketAndGoesOnToTheWithdrawalWindow) {
    device.script.installSerial = "u-42";
    Check("1");
    ASSERT_TRUE(HongbaoCtrl::isEnable());
    ASSERT_TRUE(Showing(Win()));
    EXPECT_FALSE(Showing(Tixian()));
    EXPECT_TRUE(HongbaoWin::isShowing());
    EXPECT_EQ(Win()->txtAmount->GetText(), "8.88元");
    // A label that belongs to a scene is part of the instantiated canvas; a reference still
    // pointing into the template would fail here.
    EXPECT_NE(Win()->txtAmount->GetSceneObject()->GetScene(), nullptr) << "the label of the copy";
    EXPECT_EQ(backs, 0);

    // Claiming saves the record, hides this window and hands the back handler on to the withdrawal
    // window, so `backs` stays 0 until that one closes.
    Win()->OnClick_ButtonClaim();
    EXPECT_FALSE(HongbaoWin::isShowing());
    EXPECT_EQ(platform::Prefs::GetString(HongbaoData::SAVE_KEY),
              "{\"hongbaoAmount\":8.88,\"gotNewUserHongbao\":true}");
    EXPECT_FALSE(Showing(Win()));
    ASSERT_TRUE(Showing(Tixian()));
    EXPECT_EQ(backs, 0) << "the handler goes on to the withdrawal window";
    TixianWin* tixian = Tixian();
    EXPECT_EQ(tixian->txtAmount->GetText(), "8.88元");
    EXPECT_EQ(tixian->txtUserId->GetText(), "用户ID：u-42");
    EXPECT_EQ(tixian->txtTixianJine->GetText(), "30元");
    EXPECT_EQ(tixian->txtDesc->GetText(), "余额满30元即可提现");
    EXPECT_TRUE(tixian->btnJine->IsOn());

    tixian->OnClick_ButtonClose();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(Showing(tixian));
    // The same pointer is checked after reopening, so closing must hide the window and not destroy
    // it.
    HongbaoCtrl::ShowTixianWin(Back());
    EXPECT_TRUE(Showing(tixian)) << "the entry opens it again at any time";
}

TEST_F(HongbaoWindowsTest, AClaimedPacketIsNotOfferedAgain) {
    platform::Prefs::SetString(HongbaoData::SAVE_KEY, "{\"hongbaoAmount\":8.88,\"gotNewUserHongbao\":true}");
    Check("1");
    EXPECT_TRUE(HongbaoCtrl::isEnable());
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(Showing(Win()));
    EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, 8.88f);
}

TEST_F(HongbaoWindowsTest, WithdrawingShowsTheShortfallTipForTwoSecondsAndKeepsTheBalance) {
    platform::Prefs::SetString(HongbaoData::SAVE_KEY, "{\"hongbaoAmount\":31.5,\"gotNewUserHongbao\":true}");
    // A foreign canvas at 1500 gives the tip something to stack above: its mask takes 1501 and its
    // own canvas 1502.
    platform::SceneObject::Create("Hud")->AddComponent<platform::Canvas>()->sortingOrder = 1500;
    Check("1");
    HongbaoCtrl::ShowTixianWin(Back());
    EXPECT_EQ(Tixian()->txtAmount->GetText(), "31.50元");
    Tixian()->OnClick_ButtonTixian();
    HongbaoFloatTips* tip = platform::FindObjectOfType<HongbaoFloatTips>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->txtMsg->GetText(), "余额不足30元");
    EXPECT_EQ(tip->mask->sortingOrder, 1501);
    EXPECT_EQ(tip->canvas->sortingOrder, 1502);
    // The reference turns false once the tip is destroyed, so the end can be checked without
    // touching the raw pointer.
    platform::Ref<HongbaoFloatTips> held(tip);
    // 1.98 s is 99 frames of 0.02 s, one frame short of the two seconds. The next 0.3 s lands
    // inside the fade, at 2.28 s, and the last 0.3 s goes past its end, at 2.58 s.
    Seconds(1.98f);
    EXPECT_EQ(tip->canvasGroup->alpha, 1.0f) << "two seconds at full opacity";
    Seconds(0.3f);
    ASSERT_TRUE(held);
    EXPECT_LT(tip->canvasGroup->alpha, 0.6f);
    EXPECT_GT(tip->txtMsg->GetSceneObject()->GetComponent<platform::RectTransform>()->anchoredPosition.y,
              40.0f);
    Seconds(0.3f);
    EXPECT_FALSE(held) << "gone after its fade";
    EXPECT_FLOAT_EQ(HongbaoData::inst().hongbaoAmount, 31.5f);
    EXPECT_EQ(platform::Prefs::GetString(HongbaoData::SAVE_KEY),
              "{\"hongbaoAmount\":31.5,\"gotNewUserHongbao\":true}");
}

TEST_F(HongbaoWindowsTest, TheRulesPageOpensOnTheSetServerWithTheAppIdEncoded) {
    // The id holds a space, an ampersand and an equals sign. Unencoded, "&x=1" would become a
    // second query parameter; encoded they are %20, %26 and %3D.
    device.script.appId = "app 7&x=1";
    Check("1");
    // An empty handler is allowed when the caller does not need to hear of the closing.
    HongbaoCtrl::ShowTixianWin({});
    Tixian()->OnClick_ButtonDesc();
    EXPECT_TRUE(device.CallsOf("openActivityWeb").empty());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"TixianWin: no web server is set for the withdrawal rules"}));

    HongbaoCtrl::Settings().webServer = "https://pages.test";
    Tixian()->OnClick_ButtonDesc();
    // The feedback button has its own device call, so the count of opened web pages must stay at
    // one.
    Tixian()->OnClick_ButtonSugg();
    const auto opened = device.CallsOf("openActivityWeb");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Arg<std::string>(0), "https://pages.test/tx/txsm.html?appid=app%207%26x%3D1");
    EXPECT_EQ(opened[0].Arg<std::string>(1), "提现说明");
    EXPECT_EQ(device.CallsOf("openFeedback").size(), 1u);
}

TEST_F(HongbaoWindowsTest, ADamagedRecordLoadsFreshWithOneWarning) {
    struct Case {
        const char* stored;
        bool damaged;
        float amount;
        bool claimed;
    };
    // A missing field takes its default without a warning, as with 2.5 alone. A field of the wrong
    // type discards the whole record: in the "lots" case the valid true beside it is lost too.
    const Case cases[] = {{"", false, 0.0f, false},
                          {"{\"hongbaoAmount\":2.5}", false, 2.5f, false},
                          {"{\"hongbaoAmount\":", true, 0.0f, false},
                          {"{\"hongbaoAmount\":\"lots\",\"gotNewUserHongbao\":true}", true, 0.0f, false},
                          {"{\"gotNewUserHongbao\":1}", true, 0.0f, false},
                          {"[8.88,true]", true, 0.0f, false}};
    for (const Case& c : cases) {
        log.Clear();
        platform::Prefs::SetString(HongbaoData::SAVE_KEY, c.stored);
        // Load is called directly because it reads the preferences anew for each case, independent
        // of the shared instance.
        const HongbaoData data = HongbaoData::Load();
        EXPECT_EQ(data.hongbaoAmount, c.amount) << c.stored;
        EXPECT_EQ(data.gotNewUserHongbao, c.claimed) << c.stored;
        EXPECT_EQ(log.Warnings().size(), c.damaged ? 1u : 0u) << c.stored;
    }
    // The log was cleared at the start of each pass, so this one line comes from the last case,
    // the array.
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"HongbaoData: the stored HongbaoStarter.HongbaoData cannot be "
                                        "read; starting from a fresh record"}));
}

TEST_F(HongbaoWindowsTest, TheCanvasCopyCarriesTheAuthoredLabelsAndStartsItsWindowsHidden) {
    // With the switch at 0 the check calls the handler once and makes no canvas; asking for inst()
    // is what brings the canvas into being here.
    Check("0");
    HongbaoUIs* uis = HongbaoUIs::inst();
    ASSERT_NE(uis, nullptr);
    ASSERT_EQ(uis->uis.size(), 2u);
    // The list must refer to the copy's own windows. A reference left on the template would show
    // and hide an object that is in no scene.
    EXPECT_NE(uis->uis[0].Get(), canvasTemplate->Root()->GetComponentInChildren<HongbaoWin>(true));
    EXPECT_EQ(uis->uis[0]->GetSceneObject()->GetTransform().Parent(), &uis->GetSceneObject()->GetTransform());
    EXPECT_FALSE(uis->isShowingAny());
    EXPECT_FALSE(uis->isShowing<TixianWin>());
    Step();
    EXPECT_EQ(uis->GetCanvas()->sortingOrder, HongbaoUIs::sortingOrder);
    uis->Show<TixianWin>(Back());
    EXPECT_TRUE(uis->isShowing<TixianWin>());
    // Hiding a window this way also calls its handler, which raises the count from 1 to 2.
    uis->HideAll();
    EXPECT_EQ(backs, 2) << "the check's handler, then the hidden window's";
    uis->SetVisible(false);
    EXPECT_FALSE(uis->GetCanvas()->enabled);
}

TEST_F(HongbaoWindowsTest, AMissingCanvasTemplateIsLoggedAndTheHandlerStillHears) {
    // Undoes the fixture's registration before the check, so the canvas cannot be made. The caller
    // must still get its callback, or it would wait for ever.
    platform::Resources::Unregister(HongbaoUIs::kTemplate);
    Check("1");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"HongbaoUIs: the template HongbaoStarterCanvas with the "
                                        "red-packet canvas is missing"}));
}

}  // namespace
}  // namespace qv::HongbaoStarter
