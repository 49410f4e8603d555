/*
 * Builds keyed states from transitions and gives a state its transition's settings. Each
 * CreateState makes its own kind of state and hands ownership to the caller, while Apply works on
 * a state that already exists.
 */
#include "platform/animation/AnimationTransition.h"

namespace platform {

namespace {
template <class TState>
std::unique_ptr<AnimationState> Keyed(std::unique_ptr<TState> state, std::string key) {
    state->SetKey(std::move(key));
    return state;
}
}  // namespace

void AnimationTransition::Apply(AnimationState& state) const {
    state.SetSpeed(_speed);
    state.SetEvents(_events);
    // The fraction is scaled by the state's length: 0.5 on a two-second clip starts at 1 s. Events
    // lying exactly there are raised on the first step.
    if (!std::isnan(_normalizedStartTime)) state.SetNormalizedTime(_normalizedStartTime);
}

std::unique_ptr<AnimationState> ClipTransition::CreateState() const {
    return Keyed(std::make_unique<ClipState>(_clip.Get()), Key());
}

std::unique_ptr<AnimationState> LinearMixerTransition::CreateState() const {
    return Keyed(std::make_unique<LinearMixerState>(_clips), Key());
}

std::unique_ptr<AnimationState> MixerTransition2D::CreateState() const {
    return Keyed(std::make_unique<MixerState2D>(_clips), Key());
}

std::unique_ptr<AnimationState> CartesianMixerTransition::CreateState() const {
    return Keyed(std::make_unique<CartesianMixerState>(_clips), Key());
}

std::unique_ptr<AnimationState> TransitionAsset::CreateState() const {
    return _transition ? _transition->CreateState() : nullptr;
}

}  // namespace platform
