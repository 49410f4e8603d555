/*
 * Runs the panel sequences of a level's end as coroutines that own their arguments. The two offer
 * flows wait on scaled time through a shared helper, while the introduction waits on two flags,
 * one set by the okay button and one by the icon's tween. Panels and icons that are missing are
 * skipped.
 */
#include "game/meta/levelend/SkellanUIFlows.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "game/common/SignalLinks.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/ads/AdProviders.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Time.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// Checks the clock once a frame and ends on the first frame at or past the limit: 3 seconds at
// half speed take about 6 real ones, and 0 ends at once.
platform::Routine WaitScaled(float seconds) {
    const float start = platform::Time::Time();
    while (platform::Time::Time() - start < seconds) co_await platform::NextFrame();
}

// The state the first-time routine shares with its okay handler and its tween.
struct FirstTimeFlow : platform::LifetimeToken {
    explicit FirstTimeFlow(CaveShopFirstTimeFlowArgs args) : args(std::move(args)) {}

    void OnOkay() {
        okayClicked = true;
        SetActive(args.PopUpPanel, false);
        if (QRBUIManager* hub = QRBUIManager::instance()) hub->ScaleShowWinView();
    }

    CaveShopFirstTimeFlowArgs args;
    bool okayClicked = false;
    bool movementCompleted = false;
};
}  // namespace

platform::Routine SkellanUIFlows::OfferAbilityPanelFlow(OfferPanelFlowArgs args) {
    SetActive(args.Panel, true);
    co_await WaitScaled(args.WaitSeconds);
}

platform::Routine SkellanUIFlows::OfferCaveShopPanelFlow(OfferPanelFlowArgs args) {
    SignalLinks::Raise(args.FadeOutEvent);
    AdRequestProvider::TryHideBanner(varnel::AdRequestArgs{});
    co_await WaitScaled(args.WaitSeconds);
    SignalLinks::Raise(args.FadeInEvent);
    SetActive(args.Panel, true);
    args.LevelLight.Get(nullptr);
    if (varnel::IVariable<platform::Ref<platform::SceneObject>>* light = args.LevelLight.Variable())
        SetActive(light->Value(), false);
    SignalLinks::Raise(args.OpenMainCanvasEvent);
}

platform::Routine SkellanUIFlows::CaveShopFirstTimePanelFlow(CaveShopFirstTimeFlowArgs args) {
    // The arguments move into the flow, which lives in the coroutine's frame; from here on they
    // must be read through a, since args has been moved from.
    FirstTimeFlow flow(std::move(args));
    const CaveShopFirstTimeFlowArgs& a = flow.args;
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->ScaleHideWinView();
    flow.okayClicked = false;
    if (a.PopUpOkayButton) a.PopUpOkayButton->onClick().Add<&FirstTimeFlow::OnOkay>(flow);
    SetActive(a.PopUpPanel, true);
    co_await platform::Until([&flow] { return flow.okayClicked; });

    // Takes the flow's address back from the button, which may outlive this coroutine, and keeps
    // later clicks from reaching OnOkay.
    if (a.PopUpOkayButton) a.PopUpOkayButton->onClick().Remove<&FirstTimeFlow::OnOkay>(flow);
    flow.movementCompleted = false;
    if (a.PopUpIcon && a.RealIcon) {
        platform::Transform& icon = a.PopUpIcon->GetTransform();
        const platform::Transform& real = a.RealIcon->GetTransform();
        // Both positions are local, so the icon lands on the real one only if their parents share
        // the same space. Only the move reports completion; the scaling runs for the same time.
        platform::Tweens::LocalMove(icon, real.LocalPosition(), a.IconMoveTime).OnComplete(&flow, [&flow] {
            flow.movementCompleted = true;
        });
        platform::Tweens::Scale(icon, real.LocalScale(), a.IconMoveTime);
    } else {
        // Without both icons no tween would set the flag, and the wait below would never end.
        flow.movementCompleted = true;
    }
    co_await platform::Until([&flow] { return flow.movementCompleted; });

    SignalLinks::Raise(a.FakeIconLockedInPlaceEvent);
    co_await platform::Seconds(a.AdditionalWaitTimeAfterIconLockIn);
    SetActive(a.PopUpPanel, false);
    // The flag has to be set before the save, or the file would keep the old value.
    if (varnel::IVariable<bool>* shown = a.IsEverShownAnimation.Get()) shown->SetValue(true);
    if (a.ProgressionBBKey) varnel::GlobalBlackboardKeeper::Get(*a.ProgressionBBKey).SaveBlackboardToFile();
}

}  // namespace qv
