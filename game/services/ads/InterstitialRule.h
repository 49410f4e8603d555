#pragma once

#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/EventDelegationContainer.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/EventSignalListener.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/services/ads/AdEventStates.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

template <class TKey, class TValue>
using AdRuleField = varnel::RelationVariableField<TKey, TValue>;
using AdRuleBool = AdRuleField<varnel::boolCVK, bool>;
using AdRuleInt = AdRuleField<varnel::intCVK, int>;
using AdRuleFloat = AdRuleField<varnel::floatCVK, float>;
using AdRuleOutcome = AdRuleField<varnel::GenericKeyCVK, platform::Ref<varnel::GenericKey>>;

struct InterstitialDefaultRuleStateAuthored {
    platform::Ref<varnel::GenericKey> _winOutcome;
    // Kept for configuration: the rule tells a win from everything else.
    platform::Ref<varnel::GenericKey> _loseOutcome;
    AdRuleOutcome _currentOutcome;
    AdRuleBool _interstitialEnabled;
    AdRuleBool _shouldShowInterstitial;
    AdRuleBool _canShowInterstitial;
    AdRuleBool _hasSeenAdBefore;
    AdRuleBool _isFirstAdInSession;
    AdRuleInt _minimumLevel;
    AdRuleInt _currentLevel;
    // Seconds of unscaled time.
    AdRuleFloat _firstLaunchAdFreeDuration;
    AdRuleFloat _firstLaunchAdFreeElapsed;
    AdRuleFloat _adFreeDuration;
    AdRuleFloat _adFreeElapsedTime;
    AdRuleFloat _afterRVAdFreeDuration;
    AdRuleFloat _afterRVAdFreeElapsed;
    AdRuleBool _showOnFails;
    AdRuleInt _failCountBeforeAdShown;
    AdEventListener _hiddenEvent;
    AdEventListener _failedToDisplayEvent;
    AdEventListener _rewardedHiddenEvent;
    platform::Ref<varnel::EventSignalContainer> _gameModeEnded;
    // The interstitial request whose raise starts the count of lost levels again; optional.
    platform::Ref<varnel::AdRequestSignalContainer> _interstitialRequested;
};

// Decides from the player's progress, the last level's outcome and three ad-free timers whether
// interstitials are allowed now and whether one is due at the next occasion.
class InterstitialDefaultRuleState final
    : public platform::Cloneable<InterstitialDefaultRuleState, varnel::MonoStateComponent>,
      public InterstitialDefaultRuleStateAuthored {
  public:
    static constexpr const char* kCanShowLine = "Can Show Interstitial = ";

    InterstitialDefaultRuleState() = default;
    InterstitialDefaultRuleState(const InterstitialDefaultRuleState& o)
        : Cloneable(o), InterstitialDefaultRuleStateAuthored(o) {}

    bool FirstTimeResolved() const {
        return _firstLaunchAdFreeElapsed.Value() >= Duration(_firstLaunchAdFreeDuration);
    }
    bool AfterRVAdFreeFinished() const {
        return _afterRVAdFreeElapsed.Value() >= Duration(_afterRVAdFreeDuration);
    }
    // The duration the rule counts with: the variable's value when it is a finite number of 0 or
    // more, else the field's default (0 when that is not one either).
    static float Duration(const AdRuleFloat& field);
    int FailCount() const { return _failCount; }
    bool HasFinishedALevel() const { return _hasFinishedALevel; }

    void EvaluateRule();
    void ResetTimer(const varnel::AdEventArgs&) { _adFreeElapsedTime.SetValue(0.0f); }
    void ResetRewardedTimer(const varnel::AdEventArgs&) { _afterRVAdFreeElapsed.SetValue(0.0f); }
    // A finished level: a loss also counts towards the lost levels before an ad.
    void GameModeEnded();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void DecideShouldShow();
    void DecideShouldShowIfWin();
    void DecideShouldShowIfLose();
    void DecideShouldShowByTimerRules();
    void OnCanShowInterstitialChanged(const bool& value);
    void OnUpdate();
    void OnInterstitialRequested(varnel::AdRequestArgs) { _failCount = 0; }
    template <class T>
    void OnWatchedChanged(const T&) {
        EvaluateRule();
    }
    // A duration changed (0 first launch, 1 ad-free, 2 after rewarded): a value that is no duration
    // is named in one line, then the rule runs on the default.
    template <int Index>
    void OnDurationChanged(const float&);
    void RefuseDuration(int index) const;
    void Watch(bool add);

    int _failCount = 0;
    bool _hasFinishedALevel = false;
    bool _watching = false;
};

