#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace platform {

// What an author sets on every transition.
struct AnimationTransitionAuthored {
    float _fadeDuration = 0.25f;
    FadeMode _fadeMode = FadeMode::FixedSpeed;
    float _speed = 1.0f;
    // NaN leaves the time where the play put it.
    float _normalizedStartTime = std::numeric_limits<float>::quiet_NaN();
    AnimationEventSequence _events;
};

// How to play something: the state it makes, its key (the asset's name), its fade and the settings
// it gives a state it plays.
class AnimationTransition : public DataAsset, public AnimationTransitionAuthored {
  public:
    virtual std::string Key() const { return Name(); }
    virtual float FadeDuration() const { return _fadeDuration; }
    virtual FadeMode GetFadeMode() const { return _fadeMode; }
    // A new state keyed by Key(), not yet in any deck.
    virtual std::unique_ptr<AnimationState> CreateState() const = 0;
    // Speed, events and start time.
    virtual void Apply(AnimationState& state) const;

  protected:
    AnimationTransition() = default;
    AnimationTransition(const AnimationTransition& other)
        : DataAsset(other), AnimationTransitionAuthored(other) {}
};

struct ClipTransitionAuthored {
    Ref<AnimationClip> _clip;
};

class ClipTransition final : public Cloneable<ClipTransition, AnimationTransition>,
                             public ClipTransitionAuthored {
  public:
    ClipTransition() = default;
    ClipTransition(const ClipTransition& other)
        : Cloneable<ClipTransition, AnimationTransition>(other), ClipTransitionAuthored(other) {}
    std::unique_ptr<AnimationState> CreateState() const override;
};

struct MixerTransitionAuthored {
    std::vector<Ref<AnimationClip>> _clips;
};

class LinearMixerTransition final : public Cloneable<LinearMixerTransition, AnimationTransition>,
                                    public MixerTransitionAuthored {
  public:
    LinearMixerTransition() = default;
    LinearMixerTransition(const LinearMixerTransition& other)
        : Cloneable<LinearMixerTransition, AnimationTransition>(other), MixerTransitionAuthored(other) {}
    std::unique_ptr<AnimationState> CreateState() const override;
};

class MixerTransition2D final : public Cloneable<MixerTransition2D, AnimationTransition>,
                                public MixerTransitionAuthored {
  public:
    MixerTransition2D() = default;
    MixerTransition2D(const MixerTransition2D& other)
        : Cloneable<MixerTransition2D, AnimationTransition>(other), MixerTransitionAuthored(other) {}
    std::unique_ptr<AnimationState> CreateState() const override;
};

class CartesianMixerTransition final : public Cloneable<CartesianMixerTransition, AnimationTransition>,
                                       public MixerTransitionAuthored {
  public:
    CartesianMixerTransition() = default;
    CartesianMixerTransition(const CartesianMixerTransition& other)
        : Cloneable<CartesianMixerTransition, AnimationTransition>(other), MixerTransitionAuthored(other) {}
    std::unique_ptr<AnimationState> CreateState() const override;
};

struct TransitionAssetAuthored {
    Ref<AnimationTransition> _transition;
};

// A shared transition kept as its own asset: everything is the inner transition's, the key
// included. Without one it makes nothing.
class TransitionAsset final : public Cloneable<TransitionAsset, AnimationTransition>,
                              public TransitionAssetAuthored {
  public:
    TransitionAsset() = default;
    TransitionAsset(const TransitionAsset& other)
        : Cloneable<TransitionAsset, AnimationTransition>(other), TransitionAssetAuthored(other) {}
    std::string Key() const override { return _transition ? _transition->Key() : Name(); }
    float FadeDuration() const override { return _transition ? _transition->FadeDuration() : 0.0f; }
    FadeMode GetFadeMode() const override {
        return _transition ? _transition->GetFadeMode() : FadeMode::FixedSpeed;
    }
    std::unique_ptr<AnimationState> CreateState() const override;
    void Apply(AnimationState& state) const override {
        if (_transition) _transition->Apply(state);
    }
};

}  // namespace platform
