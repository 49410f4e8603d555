#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

class AnimationLayer;

// How a play blends in; the FromStart modes also restart the state (any mode restarts a state that
// has run to its end).
enum class FadeMode {
    FixedSpeed,
    FixedDuration,
    FromStart,
    NormalizedSpeed,
    NormalizedDuration,
    NormalizedFromStart
};

// Which bones a layer affects.
class AvatarMask final : public Cloneable<AvatarMask, DataAsset> {};

// The callbacks run when a state reaches its end. A copy keeps them; a call runs the list as it
// stood when the end was reached, so callbacks may change it.
class AnimationEndCallbacks {
  public:
    using Callback = Delegate<void()>;

    void Add(const Callback& callback) {
        if (callback) _callbacks.push_back(callback);
    }
    // Takes out the last registration equal to the callback.
    bool Remove(const Callback& callback);
    void Clear() { _callbacks.clear(); }
    // The callback alone, replacing the others.
    void Set(const Callback& callback) {
        _callbacks.clear();
        Add(callback);
    }
    bool Contains(const Callback& callback) const;
    bool IsEmpty() const { return _callbacks.empty(); }
    void Invoke() const;

  private:
    std::vector<Callback> _callbacks;
};

// The named events of a state at normalised times, and its end. A copy keeps names, times and
// callbacks.
class AnimationEventSequence {
  public:
    using Callback = Delegate<void(const std::string&)>;

    void Add(std::string name, float normalizedTime, const Callback& callback = {});
    int Capacity() const { return static_cast<int>(_events.size()); }
    // Index errors throw ArgumentOutOfRangeError.
    const std::string& GetName(int index) const;
    float GetNormalizedTime(int index) const;
    const Callback& GetCallback(int index) const;
    void SetCallback(int index, const Callback& callback);
    float EndNormalizedTime() const { return _endNormalizedTime; }
    void SetEndNormalizedTime(float time) { _endNormalizedTime = time; }
    AnimationEndCallbacks& OnEnd() { return _onEnd; }
    const AnimationEndCallbacks& OnEnd() const { return _onEnd; }

  private:
    struct NamedEvent {
        std::string name;
        float normalizedTime = 0.0f;
        Callback callback;
    };
    const NamedEvent& At(int index) const;

    std::vector<NamedEvent> _events;
    float _endNormalizedTime = 1.0f;
    AnimationEndCallbacks _onEnd;
};

// One playable of a layer: a time in seconds that advances by speed while it plays. A named event
// is raised once each time the normalised time crosses it; the end callbacks once each time it
// crosses the end time (again after a rewind). A state without a length counts as one second long.
class AnimationState : public Object {
  public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    float Time() const { return _time; }
    // Moves the time without raising the events in between.
    void SetTime(float time);
    virtual float Length() const = 0;
    float NormalizedTime() const { return _time / EffectiveLength(); }
    void SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * EffectiveLength()); }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    // The rate its time really advances at: its own speed times its layer's and its deck's.
    float EffectiveSpeed() const;
    float Weight() const { return _weight; }
    bool IsPlaying() const { return _isPlaying; }
    // Stops and rewinds.
    void Stop();
    AnimationEventSequence& Events() { return _events; }
    const AnimationEventSequence& Events() const { return _events; }
    void SetEvents(const AnimationEventSequence& events) { _events = events; }
    AnimationLayer* Layer() const { return _layer; }

    // Moves the time by deltaTime x speed while playing and raises what it crosses.
    void Advance(float deltaTime);

  private:
    friend class AnimationLayer;
    float EffectiveLength() const {
        const float length = Length();
        return length > 0.0f ? length : 1.0f;
    }

    std::string _key;
    float _time = 0.0f;
    float _speed = 1.0f;
    float _weight = 0.0f;
    bool _isPlaying = false;
    // Events at the start time count once the state has begun there.
    bool _atStart = true;
    AnimationEventSequence _events;
    AnimationLayer* _layer = nullptr;
};

// A state that plays one clip.
class ClipState final : public AnimationState {
  public:
    explicit ClipState(AnimationClip* clip) : _clip(clip) {}
    AnimationClip* Clip() const { return _clip.Get(); }
    float Length() const override { return _clip ? _clip->Length() : 0.0f; }

  private:
    Ref<AnimationClip> _clip;
};

// A state that blends clips by a parameter; it lasts as long as its first clip.
template <class TParameter>
class MixerState : public AnimationState {
  public:
    explicit MixerState(std::vector<Ref<AnimationClip>> clips) : _clips(std::move(clips)) {}
    const TParameter& Parameter() const { return _parameter; }
    void SetParameter(const TParameter& parameter) { _parameter = parameter; }
    float Length() const override { return !_clips.empty() && _clips[0] ? _clips[0]->Length() : 0.0f; }

  private:
    std::vector<Ref<AnimationClip>> _clips;
    TParameter _parameter{};
};

class LinearMixerState final : public MixerState<float> {
  public:
    using MixerState<float>::MixerState;
};

class MixerState2D : public MixerState<Vector2> {
  public:
    using MixerState<Vector2>::MixerState;
};

class CartesianMixerState final : public MixerState2D {
  public:
    using MixerState2D::MixerState2D;
};

}  // namespace platform
