/*
 * Declares states that listen to ad events or hold the ad layer's running state. Most pair a
 * struct of configurable fields with a class that copies it in its copy constructor, so a clone
 * gets the same listeners and variables while run-time flags start afresh. AdEventState offers one
 * virtual handler per event; its three senders take those handlers over unchanged.
 * AdEventTrackingState does not derive from it and owns its two listeners.
 */
#pragma once

#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/EventSignalListener.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/devtools/DescriptionNote.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace qv {

using AdEventListener =
    varnel::EventSignalListenerOf<varnel::AdEventArgs, varnel::AdEventSignal, varnel::AdEventSignalContainer>;
using AdRequestListener = varnel::EventSignalListenerOf<varnel::AdRequestArgs, varnel::AdRequestSignal,
                                                        varnel::AdRequestSignalContainer>;

// One listener for each handler of AdEventState. A new event needs a field here, a virtual
// handler, a binding and registration in OnActorEnter, and an entry in the list of OnActorExit.
struct AdEventStateAuthored {
    AdEventListener _interstitialAttempt;
    AdEventListener _interstitialClicked;
    AdEventListener _interstitialDisplayed;
    AdEventListener _interstitialHidden;
    AdEventListener _interstitialFailedToDisplay;
    AdEventListener _rewardedAttempt;
    AdEventListener _rewardedClicked;
    AdEventListener _rewardedDisplayed;
    AdEventListener _rewardedHidden;
    AdEventListener _rewardedFailedToDisplay;
    AdEventListener _rewardedReceivedReward;
    // Looked up in OnActorEnter, so LevelIndex belongs to the actor entered last.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// Hears every ad event of one ad configuration while entered with an actor: the place where ad
// events would be forwarded to an analytics back end. Every handler is empty here.
class AdEventState : public varnel::MonoStateComponent, public AdEventStateAuthored {
  public:
    // Reads the field at each call and keeps no copy from the time of entering.
    int LevelIndex() { return _levelIndex.Value(); }

    // The handlers are empty rather than pure, so a subclass overrides just the events it cares
    // about. Listeners are bound to these names, and an override needs no registration of its own.
    virtual void OnInterstitialAttempt(const varnel::AdEventArgs&) {}
    virtual void OnInterstitialClicked(const varnel::AdEventArgs&) {}
    virtual void OnInterstitialDisplayed(const varnel::AdEventArgs&) {}
    virtual void OnInterstitialHidden(const varnel::AdEventArgs&) {}
    virtual void OnInterstitialFailedToDisplay(const varnel::AdEventArgs&) {}
    virtual void OnRewardedAttempt(const varnel::AdEventArgs&) {}
    virtual void OnRewardedClicked(const varnel::AdEventArgs&) {}
    virtual void OnRewardedDisplayed(const varnel::AdEventArgs&) {}
    virtual void OnRewardedHidden(const varnel::AdEventArgs&) {}
    virtual void OnRewardedFailedToDisplay(const varnel::AdEventArgs&) {}
    virtual void OnRewardedReceivedReward(const varnel::AdEventArgs&) {}

  protected:
    // Protected, so the class serves only as a base and is created through its subclasses.
    AdEventState() = default;
    // Binds nothing: OnActorEnter binds the handlers to the object being entered, so a clone's
    // events reach the clone once it has been entered itself.
    AdEventState(const AdEventState& o) : MonoStateComponent(o), AdEventStateAuthored(o) {}

    void OnActorEnter() override;
    void OnActorExit() override;
};

// The three analytics senders: they hear the ad events and forward nothing.
struct MCAdEventSenderState final : public platform::Cloneable<MCAdEventSenderState, AdEventState> {
    std::string _adSdkName = "Quen-Max";
};

// Adds one string to the base. It has no copy constructor of its own, so the implicit one copies
// the name along with the listeners.
struct QuenAnalyticsAdEventSenderState final
    : public platform::Cloneable<QuenAnalyticsAdEventSenderState, AdEventState> {
    std::string _adSdkName = "Quen-Max";
};

struct BlazebaseAdEventSenderStateAuthored {
    varnel::DescriptionNote _description{"Extra might not be wanted. You can keep them empty"};
    std::string _extraInterstitialEventName = "watch_interstitial";
    std::string _extraRewardedEventName = "watch_rewarded_3";
};

class BlazebaseAdEventSenderState final
    : public platform::Cloneable<BlazebaseAdEventSenderState, AdEventState>,
      public BlazebaseAdEventSenderStateAuthored {
  public:
    BlazebaseAdEventSenderState() = default;
    // Copies the base and the configurable fields. _adSdkName is not in the list, so in a clone it
    // starts from its initialiser again.
    BlazebaseAdEventSenderState(const BlazebaseAdEventSenderState& o)
        : Cloneable(o), BlazebaseAdEventSenderStateAuthored(o) {}

    std::string _adSdkName = "Quen-Max";
};

// The two counters and the listeners that drive them: _rewardedDisplayed adds to the first,
// _rewardReceived to the second. They are separate because a video can be displayed without a
// reward being granted.
struct AdEventTrackingStateAuthored {
    varnel::VarField<varnel::intCVK, int> _rewardedDisplayedCount;
    varnel::VarField<varnel::intCVK, int> _rewardReceivedCount;
    AdEventListener _rewardedDisplayed;
    AdEventListener _rewardReceived;
};

// Counts rewarded displays and granted rewards into two variables while entered with an actor.
class AdEventTrackingState final
    : public platform::Cloneable<AdEventTrackingState, varnel::MonoStateComponent>,
      public AdEventTrackingStateAuthored {
  public:
    AdEventTrackingState() = default;
    AdEventTrackingState(const AdEventTrackingState& o) : Cloneable(o), AdEventTrackingStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnRewardedDisplayed(const varnel::AdEventArgs&);
    void OnRewardReceived(const varnel::AdEventArgs&);
};

struct QuenAdRequestMainStateAuthored {
    varnel::VarField<varnel::boolCVK, bool> _isGDPRDone;
    bool _checkForGDPRAdConsent = true;
    // The nested state. Initialize prepares it with the pool, and OnActorExit asks it to leave if
    // it is marked as running.
    varnel::StateField _adRunningState;
};

// Holds the state that would run the ad layer once consent is done; the framework path never
// starts it.
class QuenAdRequestMainState final
    : public platform::Cloneable<QuenAdRequestMainState, varnel::MonoStateComponent>,
      public QuenAdRequestMainStateAuthored,
      public varnel::IInitializedSubState {
  public:
    QuenAdRequestMainState() = default;
    // The two private flags are left out, so a clone of an initialised state starts uninitialised
    // and takes its own Initialize call.
    QuenAdRequestMainState(const QuenAdRequestMainState& o)
        : Cloneable(o), QuenAdRequestMainStateAuthored(o) {}

    bool IsInitialized() const override { return _isInitialized; }
    // The first call only: initialises the running state with the pool when it needs it.
    void Initialize(varnel::IScriptableObjectPool* pool) override;
    void TryStartIfNotRunning() {}
    void OnIsGDPRDoneChanged(bool) {}

  protected:
    void OnActorExit() override;

  private:
    // While this is false, OnActorExit leaves the nested state alone.
    bool _stateIsRunning = false;
    // Turned on by the first Initialize and not turned off again here, so leaving and entering the
    // state does not initialise it twice.
    bool _isInitialized = false;
};

}  // namespace qv
