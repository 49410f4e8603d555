/*
 * Plays one transition on a deck layer and reports what happens during that play. PlayOnClipdeck
 * finds or creates the state, stores it as the prime state and subscribes to the global update and
 * to the state's end. From then on OnUpdate samples the root motion curves and feeds the
 * normalized time to the event windows, until OnPrimeStateEnd feeds them a last time, unsubscribes
 * and raises the end event. Events, speed and mixer parameters act on the prime state, so they
 * take effect on an animation only after a play has set one.
 */
#include "framework/animation/ClipdeckPlayData.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
// Appended to the transition's key to name a second state of the same transition: key Run gives
// RunSwapBased. The two can then exist on one deck side by side.
constexpr const char* kSwapSuffix = "SwapBased";

platform::AnimationCurve CopyKeys(const platform::AnimationCurve& source) {
    return platform::AnimationCurve(source.Keys());
}
}  // namespace

platform::Vector3 CurveVector3::Evaluate(float time) {
    // The sample is kept as well as returned, because OnUpdate calls Evaluate without using the
    // result.
    _lastEvaluation = {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)};
    return _lastEvaluation;
}

platform::Quaternion CurveQuaternion::Evaluate(float time) {
    _lastEvaluation = {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time), W.Evaluate(time)};
    return _lastEvaluation;
}

std::unique_ptr<AnimationEventWindow>
ClipdeckPlayDataAuthored::EventSetup::GetInitializedEventWindowInstance() const {
    // Every call yields a separate window owned by the caller, so tracking one play does not alter
    // the authored setup.
    std::unique_ptr<AnimationEventWindow> copy = EventWindow.GetInstanceCopy();
    // The index tells the listeners which of their effects the window is for.
    copy->SetAssignedIndex(EventWindow.AssignedIndex());
    copy->Initialize();
    return copy;
}

void ClipdeckPlayData::Unsubscribe() {
    StaticUpdater::onUpdate.Remove<&ClipdeckPlayData::OnUpdate>(*this);
    _isRegisteredToUpdate = false;
    // Uses the prime state that was subscribed, so this must run before _primeState is pointed at
    // another state; the end callback would otherwise stay on the old one.
    if (platform::AnimationState* prime = _primeState.Get()) {
        prime->Events().OnEnd().Remove(
            platform::AnimationEndCallbacks::Callback::Bind<&ClipdeckPlayData::OnPrimeStateEnd>(*this));
    }
}

void ClipdeckPlayData::PlayOnClipdeck(int layer, platform::AnimationDeck& component, bool swapBased,
                                      bool isSwap, float normalizedStartTime) {
    (void)normalizedStartTime;  // where the state starts is the layer's and the transition's call
    platform::AnimationTransition* transition = _clipdeckTransition.Get();
    if (!transition) {
        platform::Log::Error("The play data " + _key + " has no transition to play");
        return;
    }
    // A replay before the end drops the earlier subscriptions first, so OnUpdate is not added
    // twice. Resetting the windows then closes those still open, and their listeners get an end
    // before the new play begins.
    if (_isRegisteredToUpdate) Unsubscribe();
    ResetWindows();
    platform::AnimationLayer& target = component.Layer(layer);
    const std::string key = transition->Key();
    // States are reused by key; only a missing one is created, without weight, and handed to the
    // layer.
    platform::AnimationState* candidate = component.FindState(key);
    if (!candidate) candidate = target.GetOrCreateWeightlessState(CreateNormalState());
    // A swap needs both flags. The normal state has been looked up or created by now and is simply
    // replaced as the candidate.
    if (swapBased && isSwap) {
        platform::AnimationState* swap = component.FindState(key + kSwapSuffix);
        candidate = swap ? swap : target.GetOrCreateWeightlessState(CreateSwapState());
    }
    if (!candidate) return;
    platform::AnimationState* played =
        target.Play(*candidate, transition->FadeDuration(), transition->GetFadeMode());
    transition->Apply(*played);
    // Comes after Apply so that _speed has the last word over a speed the transition may set. A
    // slow-motion multiplier is not included here and has to be set after this call.
    played->SetSpeed(_speed);

    // The cached mixer pointers belong to the previous prime state, so the flags must drop before
    // the parameter setters run again.
    _isVector2State = false;
    _isFloatState = false;
    _latestClipdeck = &component;
    _primeState = played;

    _isRegisteredToUpdate = true;
    StaticUpdater::onUpdate.Add<&ClipdeckPlayData::OnUpdate>(*this);
    played->Events().OnEnd().Add(
        platform::AnimationEndCallbacks::Callback::Bind<&ClipdeckPlayData::OnPrimeStateEnd>(*this));
}

