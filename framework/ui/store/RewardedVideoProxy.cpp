/*
 * Answers the store's requests for rewarded videos, either at once or through the installed ad
 * facade. The facade is shared by the whole process, while the signal subscription and the
 * readiness variable belong to each proxy.
 */
#include "framework/ui/store/RewardedVideoProxy.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"

namespace varnel {

namespace {

platform::InterfaceRef<IRewardedVideoFacade>& InstalledFacade() {
    // A function-local static is built on first use, so the reset registration below and early
    // SetFacade calls do not depend on initialization order.
    static platform::InterfaceRef<IRewardedVideoFacade> facade;
    return facade;
}
const platform::StaticReset::Registration kFacadeReset([] { InstalledFacade() = nullptr; });

}  // namespace

void RewardedVideoProxy::SetFacade(platform::InterfaceRef<IRewardedVideoFacade> facade) {
    InstalledFacade() = facade;
}

IRewardedVideoFacade* RewardedVideoProxy::Facade() { return InstalledFacade().Get(); }

bool RewardedVideoProxy::InstantReward() const {
    return _instantRewardInDevelopment &&
           (platform::BuildInfo::IsDevelopmentBuild() || platform::BuildInfo::IsEditor());
}

void RewardedVideoProxy::ShowRV(std::function<void(bool)> onRvEnded, const std::string& placement) {
    if (InstantReward()) {
        // The callback runs before ShowRV returns, so callers must have their state ready before
        // the call.
        if (onRvEnded) onRvEnded(true);
        return;
    }
    IRewardedVideoFacade* facade = Facade();
    if (!facade) {
        if (onRvEnded) onRvEnded(false);
        return;
    }
    // Hands the callback over to the facade, which then decides when it runs. It may be empty, as
    // it is not tested on this path.
    facade->ShowRewardedVideo(placement, std::move(onRvEnded));
}

bool RewardedVideoProxy::IsRvAvailable() const {
    if (InstantReward()) return true;
    IRewardedVideoFacade* facade = Facade();
    return facade && facade->IsRewardedVideoReady({});
}

void RewardedVideoProxy::OnInitialize() {
    // Kept so that OnValidDestroy unregisters from this very signal, even if InitializedSignal is
    // reassigned later.
    _listened = InitializedSignal;
    if (EventSignalContainer* signal = _listened.Get())
        signal->Register<&RewardedVideoProxy::OnInitializedSignal>(*this);
}

void RewardedVideoProxy::OnValidDestroy() {
    if (EventSignalContainer* signal = _listened.Get())
        signal->Unregister<&RewardedVideoProxy::OnInitializedSignal>(*this);
}

void RewardedVideoProxy::OnInitializedSignal() {
    // The lookup waits for the signal, and a missing key or variable leaves _rewardedReady as it
    // was. The shared_ptr pairs the variable's typed pointer with ownership obtained from
    // weak_from_this, so the variable can outlast the blackboard.
    if (AdvertisementBlackboardKey && RewardedReadyCVK &&
        GlobalBlackboardKeeper::Contains(*AdvertisementBlackboardKey))
        if (IVariable<bool>* ready =
                GlobalBlackboardKeeper::GetVariable(*AdvertisementBlackboardKey, *RewardedReadyCVK))
            _rewardedReady = std::shared_ptr<IVariable<bool>>(ready->weak_from_this().lock(), ready);
}

}  // namespace varnel
