/*
 * Connects code that holds no ad assets to the ad signals. Requests go from static calls through
 * the provider instance to its assets; ad events and rewarded-ready changes come back through
 * static events. Those events outlive the provider instances, which subscribe to their sources at
 * start and unsubscribe at destruction.
 */
#include "game/services/ads/AdProviders.h"

#include <array>

#include "platform/core/StaticReset.h"

namespace qv {

// The member pointer picks the asset, so one body serves all four requests. Without an instance
// the request is dropped silently.
void AdRequestProvider::Raise(AdRequestAsset Self::*request, const varnel::AdRequestArgs& args) {
    AdRequestProvider* provider = instance();
    if (!provider) return;
    (provider->*request)->Raise(args);
}

void AdRequestProvider::TryShowRewarded(const std::string& placement, const std::function<void()>&) {
    varnel::AdRequestArgs args;
    args.Placement = placement;
    TryShowRewarded(args);
}

AdEventProvider::StaticEvent* AdEventProvider::Statics() {
    static std::array<StaticEvent, kRelayCount> events;
    // Registered once, on the first call. The reset empties the events in place, so references
    // handed out earlier stay valid.
    static platform::StaticReset::Registration reset([] {
        for (StaticEvent& event : events) event.Clear();
    });
    return events.data();
}

void AdEventProvider::Listen(bool add) {
    using Action = platform::Delegate<void(varnel::AdEventArgs)>;
    // Registering requires the asset to be set, while removal skips an unset one. Each delegate is
    // rebuilt from the same method and object, which is what lets Unregister find it.
    auto listen = [add](const AdEventAsset& asset, const Action& action) {
        if (add) {
            asset->Register(action);
        } else if (varnel::AdEventSignalContainer* held = asset.Get()) {
            held->Unregister(action);
        }
    };
    listen(_interstitialHidden, Action::Bind<&AdEventProvider::Forward<kInterstitialHidden>>(*this));
    listen(_interstitialDisplayed, Action::Bind<&AdEventProvider::Forward<kInterstitialDisplayed>>(*this));
    listen(_rewardedHidden, Action::Bind<&AdEventProvider::Forward<kRewardedHidden>>(*this));
    listen(_rewardedDisplayed, Action::Bind<&AdEventProvider::Forward<kRewardedDisplayed>>(*this));
}

AdStatusProvider::ReadyChangedEvent& AdStatusProvider::onIsRewardedReadyChanged() {
    static ReadyChangedEvent event;
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

void AdStatusProvider::OnInitializeInjected() {
    // A later injection signal runs this again: the relay moves to the variable found now.
    _isRewardedReady.RemoveOnValueChanged(Relay());
    _isInterstitialPlaying.Get(nullptr);
    _isInterstitialReady.Get(nullptr);
    _isRewardedReady.Get(nullptr);
    _isRewardedPlaying.Get(nullptr);
    _isRewardedReady.AddOnValueChanged(Relay());
}

void AdStatusProvider::OnInstanceDestroyedInjected() { _isRewardedReady.RemoveOnValueChanged(Relay()); }

void AdStatusProvider::OnRewardedReadyChanged(const bool& oldValue, const bool& newValue) {
    onIsRewardedReadyChanged().Raise(oldValue, newValue);
}

}  // namespace qv
