/*
 * Runs the two red-packet windows and the events that announce them. Show() stores a back handler
 * and activates the window, and Hide() deactivates it and calls that handler if asked to. Claiming
 * in the new-user window credits and saves the balance, then passes the handler on to the
 * withdrawal window, so the caller hears back only when that second window closes. The events and
 * the showing flag are shared by all instances.
 */
#include "game/services/hongbao/HongbaoUI.h"

#include "game/services/bridge/CoreManager.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoData.h"
#include "game/services/hongbao/HongbaoFloatTips.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/net/UrlText.h"
#include "platform/objects/SceneObject.h"

namespace qv::HongbaoStarter {

namespace {
struct Shared {
    platform::Event<> uiShow, uiHide, winShow, winHide;
    bool winShowing = false;
};
// The reset replaces the whole struct, which drops the listeners of all four events and clears the
// flag together.
Shared& TheShared() {
    static Shared shared;
    static platform::StaticReset::Registration reset([] { shared = Shared{}; });
    return shared;
}
// "{0:0.00}元" and "{0:0.##}元".
std::string TwoDecimals(float amount) { return platform::CultureText::Decimals(amount, 2, 2) + "元"; }
// 30 becomes "30元" here, while TwoDecimals() gives "30.00元".
std::string UpToTwoDecimals(float amount) { return platform::CultureText::Decimals(amount, 0, 2) + "元"; }
void Write(const platform::Ref<platform::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
Pz::CoreManager* Core() { return Pz::CoreManager::Instance(); }
}  // namespace

platform::Event<>& HongbaoUI::onShow() { return TheShared().uiShow; }
platform::Event<>& HongbaoUI::onHide() { return TheShared().uiHide; }

void HongbaoUI::Show(std::function<void()> handler) {
    handlerBack = std::move(handler);
    GetSceneObject()->SetActive(true);
    onShow().Raise();
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
    GetSceneObject()->SetActive(false);
    // The handler is moved out before it is called: it may show this window again, and the handler
    // stored by that new showing must survive. A second Hide() then finds nothing to call.
    std::function<void()> handler = std::move(handlerBack);
    handlerBack = nullptr;
    if (invokeHandlerBack && handler) handler();
    // Listeners hear of the hide after the back handler has run, so a window opened by that
    // handler has already announced its show.
    onHide().Raise();
}

// These statics hide the base's functions of the same name. One showing therefore raises the
// shared event from HongbaoUI::Show() first and this window's own event afterwards.
platform::Event<>& HongbaoWin::onShow() { return TheShared().winShow; }
platform::Event<>& HongbaoWin::onHide() { return TheShared().winHide; }
bool HongbaoWin::isShowing() { return TheShared().winShowing; }

void HongbaoWin::Show(std::function<void()> handler) {
    // Set before the base raises the shared event, so its listeners already read isShowing() as
    // true.
    TheShared().winShowing = true;
    HongbaoUI::Show(std::move(handler));
    Write(txtAmount, TwoDecimals(HongbaoData::NEW_USER_HONGBAO));
    onShow().Raise();
}

void HongbaoWin::OnClick_ButtonClaim() {
    TheShared().winShowing = false;
    HongbaoData& data = HongbaoData::inst();
    data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    // The claim is stored before any window changes, so the withdrawal window reads the new
    // balance: 0 becomes 8.88.
    data.Save();
    // The handler of this showing goes on to the withdrawal window: closing that one calls it.
    std::function<void()> handler = std::move(handlerBack);
    handlerBack = nullptr;
    // Passing false is not enough by itself, since Hide() also clears the stored handler; it had
    // to be moved out beforehand.
    Hide(false);
    if (HongbaoUIs* uis = HongbaoUIs::inst()) uis->Show<TixianWin>(std::move(handler));
    // The own hide event comes last, after the withdrawal window has been shown, whereas the
    // shared one was raised inside Hide().
    onHide().Raise();
}

void HongbaoWin::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(txtAmount); }

void TixianWin::Show(std::function<void()> handler) {
    HongbaoUI::Show(std::move(handler));
    Write(txtAmount, TwoDecimals(HongbaoData::inst().hongbaoAmount));
    Pz::CoreManager* core = Core();
    // Without a bridge the label shows the prefix alone.
    Write(txtUserId, "用户ID：" + (core ? core->GetLsn() : std::string()));
    if (btnJine) btnJine->SetIsOn(true);
    Write(txtTixianJine, UpToTwoDecimals(HongbaoData::TIXIAN_CASH));
    Write(txtDesc, "余额满" + UpToTwoDecimals(HongbaoData::TIXIAN_CASH) + "即可提现");
}

void TixianWin::OnClick_ButtonClose() { Hide(true); }

void TixianWin::OnClick_ButtonSugg() {
    if (Pz::CoreManager* core = Core()) core->OpenFeedback();
}

void TixianWin::OnClick_ButtonDesc() {
    Pz::CoreManager* core = Core();
    if (!core) return;
    const std::string url = RulesUrl(core->GetAppid());
    if (url.empty()) {
        platform::Log::Error("TixianWin: no web server is set for the withdrawal rules");
        return;
    }
    core->OpenActivityWeb(url, kRulesTitle);
}

void TixianWin::OnClick_ButtonTixian() {
    HongbaoFloatTips::Show("余额不足" + UpToTwoDecimals(HongbaoData::TIXIAN_CASH), 2.0f);
}

std::string TixianWin::RulesUrl(const std::string& appId) {
    const std::string& server = HongbaoCtrl::Settings().webServer;
    if (server.empty()) return {};
    // The server has no trailing slash because the path starts with one; app id 12 gives the
    // server followed by "/tx/txsm.html?appid=12". The id is escaped so that it cannot break the
    // query.
    return server + HongbaoSettings::kRulesPath + "?" + HongbaoSettings::kAppIdKey + "=" +
           platform::UrlText::EscapeQueryValue(appId);
}

void TixianWin::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(txtAmount);
    map.RemapInPlace(txtUserId);
    map.RemapInPlace(txtTixianJine);
    map.RemapInPlace(txtDesc);
    map.RemapInPlace(btnJine);
}

}  // namespace qv::HongbaoStarter
