/*
 * Polls the back key each frame and answers it with the channel's own exit dialog where one is
 * supported, otherwise with the game's exit view. Opening the view freezes time, asks for an
 * interstitial and swaps the push item for the native ad; closing undoes the freeze and the swap.
 * Whether a view is open is one flag shared by all views, so each Show needs its Close before
 * another Show takes effect.
 */
#include "game/services/channel/ExitDetector.h"

#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "game/services/hongbao/HongbaoUI.h"
#include "game/services/hongbao/HongbaoUIs.h"
#include "platform/core/StaticReset.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"

namespace qv {

namespace {
// Static, so it outlives any single view. The registered reset clears it, since a stale true would
// make the next Show return at once.
bool& Showing() {
    static bool showing = false;
    static platform::StaticReset::Registration reset([] { showing = false; });
    return showing;
}
// Only a canvas that exists can show a window.
bool RedPacketShowing() {
    using namespace HongbaoStarter;
    HongbaoUIs* uis = HongbaoUIs::Current();
    return uis && (uis->isShowing<HongbaoWin>() || uis->isShowing<TixianWin>());
}
}  // namespace

bool ExitView::IsShowing() { return Showing(); }

void ExitView::Start() {
    if (exitBtn) exitBtn->onClick().Add<&ExitView::OnExitBtnClick>(*this);
    if (cancelBtn) cancelBtn->onClick().Add<&ExitView::OnCanelBtnClick>(*this);
    if (closeBtn) closeBtn->onClick().Add<&ExitView::OnCanelBtnClick>(*this);
}

void ExitView::OnApplicationQuit() {
    if (Pz::ToolManager* tools = Pz::ToolManager::Instance()) tools->ApplicationExit();
}

void ExitView::Show() {
    if (Showing()) return;
    Showing() = true;
    GetSceneObject()->SetActive(true);
    // Paused before the interstitial opens: its answer then gives back the paused view, and the
    // view records whether the game itself was paused before it opened.
    isStopGame = platform::Time::TimeScale() == 0.0f;
    platform::Time::SetTimeScale(0.0f);
    PZAdsManager::showInterstitial(PZAdsManager::exit_game);
    PZPushItem::HideCurrentPZPushItem();
    if (PZAdsManager* ads = PZAdsManager::instance()) ads->showOriginAds(OriginAdsRect::kPlacement);
}

void ExitView::Close() {
    Showing() = false;
    GetSceneObject()->SetActive(false);
    PZPushItem::ShowCurrentPZPushItem();
    PZAdsManager::hideOriginAds(OriginAdsRect::kPlacement);
    // A time scale of 0 at Show set isStopGame, and then the game stays paused here; otherwise it
    // resumes at 1.
    if (!isStopGame) platform::Time::SetTimeScale(1.0f);
}

void ExitView::OnExitBtnClick() {
    // Closed first, so that the shared flag and the time scale are restored before the application
    // is asked to quit.
    Close();
    if (platform::World* world = platform::World::Current()) world->Quit();
}

void ExitView::OnCanelBtnClick() { Close(); }

void ExitView::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(exitBtn);
    map.RemapInPlace(cancelBtn);
    map.RemapInPlace(closeBtn);
}

void ExitDetector::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape) && !RedPacketShowing()) {
        // Saved before either dialog, as both can lead out of the application.
        platform::Prefs::Save();
        Pz::PayManager* pay = Pz::PayManager::Instance();
        if (pay && pay->IsSupportExit()) {
            pay->OpenExitGame();
        } else if (ExitView* view = exitPopup.Get()) {
            // A second press while the view is open ends at the flag check in Show, so the
            // interstitial is requested once per opening.
            view->GetSceneObject()->SetActive(true);
            view->Show();
        }
    }
    // The simulated rewarded readiness is a developer's switch.
    if (platform::Input::GetKeyDown(platform::KeyCode::M) && platform::DebugPanel::IsEnabled())
        PZAdsManager::statics().isInternetReady = !PZAdsManager::statics().isInternetReady;
}

void ExitDetector::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(exitPopup); }

}  // namespace qv