void ClipdeckPlayData::Stop() {
    if (platform::AnimationState* prime = _primeState.Get()) prime->Stop();
    ResetWindows();
}

void ClipdeckPlayData::RegisterEvents() {
    platform::AnimationState* prime = _primeState.Get();
    if (!prime) return;
    platform::AnimationEventSequence events = prime->Events();
    const auto forward =
        platform::AnimationEventSequence::Callback::Bind<&ClipdeckPlayData::OnClipdeckEvent>(*this);
    // Every slot gets the same forwarder; listeners tell events apart by the name passed along.
    // The edited sequence is then given back to the state.
    for (int i = 0; i < events.Capacity(); ++i) events.SetCallback(i, forward);
    prime->SetEvents(events);
}

// Besides emptying the callbacks this sets the speed to exactly 1, dropping both _speed and any
// multiplier, so call it only when letting go of the state.
void ClipdeckPlayData::ClearEvents() {
    platform::AnimationState* prime = _primeState.Get();
    if (!prime) return;
    platform::AnimationEventSequence events = prime->Events();
    for (int i = 0; i < events.Capacity(); ++i) events.SetCallback(i, {});
    prime->SetEvents(events);
    prime->SetSpeed(1.0f);
}

void ClipdeckPlayData::SetSpeedMultiplier(float multiplier, bool normalizeTime) {
    (void)normalizeTime;
    _latestMultiplier = multiplier;
    // Starts from the authored speed, not the current one, so repeated calls do not add up: with
    // _speed 2, passing 0.5 twice gives 1 both times.
    if (platform::AnimationState* prime = _primeState.Get()) prime->SetSpeed(_speed * multiplier);
}

void ClipdeckPlayData::SetFloatParameter(float value) {
    _floatParameter = value;
    platform::AnimationState* prime = _primeState.Get();
    // The cast is done once per prime state; later calls use the cached mixer while the flag
    // holds. Code that changes _primeState must therefore clear the flag, as PlayOnClipdeck and
    // SetPrimeState do.
    if (_isFloatState && prime) {
        _mixerFloatState->SetParameter(value);
        return;
    }
    if (auto* mixer = platform::InterfaceCast<platform::MixerState<float>>(prime)) {
        _mixerFloatState = mixer;
        _isFloatState = true;
        mixer->SetParameter(value);
        return;
    }
    _isFloatState = false;
    platform::Log::Error("AnimPlayData is not MixerState<Float>!");
}

void ClipdeckPlayData::SetVector2Parameter(platform::Vector2 value) {
    // Stored even if the prime state turns out not to be a two-dimensional mixer; in that case the
    // value reaches no state and an error is logged.
    _vector2Parameter = value;
    platform::AnimationState* prime = _primeState.Get();
    if (_isVector2State && prime) {
        _mixerVector2State->SetParameter(value);
        return;
    }
    if (auto* mixer = platform::InterfaceCast<platform::MixerState<platform::Vector2>>(prime)) {
        _mixerVector2State = mixer;
        _isVector2State = true;
        mixer->SetParameter(value);
        return;
    }
    _isVector2State = false;
    platform::Log::Error("AnimPlayData is not MixerState<Vector2>!");
}

