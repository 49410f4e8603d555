/*
 * Plays a main's animation on one deck layer when the state is entered and, if the weight curve is
 * switched on, drives that layer's weight until exit. Enter caches the deck, the play data and the
 * update behaviour; the per-update callback reads the first two, and exit unsubscribes through the
 * third.
 */
#include "framework/character/animation/RodiPlayAnimationState.h"

#include <algorithm>

#include "framework/foundation/timing/UpdateBehaviours.h"

namespace varnel {

void RodiPlayAnimationState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    RodiAnimPlayDataSet* playData = _animPlayData.GetDataSet(*Main());
    IClipdeckDataSet* clipdeckData = _clipdeckData.GetDataSet(*Main());
    _deck = clipdeckData ? clipdeckData->Clipdeck() : nullptr;
    _playing = playData ? &playData->PlayData() : nullptr;
    if (_playing && _deck) _playing->PlayOnClipdeck(_layer, *_deck, true, _isSwap, 0.0f);
    // Flipped after the play call, so successive entries pass false, true, false.
    _isSwap = !_isSwap;
    if (!_animateWeightCurve) return;
    _subscribed = UpdateBehaviour();
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->AddOnUpdate(UpdateAction::Bind<&RodiPlayAnimationState::OnUpdate>(*this));
}

void RodiPlayAnimationState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Without the curve, enter subscribed to nothing and the layer weight was left alone, so there
    // is nothing to undo.
    if (!_animateWeightCurve) return;
    if (platform::AnimationDeck* deck = _deck.Get()) deck->Layer(_layer).SetWeight(0.0f);
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->RemoveOnUpdate(UpdateAction::Bind<&RodiPlayAnimationState::OnUpdate>(*this));
    _subscribed = nullptr;
}

void RodiPlayAnimationState::OnUpdate() {
    platform::AnimationDeck* deck = _deck.Get();
    platform::AnimationState* prime = _playing ? _playing->PrimeState() : nullptr;
    if (!deck || !prime) return;
    // The curve may overshoot between its keys: 1.3 is applied as 1 and -0.2 as 0.
    deck->Layer(_layer).SetWeight(std::clamp(_weightCurve.Evaluate(prime->NormalizedTime()), 0.0f, 1.0f));
}

}  // namespace varnel
