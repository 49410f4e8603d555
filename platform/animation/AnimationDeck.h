#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace platform {

class AnimationDeck;

// A layer of a deck: the states it owns, the one it plays now, its weight and its mask.
class AnimationLayer {
  public:
    AnimationLayer(AnimationDeck& deck, int index) : _deck(&deck), _index(index) {}
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    int Index() const { return _index; }
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    // Scales the advance of every state of the layer; 1 unless set.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AvatarMask* Mask() const { return _mask.Get(); }
    void SetMask(AvatarMask* mask) { _mask = mask; }
    AnimationDeck& Deck() const { return *_deck; }

    // Plays the state on this layer (moving it here from another layer of the deck); the other
    // states of the layer stop advancing. The FromStart modes restart the state, and so does any
    // mode for a state that has run forward to its end; a state short of its end goes on from where
    // it stands. Returns the state.
    AnimationState* Play(AnimationState& state, float fadeDuration = 0.0f,
                         FadeMode mode = FadeMode::FixedSpeed);
    // The transition's state on this deck (made here when missing), played with the transition's
    // fade and then given the transition's settings.
    AnimationState* Play(const AnimationTransition& transition);
    // Takes a state made outside the deck in, without weight and not playing, and enters it in the
    // deck's table under its key when that key is free.
    AnimationState* GetOrCreateWeightlessState(std::unique_ptr<AnimationState> state);
    // The transition's state in the deck's table, made on this layer when missing.
    AnimationState* GetOrCreateState(const AnimationTransition& transition);
    AnimationState* CurrentState() const { return _current.Get(); }
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return _states; }

  private:
    friend class AnimationDeck;
    void Advance(float deltaTime);
    std::unique_ptr<AnimationState> Release(AnimationState& state);

    AnimationDeck* _deck;
    int _index;
    float _weight = 0.0f;
    float _speed = 1.0f;
    Ref<AvatarMask> _mask;
    Ref<AnimationState> _current;
    std::vector<std::unique_ptr<AnimationState>> _states;
};

// The animation component of an animated object: layers of states, a table of states by key and
// one speed for the whole graph. Each frame every playing state advances by the frame time times
// its speed times the graph speed, and raises its named and end events as it crosses them.
class AnimationDeck final : public Cloneable<AnimationDeck> {
  public:
    AnimationDeck() = default;
    // A copy has the same layer settings and no states.
    AnimationDeck(const AnimationDeck& other);

    // Layers are made up to the index asked for; layer 0 starts with full weight.
    AnimationLayer& Layer(int index);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    AnimationState* FindState(const std::string& key) const;
    bool TryGetState(const std::string& key, AnimationState*& state) const {
        state = FindState(key);
        return state != nullptr;
    }
    float GraphSpeed() const { return _graphSpeed; }
    void SetGraphSpeed(float speed) { _graphSpeed = speed; }

    // The clip's state on layer 0 (keyed by the clip's name), played with the fade.
    AnimationState* Play(AnimationClip& clip, float fadeDuration = 0.0f,
                         FadeMode mode = FadeMode::FixedSpeed);
    AnimationState* Play(const AnimationTransition& transition) { return Layer(0).Play(transition); }
    // Plays the clip's state on layer 0 from its start with no fade, then moves it to the
    // normalised time without raising the events in between.
    AnimationState* PlayFromStartAt(AnimationClip& clip, float normalizedTime);

    // Advances every playing state by deltaTime (scaled by the graph speed); the frame loop calls
    // it with the frame time.
    void Evaluate(float deltaTime);
    void Update() override;

  private:
    friend class AnimationLayer;
    void Enter(AnimationState& state);

    std::vector<std::unique_ptr<AnimationLayer>> _layers;
    std::unordered_map<std::string, AnimationState*> _table;
    float _graphSpeed = 1.0f;
};

}  // namespace platform
