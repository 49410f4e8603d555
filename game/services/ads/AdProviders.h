#pragma once

#include <functional>
#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

// The framework's side of the ad path: static entry points that raise the standard ad request
// assets, a relay of the standard ad event assets to code events, and the ad status queries.
namespace qv {

using AdRequestAsset = platform::Ref<varnel::AdRequestSignalContainer>;
using AdEventAsset = platform::Ref<varnel::AdEventSignalContainer>;

struct AdRequestProviderAuthored {
    AdRequestAsset _tryShowBanner;
    AdRequestAsset _tryHideBanner;
    AdRequestAsset _tryShowInter;
    AdRequestAsset _tryShowRewarded;
};

// Raises the four standard request assets for code that holds no asset; the instance is made on
// first use. An unset asset is a configuration error: the raise throws.
class AdRequestProvider
    : public platform::Cloneable<AdRequestProvider, varnel::PersistentSingleton<AdRequestProvider>>,
      public AdRequestProviderAuthored {
  public:
    AdRequestProvider() = default;
    AdRequestProvider(const AdRequestProvider& o) : Cloneable(o), AdRequestProviderAuthored(o) {}

    static AdRequestProvider* Instance() { return instance(); }

    static void TryShowBanner(const varnel::AdRequestArgs& args) { Raise(&Self::_tryShowBanner, args); }
    static void TryHideBanner(const varnel::AdRequestArgs& args) { Raise(&Self::_tryHideBanner, args); }
    static void TryShowInter(const varnel::AdRequestArgs& args) { Raise(&Self::_tryShowInter, args); }
    static void TryShowRewarded(const varnel::AdRequestArgs& args) { Raise(&Self::_tryShowRewarded, args); }
    // A request with the placement only. Nothing answers a framework rewarded request with a reward,
    // so the completion is neither kept nor called.
    static void TryShowRewarded(const std::string& placement, const std::function<void()>& onAfterRewarded);

  private:
    using Self = AdRequestProviderAuthored;
    static void Raise(AdRequestAsset Self::*request, const varnel::AdRequestArgs& args);
};

struct AdEventProviderAuthored {
    AdEventAsset _interstitialHidden;
    AdEventAsset _interstitialDisplayed;
    AdEventAsset _rewardedHidden;
    AdEventAsset _rewardedDisplayed;
};

// Relays four standard ad event assets to static events from its initialisation to its
// destruction, for code that cannot hold an asset.
class AdEventProvider
    : public platform::Cloneable<AdEventProvider, varnel::PersistentSingleton<AdEventProvider>>,
      public AdEventProviderAuthored {
  public:
    using StaticEvent = platform::Event<const varnel::AdEventArgs&>;

    AdEventProvider() = default;
    AdEventProvider(const AdEventProvider& o) : Cloneable(o), AdEventProviderAuthored(o) {}

    static AdEventProvider* Instance() { return instance(); }

    static StaticEvent& onInterstitialHidden() { return Statics()[kInterstitialHidden]; }
    static StaticEvent& onInterstitialDisplayed() { return Statics()[kInterstitialDisplayed]; }
    static StaticEvent& onRewardedHidden() { return Statics()[kRewardedHidden]; }
    static StaticEvent& onRewardedDisplayed() { return Statics()[kRewardedDisplayed]; }

  protected:
    void OnInitialize() override { Listen(true); }
    void OnInstanceDestroyed() override { Listen(false); }

  private:
    enum Relay {
        kInterstitialHidden,
        kInterstitialDisplayed,
        kRewardedHidden,
        kRewardedDisplayed,
        kRelayCount
    };
    static StaticEvent* Statics();
    template <int I>
    void Forward(varnel::AdEventArgs args) {
        if (Statics()[I].HasSubscribers()) Statics()[I].Raise(args);
    }
    void Listen(bool add);
};

struct AdStatusProviderAuthored {
    varnel::VarField<varnel::boolCVK, bool> _isInterstitialPlaying;
    varnel::VarField<varnel::boolCVK, bool> _isInterstitialReady;
    varnel::VarField<varnel::boolCVK, bool> _isRewardedReady;
    varnel::VarField<varnel::boolCVK, bool> _isRewardedPlaying;
};

// The ad status queries. The framework's ad path shows no ad, so the queries are constants and
// hold at any time; only the rewarded-ready change is relayed, from injection to destruction.
class AdStatusProvider
    : public platform::Cloneable<AdStatusProvider, varnel::InjectionPersistentSingleton<AdStatusProvider>>,
      public AdStatusProviderAuthored {
  public:
    using ReadyChangedEvent = platform::Event<bool, bool>;

    AdStatusProvider() = default;
    AdStatusProvider(const AdStatusProvider& o) : Cloneable(o), AdStatusProviderAuthored(o) {}

    static AdStatusProvider* Instance() { return instance(); }

    static bool IsInterstitialPlaying() { return false; }
    static bool IsInterstitialReady() { return true; }
    static bool IsRewardedReady() { return true; }
    // Raised with the old and the new value of the rewarded-ready variable on each change.
    static ReadyChangedEvent& onIsRewardedReadyChanged();

  protected:
    void OnInitializeInjected() override;
    void OnInstanceDestroyedInjected() override;

  private:
    void OnRewardedReadyChanged(const bool& oldValue, const bool& newValue);
    using OldValueCallback = varnel::VarField<varnel::boolCVK, bool>::OldValueCallback;
    OldValueCallback Relay() {
        return OldValueCallback::Bind<&AdStatusProvider::OnRewardedReadyChanged>(*this);
    }
};

}  // namespace qv
