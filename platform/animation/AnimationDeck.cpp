/*
 * Plays animation states on numbered layers and advances them each frame. The deck owns the layers
 * and a table from key to state, while each layer owns its states and tracks the current one. A
 * play request looks the state up in the table or creates it, moves it to the requested layer if
 * needed and silences the others there. Update passes the frame time through the deck's and the
 * layer's speed to the states.
 */
#include "platform/animation/AnimationDeck.h"

#include "platform/objects/Time.h"

namespace platform {

namespace {
// A state run forward to its end time or beyond: played again, it starts over instead of standing
// at its end, where it would never cross the end again.
bool HasRunToItsEnd(const AnimationState& state) {
    return state.Speed() >= 0.0f && state.NormalizedTime() >= state.Events().EndNormalizedTime();
}
}  // namespace

AnimationState* AnimationLayer::Play(AnimationState& state, float fadeDuration, FadeMode mode) {
    (void)fadeDuration;  // blending is not observed: the new state plays at full weight at once
    // A state owned by another layer is handed over, so it never has two owners. The deck's table
    // needs no change, because the state keeps its address.
    if (state._layer != this) {
        std::unique_ptr<AnimationState> owned =
            state._layer ? state._layer->Release(state) : std::unique_ptr<AnimationState>();
        if (owned) _states.push_back(std::move(owned));
        state._layer = this;
    }
    for (const auto& other : _states) {
        if (other.get() == &state) continue;
        other->_isPlaying = false;
        other->_weight = 0.0f;
    }
    // In the other modes a state resumes where it stands: at normalized time 0.5 it goes on from
    // there, but at 1.0 with an end time of 1.0 it restarts from zero.
    if (mode == FadeMode::FromStart || mode == FadeMode::NormalizedFromStart || HasRunToItsEnd(state))
        state.SetTime(0.0f);
    state._isPlaying = true;
    state._weight = 1.0f;
    _current = &state;
    return &state;
}

AnimationState* AnimationLayer::Play(const AnimationTransition& transition) {
    AnimationState* state = GetOrCreateState(transition);
    if (!state) return nullptr;
    Play(*state, transition.FadeDuration(), transition.GetFadeMode());
    // Applied after Play, so that Play's reset to time zero can't overwrite what the transition
    // sets.
    transition.Apply(*state);
    return state;
}

// Takes ownership and registers the state at weight zero without playing it. A null state is
// passed through as nullptr.
AnimationState* AnimationLayer::GetOrCreateWeightlessState(std::unique_ptr<AnimationState> state) {
    if (!state) return nullptr;
    AnimationState* adopted = state.get();
    adopted->_layer = this;
    adopted->_weight = 0.0f;
    _states.push_back(std::move(state));
    _deck->Enter(*adopted);
    return adopted;
}

AnimationState* AnimationLayer::GetOrCreateState(const AnimationTransition& transition) {
    // The lookup covers the whole deck, so the state found may sit on another layer. Play then
    // moves it to this one.
    if (AnimationState* found = _deck->FindState(transition.Key())) return found;
    return GetOrCreateWeightlessState(transition.CreateState());
}

void AnimationLayer::Advance(float deltaTime) {
    // By index and by address: a callback may play, add or move states.
    for (size_t i = 0; i < _states.size(); ++i) {
        // The raw pointer stays valid if a callback grows the vector, since only the owning
        // pointers move. The size is read again each round, so states added meanwhile are advanced
        // in the same pass.
        AnimationState* state = _states[i].get();
        if (state->_layer == this) state->Advance(deltaTime * _speed);
    }
}

std::unique_ptr<AnimationState> AnimationLayer::Release(AnimationState& state) {
    for (auto it = _states.begin(); it != _states.end(); ++it) {
        if (it->get() != &state) continue;
        std::unique_ptr<AnimationState> owned = std::move(*it);
        _states.erase(it);
        // Otherwise the layer would still name a state it no longer owns as its current one.
        if (_current.Get() == &state) _current = nullptr;
        return owned;
    }
    return nullptr;
}

// Only the speeds, weights and masks are copied. The states stay with the original, so the copy
// starts with an empty table and creates its own when it plays.
AnimationDeck::AnimationDeck(const AnimationDeck& other) : Cloneable<AnimationDeck>(other) {
    _graphSpeed = other._graphSpeed;
    for (const auto& layer : other._layers) {
        AnimationLayer& copy = Layer(layer->Index());
        copy.SetWeight(layer->Weight());
        copy.SetSpeed(layer->Speed());
        copy.SetMask(layer->Mask());
    }
}

// Fills any gap up to the index: asking an empty deck for layer 2 creates 0, 1 and 2, of which
// only layer 0 is given full weight here. A negative index means layer 0.
AnimationLayer& AnimationDeck::Layer(int index) {
    if (index < 0) index = 0;
    while (static_cast<int>(_layers.size()) <= index) {
        _layers.push_back(std::make_unique<AnimationLayer>(*this, static_cast<int>(_layers.size())));
        if (_layers.size() == 1) _layers[0]->SetWeight(1.0f);
    }
    return *_layers[static_cast<size_t>(index)];
}

AnimationState* AnimationDeck::FindState(const std::string& key) const {
    auto it = _table.find(key);
    return it == _table.end() ? nullptr : it->second;
}

void AnimationDeck::Enter(AnimationState& state) {
    // The first state entered under a key keeps it, as emplace does not overwrite. A state without
    // a key can't be found through the table.
    if (!state.Key().empty()) _table.emplace(state.Key(), &state);
}

AnimationState* AnimationDeck::Play(AnimationClip& clip, float fadeDuration, FadeMode mode) {
    AnimationLayer& layer = Layer(0);
    AnimationState* state = FindState(clip.Name());
    if (!state) {
        auto created = std::make_unique<ClipState>(&clip);
        // The key must be set before the layer adopts the state, because Enter reads it then.
        // Clips that share a name also share the first one's state.
        created->SetKey(clip.Name());
        state = layer.GetOrCreateWeightlessState(std::move(created));
    }
    return layer.Play(*state, fadeDuration, mode);
}

AnimationState* AnimationDeck::PlayFromStartAt(AnimationClip& clip, float normalizedTime) {
    AnimationState* state = Play(clip, 0.0f, FadeMode::FromStart);
    // Set after Play, since FromStart has just put the time back to zero.
    if (state) state->SetNormalizedTime(normalizedTime);
    return state;
}

// Speeds multiply: 0.1 s at graph speed 2 and layer speed 0.5 advances the states by 0.1 s.
void AnimationDeck::Evaluate(float deltaTime) {
    const float scaled = deltaTime * _graphSpeed;
    for (size_t i = 0; i < _layers.size(); ++i) _layers[i]->Advance(scaled);
}

void AnimationDeck::Update() { Evaluate(Time::DeltaTime()); }

}  // namespace platform
