#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/ui/store/IRewardedVideoFacade.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/IVariable.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RewardedVideoProxyAuthored {
    platform::Ref<EventSignalContainer> InitializedSignal;
    platform::Ref<BlackboardKey> AdvertisementBlackboardKey;
    platform::Ref<boolCVK> RewardedReadyCVK;
    platform::Ref<AdRequestSignalContainer> _rewardedRequest;
    platform::Ref<AdEventSignalContainer> _failedToDisplay;
    platform::Ref<AdEventSignalContainer> _hidden;
    platform::Ref<AdEventSignalContainer> _rewardReceived;
    // Development builds only: every video counts as watched at once, no ad is asked for.
    bool _instantRewardInDevelopment = false;
};

// The store's way to a rewarded video: asks the installed ad facade and reports its real result.
class RewardedVideoProxy
    : public platform::Cloneable<RewardedVideoProxy, NonPersistentSingleton<RewardedVideoProxy>>,
      public RewardedVideoProxyAuthored {
  public:
    RewardedVideoProxy() = default;
    RewardedVideoProxy(const RewardedVideoProxy& o) : Cloneable(o), RewardedVideoProxyAuthored(o) {}

    // The facade the proxy asks; the game's ad facade installs itself.
    static void SetFacade(platform::InterfaceRef<IRewardedVideoFacade> facade);
    static IRewardedVideoFacade* Facade();

    // Without a facade the video ends unwatched at once.
    void ShowRV(std::function<void(bool)> onRvEnded, const std::string& placement);
    // The facade's readiness (any placement); false without one.
    bool IsRvAvailable() const;
    bool RvBeingShown() const { return rvBeingShown; }
    IVariable<bool>* RewardedReady() const { return _rewardedReady.get(); }

  protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

  private:
    bool InstantReward() const;
    void OnInitializedSignal();

    bool rvBeingShown = false;
    [[maybe_unused]] bool _success = false;
    std::function<void(bool)> _pendingCallback;
    // Shared with the global blackboard, which may go first.
    std::shared_ptr<IVariable<bool>> _rewardedReady;
    platform::Ref<EventSignalContainer> _listened;
};

}  // namespace varnel
