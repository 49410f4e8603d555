/*
 * Connects buttons, icons and panels to the ads manager. A rewarded button is shrunk to nothing
 * when enabled, and a polling routine on the same object restores its scale once a video is ready.
 * The panels and screens show and hide the native ad at one common placement, so hiding it for one
 * also concerns any other that is using it.
 */
#include "game/services/AdButtons.h"

#include "game/common/BehaviourExt.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {
void ShowNativeAd() {
    if (PZAdsManager* ads = PZAdsManager::instance()) ads->showOriginAds(OriginAdsRect::kPlacement);
}
}  // namespace

void AdBtnRefresh::StartCheckADReady(const std::string& newPlace, std::function<void()> callback) {
    // An empty place also leaves a check already under way as it is.
    if (newPlace.empty()) return;
    place = newPlace;
    readyCallback = std::move(callback);
    // Stopping the old routine keeps a single poll running.
    if (check) StopRoutine(check);
    check = StartRoutine(CheckADReady());
}

// Asks at once, then every 3 seconds of real time, so a paused game does not hold it up. A video
// ready after 4 seconds is noticed at 6.
platform::Routine AdBtnRefresh::CheckADReady() {
    while (!PZAdsManager::isRewardedAvailableImmediately_event(place)) co_await platform::RealSeconds(3.0f);
    check = {};
    if (readyCallback) readyCallback();
}

void AdViewRefresh::OnEnable() {
    // Repeated on each enable. With an empty place no check starts and the button stays at zero
    // scale.
    if (btn) btn->SetLocalScale(platform::Vector3::zero);
    auto* refresh = GetSceneObject()->GetComponent<AdBtnRefresh>();
    if (!refresh) refresh = GetSceneObject()->AddComponent<AdBtnRefresh>();
    // The poll can outlast this component, so the callback holds a Ref and tests it first.
    platform::Ref<AdViewRefresh> self = this;
    refresh->StartCheckADReady(place, [self] {
        if (self && self->btn) self->btn->SetLocalScale(self->originScale);
    });
}

// Subscribed until destruction rather than until disabled, because Refresh can deactivate its own
// object and must still hear the switch that brings it back.
void RefreshADIcon::Awake() { PZAdsManager::statics().OnGetADIconSwitch.Add<&RefreshADIcon::Refresh>(*this); }
void RefreshADIcon::Start() { Refresh(); }
void RefreshADIcon::OnDestroy() {
    PZAdsManager::statics().OnGetADIconSwitch.Remove<&RefreshADIcon::Refresh>(*this);
}
void RefreshADIcon::Refresh() { GetSceneObject()->SetActive(PZAdsManager::statics().showADIcon); }

void MoreGameBtn::Start() {
    if (!PZAdsManager::IsOppoChannel()) {
        platform::Destroy(GetSceneObject());
        return;
    }
    if (auto* button = GetSceneObject()->GetComponent<platform::Button>())
        button->onClick().Add<&MoreGameBtn::OpebMoreGame>(*this);
}

void MoreGameBtn::OpebMoreGame() {
    if (Pz::PayManager* pay = Pz::PayManager::Instance()) pay->OpenMoreGame();
}

void PanelBase::SetShown(bool shown) {
    // The state is recorded even without a canvas group. The object itself stays active, so a
    // hidden panel must also stop taking clicks.
    isShowing = shown;
    if (canvasGroup) {
        canvasGroup->alpha = shown ? 1.0f : 0.0f;
        canvasGroup->interactable = shown;
        canvasGroup->blocksRaycasts = shown;
    }
}

void PanelBase::Show() {
    SetShown(true);
    if (showOriginAds) ShowNativeAd();
}

void PanelBase::Hide() {
    SetShown(false);
    if (showOriginAds) PZAdsManager::hideOriginAds(OriginAdsRect::kPlacement);
}

void QRBOnFailAd::OnEnable() {
    // The delay runs in real time, so it passes even while game time is stopped.
    BehaviourExt::InvokeAfterRealtime(*this, 0.5f,
                                      [] { PZAdsManager::showInterstitial(PZAdsManager::level_fail); });
    ShowNativeAd();
}

void QRBOnFailAd::OnDisable() { PZAdsManager::hideOriginAds(OriginAdsRect::kPlacement); }

void QRBRocketShowFirstTimePanel::OnEnable() {
    PZPushItem::HideCurrentPZPushItem();
    ShowNativeAd();
}

void QRBRocketShowFirstTimePanel::OnDisable() {
    PZPushItem::ShowCurrentPZPushItem();
    PZAdsManager::hideOriginAds(OriginAdsRect::kPlacement);
}

}  // namespace qv
