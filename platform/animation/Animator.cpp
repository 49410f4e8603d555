#include "platform/animation/Animator.h"

namespace platform {

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    auto it = _bones.find(static_cast<int>(bone));
    return it == _bones.end() ? nullptr : it->second.Get();
}

void Animator::SetBoneTransform(HumanBodyBones bone, Transform* transform) {
    _bones[static_cast<int>(bone)] = transform;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

const std::string& Animator::PlayedState(int layer) const {
    static const std::string none;
    auto it = _playedStates.find(layer);
    return it != _playedStates.end() ? it->second : none;
}

void Animator::Evaluate() {
    _velocity = _pendingVelocity;
    _angularVelocity = _pendingAngularVelocity;
    _onAnimatorMove.Raise();
}

void Animator::Rebind() {
    _floats.clear();
    _bools.clear();
    _triggers.clear();
    _playedStates.clear();
    _velocity = _angularVelocity = _pendingVelocity = _pendingAngularVelocity = Vector3();
}

}  // namespace platform