// Changes the handle and drops the cached mixers, but subscribes to nothing; the update and end
// callbacks come from PlayOnClipdeck.
void ClipdeckPlayData::SetPrimeState(platform::AnimationState* state) {
    _primeState = state;
    _isFloatState = false;
    _isVector2State = false;
}

void ClipdeckPlayData::OnClipdeckEvent(const std::string& eventName) {
    if (_onClipdeckEvent.HasSubscribers()) _onClipdeckEvent.Raise(eventName);
}

void ClipdeckPlayData::InvokeAnimationEndEvent() {
    if (_onEnd.HasSubscribers()) _onEnd.Raise(*this);
}

void ClipdeckPlayData::OnUpdate() {
    platform::AnimationState* prime = _primeState.Get();
    if (!prime) return;
    if (UseCustomRootMotion && CustomRootT && CustomRootQ) {
        // The curves are sampled with the state's Time, whereas the windows below work on
        // NormalizedTime; the two scales must not be mixed.
        CustomRootT->Evaluate(prime->Time());
        CustomRootQ->Evaluate(prime->Time());
    }
    FeedWindows();
}

void ClipdeckPlayData::SetEventWindows(EventWindowTable windows) {
    _eventWindows = std::move(windows);
    // _fedWindows is a flat list of plain pointers into the table, which owns the windows. It must
    // be rebuilt whenever the table is replaced, and null entries are left out so that feeding
    // needs no check.
    _fedWindows.clear();
    for (auto& [key, list] : _eventWindows) {
        for (const auto& window : list) {
            if (window) _fedWindows.push_back(window.get());
        }
    }
}

void ClipdeckPlayData::FeedWindows() {
    if (_fedWindows.empty()) return;
    platform::AnimationState* prime = _primeState.Get();
    if (!prime) return;
    // Read once, so all windows judge the same moment of the animation.
    const float normalizedTime = prime->NormalizedTime();
    for (AnimationEventWindow* window : _fedWindows) window->UpdateTracking(normalizedTime);
}

void ClipdeckPlayData::ResetWindows() {
    for (auto& [key, windows] : _eventWindows) {
        for (const auto& window : windows) {
            if (!window) continue;
            // Asked before Reset, so a listener that saw the window start also sees it end when
            // the animation is stopped or replayed halfway.
            if (window->IsAtEvent()) window->NotifyEventEnd();
            window->Reset();
        }
    }
}

void ClipdeckPlayData::OnPrimeStateEnd() {
    // Lets only the first end of a play through. The flag is cleared below, so a repeated end
    // callback does nothing until PlayOnClipdeck sets it again.
    if (!_isRegisteredToUpdate) return;
    // The last sample reaches the windows before the step goes, so a window up to the end closes.
    FeedWindows();
    StaticUpdater::onUpdate.Remove<&ClipdeckPlayData::OnUpdate>(*this);
    _isRegisteredToUpdate = false;
    InvokeAnimationEndEvent();
    if (platform::AnimationState* prime = _primeState.Get()) {
        prime->Events().OnEnd().Remove(
            platform::AnimationEndCallbacks::Callback::Bind<&ClipdeckPlayData::OnPrimeStateEnd>(*this));
    }
}

std::unique_ptr<platform::AnimationState> ClipdeckPlayData::CreateNormalState() const {
    platform::AnimationTransition* transition = _clipdeckTransition.Get();
    if (!transition) return nullptr;
    std::unique_ptr<platform::AnimationState> state = transition->CreateState();
    // The key is what lets FindState return this state on the next play instead of creating
    // another.
    if (state) state->SetKey(transition->Key());
    return state;
}

std::unique_ptr<platform::AnimationState> ClipdeckPlayData::CreateSwapState() const {
    platform::AnimationTransition* transition = _clipdeckTransition.Get();
    if (!transition) return nullptr;
    std::unique_ptr<platform::AnimationState> state = transition->CreateState();
    if (state) state->SetKey(transition->Key() + kSwapSuffix);
    return state;
}

