#pragma once

#include "framework/character/animation/AnimationDataSets.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiPlayAnimationStateAuthored {
    int _layer = 0;
    bool _animateWeightCurve = false;
    platform::AnimationCurve _weightCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    KespDataSetGetter<RodiAnimPlayDataSet> _animPlayData;
    KespDataSetGetter<IClipdeckDataSet> _clipdeckData;
};

// Plays the main's play description on a layer when entered, alternating its normal and swap
// playback states so that the same animation entered twice in a row cross-fades into itself.
class RodiPlayAnimationState : public platform::Cloneable<RodiPlayAnimationState, MonoStateComponent>,
                               public RodiPlayAnimationStateAuthored {
  public:
    RodiPlayAnimationState() = default;
    RodiPlayAnimationState(const RodiPlayAnimationState& o)
        : Cloneable(o), RodiPlayAnimationStateAuthored(o) {}

    bool IsSwap() const { return _isSwap; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    bool _isSwap = false;
    ClipdeckPlayData* _playing = nullptr;
    platform::Ref<platform::AnimationDeck> _deck;
    platform::InterfaceRef<IUpdateBehaviour> _subscribed;
};

}  // namespace varnel
