/*
 * Drives one shared bool, the banner variable, from gameplay and banner signals. Preparation
 * connects the signals to the two handlers; each handler looks the variable up, writes it and then
 * raises the refresh signal, so listeners find the new value.
 */
#include "game/services/ControlBanner.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"

namespace qv {

void ControlBanner::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    levelCountData.GetGlobal(this);
    if (GameplayStarted) GameplayStarted->Register<&ControlBanner::TurnOnBanner>(*this);
    if (ShowBanner) ShowBanner->Register<&ControlBanner::TurnOnBanner>(*this);
    if (GameplayEnded) GameplayEnded->Register<&ControlBanner::TurnOffBanner>(*this);
    if (HideBanner) HideBanner->Register<&ControlBanner::TurnOffBanner>(*this);
}

bool ControlBanner::ResolveBanner() {
    // The lookup is repeated on each call until it succeeds, so a blackboard registered after
    // preparation is still found.
    if (!bannerVariable.Get() && AdBlackboard && BannerCVK &&
        varnel::GlobalBlackboardKeeper::Contains(*AdBlackboard))
        bannerVariable.Set(varnel::GlobalBlackboardKeeper::GetVariable<bool>(*AdBlackboard, *BannerCVK));
    return bannerVariable.Get();
}

void ControlBanner::TurnOnBanner() {
    const int count = levelCountData.Value();
    // A count of 3 turns the banner off, 4 turns it on.
    if (count < 4 || !ResolveBanner()) {
        TurnOffBanner();
        return;
    }
    bannerVariable.Get()->SetValue(true);
    if (RefreshBanner) RefreshBanner->Raise();
}

void ControlBanner::TurnOffBanner() {
    if (!ResolveBanner()) return;
    bannerVariable.Get()->SetValue(false);
    if (RefreshBanner) RefreshBanner->Raise();
}

}  // namespace qv
