/*
 * Runs the panel of a won level: it pauses the game, swings an arrow and turns the arrow's angle
 * into a coin multiplier. Show starts a visit and Hide ends it, while ScaleHide and ScaleShow take
 * the view off screen and bring it back within the same visit. The rewarded button freezes the
 * arrow and pays out after the video; the cancel button just closes. A static flag marks the
 * visit, so other code can wait for its end without holding the view.
 */
#include "game/meta/WinView.h"

#include <string>

#include "game/meta/CoinHolderUI.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Time.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
// The swing runs from 40 to -40, the outer edges of the multiplier zones; changing it means
// revisiting MultiplierFor.
constexpr float kArrowAngle = 40.0f;
// Time for one sweep; there and back takes 8 seconds.
constexpr float kSwingSeconds = 4.0f;
constexpr const char* kNativeAd = "load_msg";

bool& Showing() {
    static bool showing = false;
    static platform::StaticReset::Registration reset([] { showing = false; });
    return showing;
}
// Both events share one reset registration, made on the first call for either, and its callback
// empties both.
platform::Event<>& FreshViewEvent(platform::Event<>& event) {
    static platform::StaticReset::Registration reset([] {
        WinView::OnShow() = {};
        WinView::OnHide() = {};
    });
    return event;
}
void Raise(platform::Event<>& event) {
    if (event.Count() > 0) event.Raise();
}
// Decides when the interstitial is asked for: on these channels as the view appears, on others
// after cancel.
bool OnOppoChannel() { return PZAdsManager::IsOppoChannel() || PZAdsManager::IsOpposdChannel(); }
}  // namespace

platform::Event<>& WinView::OnShow() {
    static platform::Event<> event;
    return FreshViewEvent(event);
}

platform::Event<>& WinView::OnHide() {
    static platform::Event<> event;
    return FreshViewEvent(event);
}

bool WinView::IsShowing() { return Showing(); }

// The zones include their upper bound: 2 for (25, 40], 3 for (13, 25], 4 for (4, 13], the same
// below 0 read as 360 less the angle, and 5 elsewhere.
int WinView::MultiplierFor(float reportedAngle) {
    // 30 gives 2, 20 gives 3, 10 gives 4 and 0 gives 5. On the other side -30 arrives as 330 and
    // gives 2, and -10 arrives as 350 and gives 4. Since upper bounds belong to their zone, 25
    // gives 3 but 335, which is -25, gives 2.
    const float a = reportedAngle;
    if ((a > 25.0f && a <= 40.0f) || (a > 320.0f && a <= 335.0f)) return 2;
    if ((a > 13.0f && a <= 25.0f) || (a > 335.0f && a <= 347.0f)) return 3;
    if ((a > 4.0f && a <= 13.0f) || (a > 347.0f && a <= 356.0f)) return 4;
    return 5;
}

// A missing arrow counts as angle 0 and so gives 5.
int WinView::GetMulti() const { return MultiplierFor(arrow ? arrow->LocalEulerAngles().z : 0.0f); }

void WinView::Start() {
    if (rvBtn) rvBtn->onClick().Add<&WinView::OnRVButtonClick>(*this);
    if (cancelBtn) cancelBtn->onClick().Add<&WinView::OnCancelButtonClick>(*this);
}

void WinView::Show() {
    Showing() = true;
    GetSceneObject()->SetActive(true);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
// g++ 12 at -O3 reports an overlap inside std::string's operator+ that cannot happen (its -Wrestrict
// false alarm on a literal joined to a temporary).
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (coinText) coinText->SetText("+" + std::to_string(CoinHolderUI::coinNewGotNum()));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    Swing();
    if (PZAdsManager* ads = PZAdsManager::instance())
        if (ads->originAds) ads->originAds->ShowAds(kNativeAd);
    // While scaled away, the view has its texts and swing renewed but neither pauses the game nor
    // raises OnShow; ScaleShow does both later.
    if (isHideing) return;
    platform::Time::SetTimeScale(0.0f);
    AskLevelWinInterstitial();
    Raise(OnShow());
}

// The arrow swings in real time, as the game is paused behind the view.
void WinView::Swing() {
    // An earlier swing has to end first, or two tweens would turn the same arrow.
    arrowTweener.Kill();
    if (!arrow) return;
    arrow->SetLocalEulerAngles({0.0f, 0.0f, kArrowAngle});
    arrowTweener = platform::Tweens::LocalRotate(*arrow, {0.0f, 0.0f, -kArrowAngle}, kSwingSeconds)
                       .SetLoops(-1, platform::LoopType::Yoyo)
                       .SetUpdate(true)
                       .OnUpdate(this, [this] { ShowBonus(); });
}

void WinView::ShowBonus() {
    if (coinText_btn) coinText_btn->SetText(std::to_string(GetMulti() * CoinHolderUI::coinNewGotNum()));
}

void WinView::AskLevelWinInterstitial() {
    if (!OnOppoChannel()) return;
    // Sets the pause again once the ad reports back, whatever its result, because the view is
    // still meant to hold the game.
    PZAdsManager::showInterstitial(PZAdsManager::level_win, [](bool) { platform::Time::SetTimeScale(0.0f); });
}

void WinView::ScaleShow() {
    platform::Time::SetTimeScale(0.0f);
    GetTransform()->SetLocalScale(platform::Vector3::one);
    isHideing = false;
    AskLevelWinInterstitial();
    Raise(OnShow());
}

// The object stays active at zero scale and IsShowing stays true, so code waiting for the visit to
// end keeps waiting.
void WinView::ScaleHide() {
    platform::Time::SetTimeScale(1.0f);
    GetTransform()->SetLocalScale(platform::Vector3::zero);
    isHideing = true;
}

void WinView::Hide() {
    // Cleared before OnHide is raised, so listeners already read IsShowing as false.
    Showing() = false;
    platform::Time::SetTimeScale(1.0f);
    GetSceneObject()->SetActive(false);
    OriginAdsRect::CloseAds(kNativeAd);
    Raise(OnHide());
}

void WinView::OnRVButtonClick() {
    // The arrow stops before its angle is read, and both numbers are captured by value, so the
    // payout matches what was on screen at the click. With 3 and 50 the hub receives 150 coins.
    arrowTweener.Kill();
    const int multi = GetMulti();
    const int coins = CoinHolderUI::coinNewGotNum();
    platform::Log::Message("qrb x" + std::to_string(multi) + ",new :" + std::to_string(coins));
    platform::Ref<WinView> self(this);
    PZAdsManager::showRewarded(PZAdsManager::double_mfzs, [self, multi, coins](bool success, bool) {
        // Without a completed video no coins are paid and the view stays open. The reference is
        // tested too, as the view may be gone by the time the result arrives.
        if (!success || !self) return;
        if (QRBUIManager* hub = QRBUIManager::instance()) hub->AddCoins(multi * coins);
        self->Hide();
    });
}

void WinView::OnCancelButtonClick() {
    Hide();
    if (!OnOppoChannel()) PZAdsManager::showInterstitial(PZAdsManager::level_win);
}

}  // namespace qv
