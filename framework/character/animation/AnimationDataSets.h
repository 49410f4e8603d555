#pragma once

#include <memory>
#include <string>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/movement/AnimatorMotion.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace varnel {

namespace detail {

struct PlayDataSourceAuthored {
    bool _useAsset = true;
    platform::Ref<ClipdeckPlayDataSetup> _playDataSetup;
    // The inline description, used when the setup asset is not.
    ClipdeckPlayData _playData;
};

// A play description taken from its setup (a fresh copy per main) or kept inline.
class PlayDataSource : public PlayDataSourceAuthored {
  public:
    PlayDataSource() = default;
    PlayDataSource(const PlayDataSource& o) : PlayDataSourceAuthored(o) {}

    ClipdeckPlayData& PlayData() { return _instance ? *_instance : _playData; }
    // Once the data set is attached to its main.
    void Take() {
        if (_useAsset && _playDataSetup) _instance = _playDataSetup->CreatePlayDataInstance();
    }

  private:
    std::unique_ptr<ClipdeckPlayData> _instance;
};

}  // namespace detail

// The play description a main plays; a main may hold several under different keys.
class RodiAnimPlayDataSet : public MBDataSet<RodiAnimPlayDataSet>, public detail::PlayDataSource {
  public:
    RodiAnimPlayDataSet() = default;
    RodiAnimPlayDataSet(const RodiAnimPlayDataSet& o) : MBDataSet(o), PlayDataSource(o) {}

  protected:
    void OnInitializeData(IMainBehaviour* main) override {
        MBDataSet::OnInitializeData(main);
        Take();
    }
};

// The character's animation component.
class IClipdeckDataSet {
  public:
    virtual ~IClipdeckDataSet() = default;
    virtual platform::AnimationDeck* Clipdeck() const = 0;
};

struct RodiClipdeckDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
};

class RodiClipdeckDataSet : public MBDataSet<>, public RodiClipdeckDataSetAuthored, public IClipdeckDataSet {
  public:
    RodiClipdeckDataSet() = default;
    RodiClipdeckDataSet(const RodiClipdeckDataSet& o) : MBDataSet<>(o), RodiClipdeckDataSetAuthored(o) {}
    platform::AnimationDeck* Clipdeck() const override { return _clipdeck.Get(); }

  protected:
    // The first animation component of the main's hierarchy, else one added beside its first
    // animator.
    void OnConfigureEditorData(IMainBehaviour* main) override;
};

struct RodiAnimatedCharacterDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<AnimatorMotion> _animatorMotion;
};

// The character's animation component, animator and root-motion relay.
class RodiAnimatedCharacterDataSet : public MBDataSet<>,
                                     public RodiAnimatedCharacterDataSetAuthored,
                                     public IClipdeckDataSet {
  public:
    RodiAnimatedCharacterDataSet() = default;
    RodiAnimatedCharacterDataSet(const RodiAnimatedCharacterDataSet& o)
        : MBDataSet<>(o), RodiAnimatedCharacterDataSetAuthored(o) {}
    platform::AnimationDeck* Clipdeck() const override { return _clipdeck.Get(); }
    platform::Animator* Animator() const { return _animator.Get(); }
    varnel::AnimatorMotion* AnimatorMotion() const { return _animatorMotion.Get(); }
};

struct RodiAnimatedMoveDataSetAuthored {
    float _animSpeed = 1.0f;
    platform::AnimationCurve _animSpeedCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _animSpeedHandlingStartingMagnitudeComparison = 1.0f;
    float _minAnimSpeed = 1.0f;
    float _maxAnimSpeed = 2.0f;
    bool _useAnimationLerp = false;
    float _animationLerpSpeed = 10.0f;
};

// Tuning of animated movement speed, for authored content.
class RodiAnimatedMoveDataSet : public MBDataSet<>, public RodiAnimatedMoveDataSetAuthored {
  public:
    RodiAnimatedMoveDataSet() = default;
    RodiAnimatedMoveDataSet(const RodiAnimatedMoveDataSet& o)
        : MBDataSet<>(o), RodiAnimatedMoveDataSetAuthored(o) {}

    float AnimSpeed() const { return _animSpeed; }
    void SetAnimSpeed(float value) { _animSpeed = value; }
    const platform::AnimationCurve& AnimSpeedCurve() const { return _animSpeedCurve; }
    float AnimSpeedHandlingStartingMagnitudeComparison() const {
        return _animSpeedHandlingStartingMagnitudeComparison;
    }
    float MinAnimSpeed() const { return _minAnimSpeed; }
    float MaxAnimSpeed() const { return _maxAnimSpeed; }
    bool UseAnimationLerp() const { return _useAnimationLerp; }
    void SetUseAnimationLerp(bool value) { _useAnimationLerp = value; }
    float AnimationLerpSpeed() const { return _animationLerpSpeed; }
    void SetAnimationLerpSpeed(float value) { _animationLerpSpeed = value; }

    platform::Vector3 AnimationRelativeVelocity{};
};

// A play description plus named transitions and their playback states, whose tables are pooled
// while the data set is attached.
class RodiAnimationLibraryDataSet : public MBDataSet<RodiAnimationLibraryDataSet>,
                                    public detail::PlayDataSource {
  public:
    using TransitionTable = platform::OrderedMap<std::string, platform::AnimationTransition*>;
    using StateTable = platform::OrderedMap<platform::AnimationTransition*, platform::AnimationState*>;

    RodiAnimationLibraryDataSet() = default;
    RodiAnimationLibraryDataSet(const RodiAnimationLibraryDataSet& o) : MBDataSet(o), PlayDataSource(o) {}

    void InsertState(const std::string& animationID, platform::AnimationTransition* transition,
                     platform::AnimationState* state);
    // Sets the parameter of the mixer that plays the named animation; failed look-ups are logged.
    template <class T>
    void SetStateParameter(const std::string& animationID, const T& param, bool requireParamType) {
        platform::AnimationState* state = FindState(animationID);
        if (!state) return;
        if (auto* mixer = dynamic_cast<platform::MixerState<T>*>(state)) {
            mixer->SetParameter(param);
        } else if (requireParamType) {
            platform::Log::Error(MainName() + " library contains Transition and State for " + animationID +
                                 " but returned state type is not matching with param type, if this is not a "
                                 "required operation set requireParamType to false");
        }
    }
    bool IsAttached() const { return _animationDictionary != nullptr; }

    void OnRemoveData(IMainBehaviour* main) override;

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    // The state of the named animation; logs and answers none when either table lacks it.
    platform::AnimationState* FindState(const std::string& animationID) const;
    std::string MainName() const;

    TransitionTable* _animationDictionary = nullptr;
    StateTable* _animationStateDictionary = nullptr;
};

}  // namespace varnel
