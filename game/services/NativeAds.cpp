/*
 * Opens and closes two kinds of native ad inside the game's own rectangles, and hides them while
 * pop-up windows lie over them. Each kind has a current item and a count of covering windows in
 * shared state. A window calls the static hide when it opens and the static show when it closes;
 * the ad is opened again only when the last window has gone. Closing an item also forgets it as
 * current, while hiding keeps it for that return.
 */
#include "game/services/NativeAds.h"

#include <algorithm>

#include "game/services/bridge/ADManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/math/Mathf.h"

namespace qv {

namespace {
struct Shared {
    bool originShowing = false;
    platform::Ref<OriginAdsRect> origin;
    int originWindows = 0;
    platform::Ref<PZPushItem> push;
    int pushWindows = 0;
};
Shared& TheShared() {
    static Shared shared;
    static platform::StaticReset::Registration reset([] { shared = Shared{}; });
    return shared;
}
Pz::ADManager* Ads() { return Pz::ADManager::Instance(); }
void CloseAd(const std::string& place) {
    if (Pz::ADManager* ads = Ads()) ads->CloseAd(place);
}
void OpenIn(platform::RectTransform* rect, const std::string& place) {
    Pz::ADManager* ads = Ads();
    // Does nothing without an ad manager or a rectangle, so callers need not check either.
    if (ads && rect) ads->OpenYsAd(*rect, place);
}
void OpenWhenReady(platform::RectTransform* rect, const std::string& place) {
    Pz::ADManager* ads = Ads();
    if (ads && rect) ads->OpenYsAdWhenReady(*rect, place);
}
// One window fewer over the ad; never below none, so an unmatched give-back cannot hold a later
// window's hide open.
int OneWindowFewer(int& windows) { return windows = std::max(0, windows - 1); }
}  // namespace

bool OriginAdsRect::isShowing() { return TheShared().originShowing; }
OriginAdsRect* OriginAdsRect::currentOriginItem() { return TheShared().origin.Get(); }
int OriginAdsRect::popWindowsNum() { return TheShared().originWindows; }

void OriginAdsRect::Init() {
    rectTrans = GetSceneObject()->GetComponent<platform::RectTransform>();
    if (!rectTrans || !realTrans) return;
    const platform::Rect own = rectTrans->GetRect();
    // Makes the ad area a square on the shorter side: 300 by 250.6 gives 251 by 251.
    const float side = platform::Mathf::Round(std::min(own.width, own.height));
    realTrans->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, side);
    realTrans->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, side);
}

void OriginAdsRect::ShowAds(const std::string& place) {
    // ShowAds can come before Start, so the size is set here if it has not been yet.
    if (!rectTrans) Init();
    if (!realTrans) return;
    TheShared().origin = this;
    OpenIn(realTrans.Get(), place);
    TheShared().originShowing = true;
}

void OriginAdsRect::CloseAds(const std::string& place) {
    // With no current item, HideCurrentOrigin and ShowCurrentOrigin return without touching the
    // window count.
    TheShared().origin = nullptr;
    CloseAd(place);
    TheShared().originShowing = false;
}

void OriginAdsRect::Hide(const std::string& place) {
    // The item stays current, and the cleared flag lets CheckShow open the ad again.
    TheShared().originShowing = false;
    CloseAd(place);
}

void OriginAdsRect::CheckShow(const std::string& place) {
    if (!TheShared().originShowing) OpenIn(realTrans.Get(), place);
}

void OriginAdsRect::HideCurrentOrigin() {
    Shared& shared = TheShared();
    if (!shared.origin) return;
    // Counted on each call, even when the ad is already hidden, so each window needs its own
    // ShowCurrentOrigin.
    ++shared.originWindows;
    shared.origin->Hide(kPlacement);
}

void OriginAdsRect::ShowCurrentOrigin() {
    Shared& shared = TheShared();
    if (!shared.origin) return;
    if (OneWindowFewer(shared.originWindows) < 1) shared.origin->CheckShow(kPlacement);
}

void OriginAdsRect::Start() {
    if (!rectTrans) Init();
}

PZPushItem* PZPushItem::currentPZPushItem() { return TheShared().push.Get(); }
int PZPushItem::popWindowsNum() { return TheShared().pushWindows; }

void PZPushItem::Show() {
    // A repeated Show while the item is showing neither logs nor opens the ad again.
    if (isShowing) return;
    isShowing = true;
    TheShared().push = this;
    platform::Log::Message("open mini_video");
    OpenWhenReady(content.Get(), kPlacement);
}

void PZPushItem::Close() {
    isShowing = false;
    // Dropping the reference keeps a window that closes later from reopening this item.
    TheShared().push = nullptr;
    CloseAd(kPlacement);
}

void PZPushItem::Hide() {
    // CheckShow returns early while this is true, so it must be cleared for the ad to come back.
    isShowing = false;
    CloseAd(kPlacement);
}

void PZPushItem::CheckShow() {
    if (isShowing) return;
    platform::Log::Message("open mini_video");
    OpenWhenReady(content.Get(), kPlacement);
}

void PZPushItem::HideCurrentPZPushItem() {
    Shared& shared = TheShared();
    if (!shared.push) return;
    ++shared.pushWindows;
    shared.push->Hide();
}

void PZPushItem::ShowCurrentPZPushItem() {
    Shared& shared = TheShared();
    if (!shared.push) return;
    // Reopens only at a count of 0, when the last covering window has closed.
    if (OneWindowFewer(shared.pushWindows) < 1) shared.push->CheckShow();
}

void PZPushItem::CloseCurrent() {
    if (PZPushItem* current = currentPZPushItem()) current->Close();
}

}  // namespace qv
