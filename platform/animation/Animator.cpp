/*
 * Keeps an animator's parameters and bones, and tells state behaviours when their state is
 * entered, stays current or is left. Names are hashed to integer ids, which key the parameters
 * and, together with the layer, find a declared state. Play only records a name per layer;
 * Evaluate later compares it with the name last announced there, calls the behaviours, and then
 * publishes the root motion and raises the move event.
 */
#include "platform/animation/Animator.h"

#include <cstdint>

namespace platform {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return shortNameHash == Animator::StringToHash(name);
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and machines, as stored ids need.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would alter the upper bits and make ids differ between platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    auto it = _bones.find(static_cast<int>(bone));
    return it == _bones.end() ? nullptr : it->second.Get();
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* transform) {
    _bones[static_cast<int>(bone)] = transform;
}

float Animator::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

int Animator::GetInteger(int id) const {
    auto it = _ints.find(id);
    return it == _ints.end() ? 0 : it->second;
}

bool Animator::GetBool(int id) const {
    auto it = _bools.find(id);
    return it != _bools.end() && it->second;
}

const std::string& Animator::PlayedState(int layer) const {
    // Static, so the reference returned for a layer without an entry stays valid after the call.
    static const std::string none;
    auto it = _playedStates.find(layer);
    return it != _playedStates.end() ? it->second : none;
}

void Animator::AddState(const std::string& name, float length, int layer) {
    StateOrAdd(name, layer).length = length;
}

detail::AnimatorStateDefinition& Animator::StateOrAdd(const std::string& name, int layer) {
    const int hash = StringToHash(name);
    if (const auto* found = FindState(hash, layer))
        return const_cast<detail::AnimatorStateDefinition&>(*found);
    // The reference returned from here holds only until the next state is added, as growth may
    // move the elements.
    _states.push_back({name, hash, layer, 0.0f, {}});
    return _states.back();
}

const detail::AnimatorStateDefinition* Animator::FindState(int nameHash, int layer) const {
    for (const auto& state : _states) {
        if (state.layer == layer && state.nameHash == nameHash) return &state;
    }
    return nullptr;
}

void Animator::NotifyState(StateCall call, int nameHash, int layer) {
    // Looked up again for every behaviour: a behaviour may declare states or attach behaviours.
    for (size_t i = 0;; ++i) {
        const detail::AnimatorStateDefinition* state = FindState(nameHash, layer);
        // Ends the loop after the last behaviour, and also covers a played name that was never
        // declared on this layer.
        if (!state || i >= state->behaviours.size()) return;
        const AnimatorStateInfo info{nameHash, state->length};
        StateBehaviour& behaviour = state->behaviours[i];
        switch (call) {
            case StateCall::Enter:
                behaviour.OnStateEnter(*this, info, layer);
                break;
            case StateCall::Update:
                behaviour.OnStateUpdate(*this, info, layer);
                break;
            case StateCall::Exit:
                behaviour.OnStateExit(*this, info, layer);
                break;
        }
    }
}

void Animator::RunStateBehaviours() {
    // Without declared states there is nobody to tell; a state declared later is told of its entry
    // at the next evaluation.
    if (_states.empty()) return;
    // Layers are looked up again after every call, as a behaviour may play states or rebind.
    int layer = 0;
    // upper_bound finds the next higher layer without keeping an iterator across the calls: with
    // layers 0 and 2 played, 0 leads to 2 and 2 leads to the end.
    for (auto it = _playedStates.begin(); it != _playedStates.end(); it = _playedStates.upper_bound(layer)) {
        layer = it->first;
        std::string& entered = _enteredStates[layer];
        if (entered == it->second) {
            NotifyState(StateCall::Update, StringToHash(entered), layer);
            continue;
        }
        const bool hadLeft = !entered.empty();
        const int left = StringToHash(entered);
        // Recorded before the calls, with both hashes already taken, since a behaviour that calls
        // Rebind clears the maps these references point into. A Play made on this layer during the
        // calls is noticed at the next evaluation.
        entered = it->second;
        const int played = StringToHash(entered);
        if (hadLeft) NotifyState(StateCall::Exit, left, layer);
        NotifyState(StateCall::Enter, played, layer);
    }
}

void Animator::Evaluate() {
    // Runs first, so root motion set by a behaviour is already taken in below and seen by the move
    // listeners.
    RunStateBehaviours();
    _velocity = _pendingVelocity;
    _angularVelocity = _pendingAngularVelocity;
    _onAnimatorMove.Raise();
}

void Animator::Rebind() {
    _floats.clear();
    _ints.clear();
    _bools.clear();
    _triggers.clear();
    _playedStates.clear();
    // With this emptied, the next state played on a layer is announced as entered with no exit
    // before it. Declared states, their behaviours, bones and speed are kept.
    _enteredStates.clear();
    _velocity = _angularVelocity = _pendingVelocity = _pendingAngularVelocity = Vector3();
}

}  // namespace platform
