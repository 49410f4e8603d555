#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/Ref.h"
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

// The animation system's component on a rig: parameters and, for a humanoid rig, its bone map.
class Animator final : public Cloneable<Animator> {
  public:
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

  private:
    std::unordered_map<int, Ref<Transform>> _bones;
    std::unordered_map<std::string, float> _floats;
    std::unordered_map<std::string, bool> _bools;
    std::unordered_map<std::string, bool> _triggers;
};

}  // namespace platform
