#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/foundation/timing/Timer.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace varnel {

class GenericKey;
class ClipdeckPlayData;

// Root translation over state time, one curve per axis.
class CurveVector3 {
  public:
    platform::Vector3 Evaluate(float time);
    const platform::Vector3& LastEvaluation() const { return _lastEvaluation; }

    platform::AnimationCurve X, Y, Z;

  private:
    platform::Vector3 _lastEvaluation;
};

// Root rotation over state time; the four values are taken as they are, not normalised.
class CurveQuaternion {
  public:
    platform::Quaternion Evaluate(float time);
    const platform::Quaternion& LastEvaluation() const { return _lastEvaluation; }

    platform::AnimationCurve X, Y, Z, W;

  private:
    platform::Quaternion _lastEvaluation{0.0f, 0.0f, 0.0f, 0.0f};
};

// The event windows of a play data, by event key.
using EventWindowList = std::vector<std::shared_ptr<AnimationEventWindow>>;
using EventWindowTable = std::unordered_map<const GenericKey*, EventWindowList>;
using EventWindowCallback = AnimationEventWindowEvent::DelegateType;

struct ClipdeckPlayDataAuthored {
    // An authored window of the play data under its event key.
    struct EventSetup {
        platform::Ref<GenericKey> Key;
        AnimationEventWindow EventWindow;

        // A tracking copy of the window, initialised.
        std::unique_ptr<AnimationEventWindow> GetInitializedEventWindowInstance() const;
    };

    std::string _key;
    platform::Ref<platform::AnimationTransition> _clipdeckTransition;
    float _speed = 1.0f;
    bool UseCustomRootMotion = false;
    bool HasRootMotionData = false;
    std::optional<CurveVector3> CustomRootT;
    std::optional<CurveQuaternion> CustomRootQ;
    // The windows each instance tracks.
    std::vector<EventSetup> _eventSetups;
};

// One animation to play on a layer of a deck: its transition, base speed, root-motion curves and
// event windows. Each user owns an instance copied from a setup's template; a play hears the prime
// state's named events and its end, and the windows follow the prime state's normalised time.
class ClipdeckPlayData : public ClipdeckPlayDataAuthored, public platform::LifetimeToken {
  public:
    using NamedEvent = platform::Event<const std::string&>;
    using EndEvent = platform::Event<ClipdeckPlayData&>;

    ClipdeckPlayData() = default;
    // Authored fields only; subscriptions, windows and the play start fresh.
    ClipdeckPlayData(const ClipdeckPlayData& other) : ClipdeckPlayDataAuthored(other), LifetimeToken(other) {}
    ClipdeckPlayData& operator=(const ClipdeckPlayData&) = delete;
    // Its token ends its subscriptions with it.
    virtual ~ClipdeckPlayData() = default;

    void PlayOnClipdeck(int layer, platform::AnimationDeck& component, bool swapBased, bool isSwap,
                        float normalizedStartTime);
    void PlayOnClipdeck(platform::AnimationDeck& component) {
        PlayOnClipdeck(0, component, false, false, 0.0f);
    }
    // Stops the prime state and closes its open windows.
    void Stop();
    void RegisterEvents();
    void ClearEvents();
    void SetSpeedMultiplier(float multiplier, bool normalizeTime);
    float FloatParameter() const { return _floatParameter; }
    void SetFloatParameter(float value);
    platform::Vector2 Vector2Parameter() const { return _vector2Parameter; }
    void SetVector2Parameter(platform::Vector2 value);
    void SetPrimeState(platform::AnimationState* state);
    void OnClipdeckEvent(const std::string& eventName);
    void InvokeAnimationEndEvent();
    // The per-frame step, callable at once: root-motion curves and event windows.
    void OnUpdate();
    std::unique_ptr<platform::AnimationState> CreateNormalState() const;
    std::unique_ptr<platform::AnimationState> CreateSwapState() const;
    std::unique_ptr<ClipdeckPlayData> CreateInstanceCopy() const;
    void ApplySlowMo(float duration, float multiplier);
    void EditTimeSetTransition(platform::AnimationTransition* transition);

    // The handler pair goes onto every window of the key; a key without windows records nothing.
    void RegisterToAllEventWindows(const GenericKey* setupKey, const EventWindowCallback& onEventStart,
                                   const EventWindowCallback& onEventEnd);
    void UnregisterFromAllEventWindows(const GenericKey* key, const EventWindowCallback& onEventStart,
                                       const EventWindowCallback& onEventEnd);
    // The key's first window, or none.
    AnimationEventWindow* GetEventWindow(const GenericKey* key) const;
    // The key's windows, or none.
    const EventWindowList* FindEventWindows(const GenericKey* key) const;

    NamedEvent& onClipdeckEvent() { return _onClipdeckEvent; }
    EndEvent& onEnd() { return _onEnd; }

    const std::string& Key() const { return _key; }
    platform::AnimationTransition* ClipdeckTransition() const { return _clipdeckTransition.Get(); }
    platform::AnimationDeck* LatestClipdeck() const { return _latestClipdeck.Get(); }
    platform::AnimationState* PrimeState() const { return _primeState.Get(); }
    float LatestMultiplier() const { return _latestMultiplier; }
    const EventWindowTable& EventWindows() const { return _eventWindows; }
    void SetEventWindows(EventWindowTable windows);
    bool IsRegisteredToUpdate() const { return _isRegisteredToUpdate; }
    float CurrentSlowMoMultiplier() const { return _currentSlowMoMultiplier; }
    const Timer& SlowMoTimer() const { return _slowMoTimer; }

  private:
    void Unsubscribe();
    void OnPrimeStateEnd();
    void FeedWindows();
    // Closes an open window, then rewinds every window.
    void ResetWindows();

    platform::Ref<platform::AnimationDeck> _latestClipdeck;
    platform::Ref<platform::AnimationState> _primeState;
    platform::MixerState<platform::Vector2>* _mixerVector2State = nullptr;
    platform::MixerState<float>* _mixerFloatState = nullptr;
    NamedEvent _onClipdeckEvent;
    EndEvent _onEnd;
    float _currentSlowMoMultiplier = 1.0f;
    Timer _slowMoTimer;
    bool _isVector2State = false;
    bool _isFloatState = false;
    platform::Vector2 _vector2Parameter;
    float _floatParameter = 0.0f;
    bool _isRegisteredToUpdate = false;
    float _latestMultiplier = 1.0f;
    EventWindowTable _eventWindows;
    // The table's windows side by side, as the per-frame step feeds them.
    std::vector<AnimationEventWindow*> _fedWindows;
};

// The once-per-play moment a character keeps per play data.
class AnimPlayMoment {
  public:
    using MomentEvent = platform::Event<AnimPlayMoment&>;

    void ResetMoment() { MomentPassed = false; }
    // Marks the moment passed before it is raised, so a listener may reset it.
    void InvokeMomentIfNotPassed();
    MomentEvent& onMomentPassed() { return _onMomentPassed; }

    std::string MomentID;
    double Moment = 0.0;
    bool MomentPassed = false;

  private:
    MomentEvent _onMomentPassed;
};

struct AnimPlayMomentTransient {
    void ResetMoment() { MomentPassed = false; }
    void InvokeMomentIfNotPassed() { MomentPassed = true; }

    double Moment = 0.0;
    bool MomentPassed = false;
};

}  // namespace varnel