struct InterstitialDefaultPlacementsStateAuthored {
    varnel::EventSignalListener gameModeEnd;
    varnel::EventSignalListener gameModeGreet;
    AdRuleBool _isFirstAdInSession;
    // Names the ad unit a request overrides with; its id comes from the ad settings.
    platform::Ref<varnel::GenericKey> _adUnitKey;
    platform::Ref<varnel::AdRequestSignalContainer> interstitialRequest;
    bool _overrideAdUnit = false;
};

// Asks for an interstitial when a game mode greets the player (not for the first ad of a session)
// and when it ends.
class InterstitialDefaultPlacementsState final
    : public platform::Cloneable<InterstitialDefaultPlacementsState, varnel::MonoStateComponent>,
      public InterstitialDefaultPlacementsStateAuthored {
  public:
    static constexpr const char* kPlacement = "level_start";
    static constexpr const char* kLogPrefix = "VARNEL-ADS DEFAULT PLACEMENTS : Requesting Interstitial on ";

    InterstitialDefaultPlacementsState() = default;
    InterstitialDefaultPlacementsState(const InterstitialDefaultPlacementsState& o)
        : Cloneable(o), InterstitialDefaultPlacementsStateAuthored(o) {}

    void OnGameModeGreet();
    void OnGameModeEnd();
    // Raises the request after 0.2 s of scaled time.
    platform::Routine DelayedRequest(varnel::AdRequestArgs args);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Request(const std::string& occasion);
};

struct InterstitialPanelHandlingStateAuthored {
    platform::Ref<varnel::AdEventSignalContainer> _showEvent;
    platform::Ref<varnel::AdEventSignalContainer> _hideEvent;
    bool _useCanvasGroup = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _image;
};

// A backdrop shown while an interstitial is up: at once on show; on hide a canvas group goes at
// once and an image fades out over half a second of unscaled time.
class InterstitialPanelHandlingState final
    : public platform::Cloneable<InterstitialPanelHandlingState, varnel::MonoStateComponent>,
      public InterstitialPanelHandlingStateAuthored {
  public:
    static constexpr float kFadeSeconds = 0.5f;

    InterstitialPanelHandlingState() = default;
    InterstitialPanelHandlingState(const InterstitialPanelHandlingState& o)
        : Cloneable(o), InterstitialPanelHandlingStateAuthored(o) {}

    void OnShow(const varnel::AdEventArgs&);
    void OnHide(const varnel::AdEventArgs&);

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void SetOpacity(float alpha);
};

struct GameModeStartBlockerWhenDisplayingAdAuthored {
    platform::Ref<varnel::EventDelegationContainer> _gameModeStartDelegation;
};

// Holds the start of a game mode back while an interstitial plays.
class GameModeStartBlockerWhenDisplayingAd final
    : public platform::Cloneable<GameModeStartBlockerWhenDisplayingAd, varnel::VizizozApplicationBehaviour>,
      public GameModeStartBlockerWhenDisplayingAdAuthored,
      public varnel::IEventDelegator {
  public:
    static constexpr const char* kBlockerLine = "BLOCKER = ";

    GameModeStartBlockerWhenDisplayingAd() = default;
    GameModeStartBlockerWhenDisplayingAd(const GameModeStartBlockerWhenDisplayingAd& o)
        : Cloneable(o), GameModeStartBlockerWhenDisplayingAdAuthored(o) {}

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override {}
    void OnInterstitialHidden(const varnel::AdEventArgs&);
    void SimulateInterstitialHidden() { OnInterstitialHidden({}); }

  protected:
    void OnStart() override;
    void OnValidDestroy() override;
};

}  // namespace qv
