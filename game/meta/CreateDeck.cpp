#include "game/meta/CreateDeck.h"

#include "game/meta/QRBUIManager.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/ads/AdProviders.h"
#include "game/shell/SignalLinks.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Time.h"
#include "platform/ui/UIComponents.h"

namespace qv {

namespace {
constexpr float kInterstitialDelay = 1.5f;

platform::Ref<CreateDeck>& Builder() {
    static platform::Ref<CreateDeck> builder;
    static platform::StaticReset::Registration reset([] { builder = nullptr; });
    return builder;
}
}  // namespace

CreateDeck* CreateDeck::instance() { return Builder().Get(); }

void CreateDeck::OnStart() { Builder() = this; }

void CreateDeck::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    if (!Builder()) Builder() = this;
    _abilities.Get(nullptr);
    CreateDeckList.assign(3, kEmptySlot);
}

void CreateDeck::EnableCreateDeckOverlay(float delay) {
    SignalLinks::Raise(_createDeckOpened);
    StartRoutine(Opening(delay));
}

platform::Routine CreateDeck::Opening(float delay) {
    if (PZAdsManager::IsOppoChannel() || PZAdsManager::IsOpposdChannel())
        BehaviourExt::InvokeAfterRealtime(*this, kInterstitialDelay,
                                          [] { PZAdsManager::showInterstitial("activity_win"); });
    OriginAdsRect::HideCurrentOrigin();
    co_await platform::Seconds(delay);
    if (anim) anim->SetTrigger("Intro");
    AdRequestProvider::TryHideBanner(varnel::AdRequestArgs{});
    platform::Time::SetTimeScale(0.0f);
    if (CreateDeckList.empty()) CreateDeckList.assign(3, kEmptySlot);
    if (auto* group = GetComponent<platform::CanvasGroup>()) {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

}  // namespace qv
