/*
 * Turns an animator's humanoid bones into a physics ragdoll. FromAvatar collects the bone
 * transforms, AutoDetect scales the fallback capsule length to the left leg, and Create walks a
 * fixed table of parts from the pelvis outward, adding components to the bones. A part is built
 * after the one its joint connects to, so leaving a bone out also leaves out whatever depends on
 * it.
 */
#include "platform/animation/BipedRagdollBuilder.h"

#include <algorithm>

#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

BipedRagdollReferences BipedRagdollReferences::FromAvatar(const Animator& animator) {
    const auto bone = [&animator](HumanBodyBones which) { return animator.GetBoneTransform(which); };
    BipedRagdollReferences bones;
    bones.pelvis = bone(HumanBodyBones::Hips);
    bones.leftThigh = bone(HumanBodyBones::LeftUpperLeg);
    bones.leftCalf = bone(HumanBodyBones::LeftLowerLeg);
    bones.leftFoot = bone(HumanBodyBones::LeftFoot);
    bones.rightThigh = bone(HumanBodyBones::RightUpperLeg);
    bones.rightCalf = bone(HumanBodyBones::RightLowerLeg);
    bones.rightFoot = bone(HumanBodyBones::RightFoot);
    bones.spine = bone(HumanBodyBones::Spine);
    bones.chest = bone(HumanBodyBones::Chest);
    bones.head = bone(HumanBodyBones::Head);
    bones.leftUpperArm = bone(HumanBodyBones::LeftUpperArm);
    bones.leftForearm = bone(HumanBodyBones::LeftLowerArm);
    bones.leftHand = bone(HumanBodyBones::LeftHand);
    bones.rightUpperArm = bone(HumanBodyBones::RightUpperArm);
    bones.rightForearm = bone(HumanBodyBones::RightLowerArm);
    bones.rightHand = bone(HumanBodyBones::RightHand);
    return bones;
}

namespace {

float Distance(const Transform* a, const Transform* b) {
    // A missing end measures as 0, so the callers need no null checks of their own.
    return a && b ? (a->Position() - b->Position()).Magnitude() : 0.0f;
}

struct Part {
    Transform* bone;
    Transform* next;    // where the capsule ends
    Transform* parent;  // whose body the joint holds on to
    float massShare;
};

}  // namespace

BipedRagdollOptions BipedRagdollOptions::AutoDetect(const BipedRagdollReferences& bones) {
    BipedRagdollOptions options;
    // The left leg alone is measured: a thigh and calf of 0.45 each give an end length of 0.18.
    // With neither segment measurable, the default stays.
    const float legLength =
        Distance(bones.leftThigh, bones.leftCalf) + Distance(bones.leftCalf, bones.leftFoot);
    if (legLength > 0.0f) options.endLength = legLength * 0.2f;
    return options;
}

std::vector<Transform*> BipedRagdollBuilder::Create(const BipedRagdollReferences& b,
                                                    const BipedRagdollOptions& options) {
    // The trunk gets a single body, on the chest if there is one; the spine then just marks where
    // the pelvis capsule ends.
    Transform* torso = b.chest ? b.chest : b.spine;
    // Parents must come before the parts that hang from them, since the loop looks for them among
    // those already built. The shares add up to 1: at weight 75 the pelvis gets 15 and a calf 4.5.
    // The share of a skipped part is not handed to the others.
    const Part parts[] = {
        {b.pelvis, b.spine ? b.spine : b.head, nullptr, 0.2f},
        {b.leftThigh, b.leftCalf, b.pelvis, 0.1f},
        {b.leftCalf, b.leftFoot, b.leftThigh, 0.06f},
        {b.rightThigh, b.rightCalf, b.pelvis, 0.1f},
        {b.rightCalf, b.rightFoot, b.rightThigh, 0.06f},
        {torso, b.head, b.pelvis, 0.2f},
        {b.head, nullptr, torso, 0.08f},
        {b.leftUpperArm, b.leftForearm, torso, 0.05f},
        {b.leftForearm, b.leftHand, b.leftUpperArm, 0.05f},
        {b.rightUpperArm, b.rightForearm, torso, 0.05f},
        {b.rightForearm, b.rightHand, b.rightUpperArm, 0.05f},
    };
    std::vector<Transform*> built;
    for (const Part& part : parts) {
        if (!part.bone) continue;
        // Below the pelvis, a part whose parent was left out would hang from nothing.
        const bool isPelvis = &part == &parts[0];
        // Without a pelvis nothing enters the list, so every later part is skipped too.
        if (!isPelvis && std::find(built.begin(), built.end(), part.parent) == built.end()) continue;
        SceneObject* object = part.bone->GetSceneObject();
        auto* body = object->GetComponent<Rigidbody>();
        if (!body) body = object->AddComponent<Rigidbody>();
        // A body that was already there takes the new mass as well.
        body->SetMass(options.weight * part.massShare);
        if (!object->GetComponent<CapsuleCollider>()) {
            auto* capsule = object->AddComponent<CapsuleCollider>();
            const float length = part.next ? Distance(part.bone, part.next) : options.endLength;
            // The end length is also a lower bound: a bone 0.05 long with an end length of 0.15
            // gets a height of 0.15.
            capsule->SetHeight(std::max(length, options.endLength));
            capsule->SetRadius(std::max(length, options.endLength) * options.thickness);
            capsule->SetDirection(1);
        }
        if (part.parent) {
            auto* joint = object->GetComponent<ConfigurableJoint>();
            if (!joint) joint = object->AddComponent<ConfigurableJoint>();
            // The parent got its body in an earlier pass, so there is one to connect to.
            joint->SetConnectedBody(part.parent->GetSceneObject()->GetComponent<Rigidbody>());
        }
        built.push_back(part.bone);
    }
    return built;
}

}  // namespace platform
