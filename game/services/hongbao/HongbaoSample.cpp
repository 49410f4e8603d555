/*
 * Drives the module by hand: Start() runs one check and subscribes to the withdrawal button, and
 * the click methods repeat the check, open the withdrawal window or show a tip.
 */
#include "game/services/hongbao/HongbaoSample.h"

#include "game/services/hongbao/ButtonTixian.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "game/services/hongbao/HongbaoFloatTips.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"

namespace qv::HongbaoStarter {

namespace {
// Uses a shorter prefix than Log(), which tells a check started by click from the one made at
// start.
void SampleLog(const std::string& text) { platform::Log::Message("@@@@@@@" + text); }
}  // namespace

void Test::Start() {
    Log("CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { Log("CheckShowHongbao Back"); });
    // The button is looked up once, so one created later is not heard.
    if (ButtonTixian* button = platform::FindObjectOfType<ButtonTixian>()) {
        button->onShowTixianWin().Add<&Test::OnShowTixianWin>(*this);
        button->onBackFromTixianWin().Add<&Test::OnBackFromTixianWin>(*this);
    }
}

void Test::OnClick_Check() {
    SampleLog("== CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao([] { SampleLog("== CheckShowHongbao Back"); });
}

void Test::OnClick_Tixian() {
    Log("ShowTixianWin");
    HongbaoCtrl::ShowTixianWin([] { Log("ShowTixianWin Back"); });
}

void Test::OnClick_Tip() {
    HongbaoFloatTips::Show(kTipMessages[tipIndex], 2.0f);
    // The index runs 0, 1, 2 and back to 0; the 3 must match the length of kTipMessages.
    tipIndex = (tipIndex + 1) % 3;
}

void Test::OnShowTixianWin() { platform::Log::Message("!!!!222!!!!"); }
void Test::OnBackFromTixianWin() { platform::Log::Message("!!!!!!!!!!!!!"); }

}  // namespace qv::HongbaoStarter
