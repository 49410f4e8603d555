#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Transform.h"

namespace platform {

// The bones of a humanoid rig.
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LastBone,
};

// An animation clip asset.
class AnimationClip final : public Cloneable<AnimationClip, DataAsset> {
  public:
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds; }

  private:
    float _length = 0.0f;
};

struct AnimatorAuthored {
    std::unordered_map<int, Ref<Transform>> _bones;
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, bool> _bools;
    std::unordered_map<std::string, bool> _triggers;
};

// The animation system's component on a rig: parameters, for a humanoid rig its bone map, and the
// root motion of what it plays. Headless, the root motion is what was last set; after each
// evaluation (once a frame) the animator reports it to its root-motion listeners.
class Animator final : public Cloneable<Animator>, private AnimatorAuthored {
  public:
    Animator() = default;
    // A copy has the same parameters and bones and no root motion yet.
    Animator(const Animator& other) : Cloneable<Animator>(other), AnimatorAuthored(other) {}

    // Root-motion velocity (world units per second) and angular velocity (radians per second) of
    // the last evaluation.
    Vector3 Velocity() const { return _velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }
    // The root motion the played animation gives from the next evaluation on.
    void SetRootMotion(Vector3 velocity, Vector3 angularVelocity = Vector3()) {
        _pendingVelocity = velocity;
        _pendingAngularVelocity = angularVelocity;
    }
    // Takes the root motion in and raises onAnimatorMove; the frame loop calls it once a frame.
    void Evaluate();
    void Update() override { Evaluate(); }
    // Re-reads the bindings of the animated object: parameters, triggers and root motion start over.
    void Rebind();
    Event<>& onAnimatorMove() { return _onAnimatorMove; }

    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, Transform* transform);

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    // A trigger stays set until the controller consumes it (ConsumeTrigger) or it is reset.
    void SetTrigger(const std::string& name) { _triggers[name] = true; }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }
    // What the controller does when a transition takes the trigger: true when it was set.
    bool ConsumeTrigger(const std::string& name) { return _triggers.erase(name) > 0; }

    // Jumps the layer to the named state of the controller, from its start.
    void Play(const std::string& stateName, int layer = 0) { _playedStates[layer] = stateName; }
    // The state last played on the layer by name, empty when none was.
    const std::string& PlayedState(int layer = 0) const;

  private:
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _pendingVelocity;
    Vector3 _pendingAngularVelocity;
    std::unordered_map<int, std::string> _playedStates;

  private:
    Event<> _onAnimatorMove;
};

}  // namespace platform
