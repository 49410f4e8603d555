/*
 * Stores references to the bones of a humanoid rig, the names of their objects, and a grab and an
 * aim point for each hand. The data sits in a plain struct which the component inherits, so the
 * copy constructor copies it in one step and RemapRefs then exchanges the references. The bone
 * getters return the stored references without asking the animator, so they reflect the authored
 * data or the last InsertBones run, and may be null.
 */
#pragma once

#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

// A field added here is copied along with the struct, but a new reference must also be added to
// RemapRefs.
struct HumanoidBodyTransformAuthored {
    using Bone = platform::Ref<platform::Transform>;

    // Source for InsertBones and GetBodyPoint; when it is empty the first does nothing and the
    // second returns null.
    platform::Ref<platform::Animator> _animator;
    // Not filled by InsertBones; it comes from the authored data or SetRoot.
    Bone _root;
    // From the hips upwards the spine fields run lower, middle, upper, then neck and head.
    Bone _hips, _lowerSpine, _middleSpine, _upperSpine, _neck, _head;
    Bone _rightHand, _rightLowerArm, _rightUpperArm, _rightShoulder;
    Bone _leftHand, _leftLowerArm, _leftUpperArm, _leftShoulder;
    Bone _rightThigh, _rightCalf, _rightFoot, _leftThigh, _leftCalf, _leftFoot;
    // Appended to the name of the hand's object to find the grab point among its children. A
    // changed suffix takes effect at the next InsertBones.
    std::string _grabSuffix = "_grab";
    Bone _handRightGrab, _handLeftGrab;
    // Works like the grab suffix, for the aim points.
    std::string _aimSuffix = "_aim";
    Bone _handRightAim, _handLeftAim;
    // Written together with the references, and blanked when the bone is not found. InsertBones
    // reads the two hand names back to build the names of the points.
    std::string _hipsName, _lowerSpineName, _middleSpineName, _upperSpineName, _neckName, _headName;
    std::string _rightThighName, _rightCalfName, _rightFootName, _leftThighName, _leftCalfName, _leftFootName;
    std::string _rightShoulderName, _rightUpperArmName, _rightLowerArmName, _rightHandName;
    std::string _leftShoulderName, _leftUpperArmName, _leftLowerArmName, _leftHandName;
};

// The bone map of a character's humanoid animator, with the grab and aim points of both hands.
class HumanoidBodyTransform : public platform::Cloneable<HumanoidBodyTransform>,
                              public HumanoidBodyTransformAuthored {
  public:
    using Bones = platform::HumanBodyBones;

    HumanoidBodyTransform() = default;
    // The copied references are the source's until RemapRefs exchanges them.
    HumanoidBodyTransform(const HumanoidBodyTransform& o) : Cloneable(o), HumanoidBodyTransformAuthored(o) {}

    platform::Animator* Animator() const { return _animator.Get(); }
    // Changes the reference alone. The bone table still describes the previous animator until
    // InsertBones runs, whereas GetBodyPoint follows the new one at once.
    void SetAnimator(platform::Animator* animator) { _animator = animator; }
    platform::Transform* Root() const { return _root.Get(); }
    void SetRoot(platform::Transform* root) { _root = root; }

    platform::Transform* Hips() const { return _hips.Get(); }
    platform::Transform* LowerSpine() const { return _lowerSpine.Get(); }
    platform::Transform* MiddleSpine() const { return _middleSpine.Get(); }
    platform::Transform* UpperSpine() const { return _upperSpine.Get(); }
    platform::Transform* Neck() const { return _neck.Get(); }
    platform::Transform* Head() const { return _head.Get(); }
    platform::Transform* RightHand() const { return _rightHand.Get(); }
    platform::Transform* RightLowerArm() const { return _rightLowerArm.Get(); }
    platform::Transform* RightUpperArm() const { return _rightUpperArm.Get(); }
    platform::Transform* RightShoulder() const { return _rightShoulder.Get(); }
    platform::Transform* LeftHand() const { return _leftHand.Get(); }
    platform::Transform* LeftLowerArm() const { return _leftLowerArm.Get(); }
    platform::Transform* LeftUpperArm() const { return _leftUpperArm.Get(); }
    platform::Transform* LeftShoulder() const { return _leftShoulder.Get(); }
    platform::Transform* RightThigh() const { return _rightThigh.Get(); }
    platform::Transform* RightCalf() const { return _rightCalf.Get(); }
    platform::Transform* RightFoot() const { return _rightFoot.Get(); }
    platform::Transform* LeftThigh() const { return _leftThigh.Get(); }
    platform::Transform* LeftCalf() const { return _leftCalf.Get(); }
    platform::Transform* LeftFoot() const { return _leftFoot.Get(); }
    // These four return the same stored points as GetGrabPoint and GetAimPoint do for the matching
    // hand.
    platform::Transform* HandRightGrab() const { return _handRightGrab.Get(); }
    platform::Transform* HandLeftGrab() const { return _handLeftGrab.Get(); }
    platform::Transform* HandRightAim() const { return _handRightAim.Get(); }
    platform::Transform* HandLeftAim() const { return _handLeftAim.Get(); }

    // Rebinds the animator and fills the bone map and the hand points from it; what the avatar
    // lacks stays empty.
    void InsertBones();
    // The hand's aim or grab point; none for any other bone.
    platform::Transform* GetAimPoint(Bones bone) const;
    platform::Transform* GetGrabPoint(Bones bone) const;
    // The animator's current transform of the bone.
    platform::Transform* GetBodyPoint(Bones bone) const;

    // Needed for the references only; the names and suffixes are plain strings that are complete
    // once copied.
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace varnel
