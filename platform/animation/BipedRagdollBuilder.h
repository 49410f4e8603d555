#pragma once

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/objects/Transform.h"

namespace platform {

// The bones a biped ragdoll is built on; a missing one is left out with the parts hanging from it.
struct BipedRagdollReferences {
    Transform* pelvis = nullptr;
    Transform* leftThigh = nullptr;
    Transform* leftCalf = nullptr;
    Transform* leftFoot = nullptr;
    Transform* rightThigh = nullptr;
    Transform* rightCalf = nullptr;
    Transform* rightFoot = nullptr;
    Transform* spine = nullptr;
    Transform* chest = nullptr;
    Transform* head = nullptr;
    Transform* leftUpperArm = nullptr;
    Transform* leftForearm = nullptr;
    Transform* leftHand = nullptr;
    Transform* rightUpperArm = nullptr;
    Transform* rightForearm = nullptr;
    Transform* rightHand = nullptr;

    // The bones of a humanoid animator's avatar.
    static BipedRagdollReferences FromAvatar(const Animator& animator);
};

struct BipedRagdollOptions {
    // Total mass, shared out over the parts.
    float weight = 75.0f;
    // Capsule radius as a share of each part's length.
    float thickness = 0.25f;
    // The length of a part with no bone after it to measure to.
    float endLength = 0.15f;

    // What fits the rig: the end length follows the size of the skeleton.
    static BipedRagdollOptions AutoDetect(const BipedRagdollReferences& bones);
};

// Builds a ragdoll on a biped rig: on each main bone a rigid body, a capsule along the bone and,
// below the pelvis, a joint to the body of the bone it hangs from. Bones that already carry a body
// or a capsule keep theirs.
namespace BipedRagdollBuilder {
// The bones that got a part, pelvis first.
std::vector<Transform*> Create(const BipedRagdollReferences& bones, const BipedRagdollOptions& options);
}  // namespace BipedRagdollBuilder

}  // namespace platform
