/*
 * Fills a table of bone references and object names from a humanoid animator, then finds the grab
 * and aim points of both hands by name. InsertBones needs the animator to be set, and it must read
 * the hand bones before the points, whose names are built from the hands' names. GetAimPoint and
 * GetGrabPoint return what was stored, while GetBodyPoint asks the animator on every call.
 */
#include "framework/character/HumanoidBodyTransform.h"

#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// Searches immediate children and returns the first with exactly this name; a point nested deeper
// is not found. A null parent gives null, so a missing hand leaves its points empty.
platform::Transform* DirectChild(const platform::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        platform::Transform* child = parent->GetChild(i);
        if (child->GetSceneObject()->Name() == name) return child;
    }
    return nullptr;
}
}  // namespace

void HumanoidBodyTransform::InsertBones() {
    platform::Animator* animator = _animator.Get();
    // Without an animator the table keeps its earlier contents instead of being cleared.
    if (!animator) return;
    animator->Rebind();
    // Writes reference and name as a pair, so a bone the avatar lacks also wipes what an earlier
    // run left in both.
    const auto insert = [animator](Bone& bone, std::string& name, Bones which) {
        platform::Transform* found = animator->GetBoneTransform(which);
        bone = found;
        name = found ? found->GetSceneObject()->Name() : std::string();
    };
    insert(_head, _headName, Bones::Head);
    // The field names differ from the enum here: upper is UpperChest, middle is Chest and lower is
    // Spine. Without an upper chest bone the upper spine stays empty; it does not fall back to the
    // chest.
    insert(_upperSpine, _upperSpineName, Bones::UpperChest);
    insert(_middleSpine, _middleSpineName, Bones::Chest);
    insert(_lowerSpine, _lowerSpineName, Bones::Spine);
    insert(_hips, _hipsName, Bones::Hips);
    insert(_neck, _neckName, Bones::Neck);
    insert(_rightHand, _rightHandName, Bones::RightHand);
    insert(_rightLowerArm, _rightLowerArmName, Bones::RightLowerArm);
    insert(_rightUpperArm, _rightUpperArmName, Bones::RightUpperArm);
    insert(_rightShoulder, _rightShoulderName, Bones::RightShoulder);
    insert(_leftHand, _leftHandName, Bones::LeftHand);
    insert(_leftLowerArm, _leftLowerArmName, Bones::LeftLowerArm);
    insert(_leftUpperArm, _leftUpperArmName, Bones::LeftUpperArm);
    insert(_leftShoulder, _leftShoulderName, Bones::LeftShoulder);
    insert(_rightThigh, _rightThighName, Bones::RightUpperLeg);
    insert(_rightCalf, _rightCalfName, Bones::RightLowerLeg);
    insert(_rightFoot, _rightFootName, Bones::RightFoot);
    insert(_leftThigh, _leftThighName, Bones::LeftUpperLeg);
    insert(_leftCalf, _leftCalfName, Bones::LeftLowerLeg);
    insert(_leftFoot, _leftFootName, Bones::LeftFoot);
    // With a right hand object named Hand_R and the default suffixes, the points are its children
    // Hand_R_grab and Hand_R_aim.
    _handRightGrab = DirectChild(_rightHand.Get(), _rightHandName + _grabSuffix);
    _handLeftGrab = DirectChild(_leftHand.Get(), _leftHandName + _grabSuffix);
    _handRightAim = DirectChild(_rightHand.Get(), _rightHandName + _aimSuffix);
    _handLeftAim = DirectChild(_leftHand.Get(), _leftHandName + _aimSuffix);
}

platform::Transform* HumanoidBodyTransform::GetAimPoint(Bones bone) const {
    if (bone == Bones::LeftHand) return _handLeftAim.Get();
    if (bone == Bones::RightHand) return _handRightAim.Get();
    return nullptr;
}

platform::Transform* HumanoidBodyTransform::GetGrabPoint(Bones bone) const {
    if (bone == Bones::LeftHand) return _handLeftGrab.Get();
    if (bone == Bones::RightHand) return _handRightGrab.Get();
    return nullptr;
}

platform::Transform* HumanoidBodyTransform::GetBodyPoint(Bones bone) const {
    platform::Animator* animator = _animator.Get();
    // Does not touch the stored table, so it also works before InsertBones has run.
    return animator ? animator->GetBoneTransform(bone) : nullptr;
}

void HumanoidBodyTransform::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_animator);
    // Lists all 25 bone fields of the authored struct, the root and the four hand points included.
    for (Bone* bone : {&_root,          &_hips,          &_lowerSpine,   &_middleSpine,   &_upperSpine,
                       &_neck,          &_head,          &_rightHand,    &_rightLowerArm, &_rightUpperArm,
                       &_rightShoulder, &_leftHand,      &_leftLowerArm, &_leftUpperArm,  &_leftShoulder,
                       &_rightThigh,    &_rightCalf,     &_rightFoot,    &_leftThigh,     &_leftCalf,
                       &_leftFoot,      &_handRightGrab, &_handLeftGrab, &_handRightAim,  &_handLeftAim})
        map.RemapInPlace(*bone);
}

}  // namespace varnel