// Copies the key, the speed and the transition handle, so both objects play the same transition.
// Event windows, subscribers and the prime state stay behind; the copy has to be given its own
// windows and be played itself.
std::unique_ptr<ClipdeckPlayData> ClipdeckPlayData::CreateInstanceCopy() const {
    auto copy = std::make_unique<ClipdeckPlayData>();
    copy->_key = _key;
    copy->_clipdeckTransition = _clipdeckTransition;
    copy->_speed = _speed;
    // The curves are rebuilt from their keys, so sampling one object does not touch the other's
    // last evaluation. If a curve set is absent, the copy receives empty curves rather than none.
    if (HasRootMotionData) {
        CurveQuaternion q;
        if (CustomRootQ) {
            q.X = CopyKeys(CustomRootQ->X);
            q.Y = CopyKeys(CustomRootQ->Y);
            q.Z = CopyKeys(CustomRootQ->Z);
            q.W = CopyKeys(CustomRootQ->W);
        }
        CurveVector3 t;
        if (CustomRootT) {
            t.X = CopyKeys(CustomRootT->X);
            t.Y = CopyKeys(CustomRootT->Y);
            t.Z = CopyKeys(CustomRootT->Z);
        }
        copy->CustomRootQ = std::move(q);
        copy->CustomRootT = std::move(t);
    }
    return copy;
}

void ClipdeckPlayData::ApplySlowMo(float duration, float multiplier) {
    // Only records the clamped value and restarts the timer; the playing state's speed is set
    // through SetSpeedMultiplier.
    _currentSlowMoMultiplier = platform::Mathf::Clamp(multiplier, 0.0f, 1.0f);
    _slowMoTimer.SetDuration(duration);
    _slowMoTimer.Reset();
}

void ClipdeckPlayData::EditTimeSetTransition(platform::AnimationTransition* transition) {
    // Refused while playing, so the transition cannot change under a state already created from
    // it.
    if (platform::Time::IsPlaying()) {
        platform::Log::Error("Not allowed in play mode!");
        return;
    }
    _clipdeckTransition = transition;
}

void ClipdeckPlayData::RegisterToAllEventWindows(const GenericKey* setupKey,
                                                 const EventWindowCallback& onEventStart,
                                                 const EventWindowCallback& onEventEnd) {
    // Reaches only the windows in the table at this moment, so register after SetEventWindows. An
    // unknown or null key is silently ignored.
    const EventWindowList* windows = FindEventWindows(setupKey);
    if (!windows) return;
    for (const auto& window : *windows) {
        if (!window) continue;
        window->RegisterEventStart(onEventStart);
        window->RegisterEventEnd(onEventEnd);
    }
}

void ClipdeckPlayData::UnregisterFromAllEventWindows(const GenericKey* key,
                                                     const EventWindowCallback& onEventStart,
                                                     const EventWindowCallback& onEventEnd) {
    const EventWindowList* windows = FindEventWindows(key);
    if (!windows) return;
    for (const auto& window : *windows) {
        if (!window) continue;
        // Pass the same callbacks that were registered, under the same key.
        window->UnregisterEventStart(onEventStart);
        window->UnregisterEventEnd(onEventEnd);
    }
}

const EventWindowList* ClipdeckPlayData::FindEventWindows(const GenericKey* key) const {
    if (!key) return nullptr;
    auto it = _eventWindows.find(key);
    // Points into the table, so the result must not be kept across a call to SetEventWindows.
    return it == _eventWindows.end() ? nullptr : &it->second;
}

AnimationEventWindow* ClipdeckPlayData::GetEventWindow(const GenericKey* key) const {
    const EventWindowList* windows = FindEventWindows(key);
    // Only the first window of the key is returned, even if there are more; the result is null for
    // a missing key or an empty list.
    return windows && !windows->empty() ? windows->front().get() : nullptr;
}

void AnimPlayMoment::InvokeMomentIfNotPassed() {
    if (MomentPassed) return;
    // Set before raising, so a listener that calls back into this method does not raise the event
    // again.
    MomentPassed = true;
    _onMomentPassed.Raise(*this);
}

}  // namespace varnel
