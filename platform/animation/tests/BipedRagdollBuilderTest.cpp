/*
 * Builds a partial skeleton in the scene, runs the ragdoll builder on it and checks the bodies,
 * joints and capsules that result. The bones go through the animator's avatar mapping, so
 * FromAvatar and AutoDetect are exercised along with Create.
 */
#include <gtest/gtest.h>

#include "platform/animation/BipedRagdollBuilder.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class BipedRagdollBuilderTest : public testing::WorldFixture {
  protected:
    // Creates one bone under its parent and registers it with the animator. Parents have to be
    // made first, as their transforms are passed in here.
    Transform* Bone(const char* name, HumanBodyBones which, Vector3 at, Transform* parent) {
        SceneObject* made = SceneObject::Create(name, parent);
        made->GetTransform().SetPosition(at);
        animator->SetBoneTransform(which, &made->GetTransform());
        return &made->GetTransform();
    }

    Animator* animator = SceneObject::Create("Rig")->AddComponent<Animator>();
};

TEST_F(BipedRagdollBuilderTest, EachMainBoneGetsABodyACapsuleAndAJointToWhatItHangsFrom) {
    Transform* hips = Bone("Hips", HumanBodyBones::Hips, {0, 1, 0}, animator->GetTransform());
    Transform* spine = Bone("Spine", HumanBodyBones::Spine, {0, 1.3f, 0}, hips);
    Transform* head = Bone("Head", HumanBodyBones::Head, {0, 1.7f, 0}, spine);
    Transform* arm = Bone("LArm", HumanBodyBones::LeftUpperArm, {0.3f, 1.5f, 0}, spine);
    Transform* forearm = Bone("LForearm", HumanBodyBones::LeftLowerArm, {0.6f, 1.5f, 0}, arm);
    Bone("LHand", HumanBodyBones::LeftHand, {0.8f, 1.5f, 0}, forearm);
    // A calf without its thigh hangs from nothing and is left out.
    Bone("LCalf", HumanBodyBones::LeftLowerLeg, {0.2f, 0.5f, 0}, hips);

    const auto bones = BipedRagdollReferences::FromAvatar(*animator);
    // Neither leg segment can be measured, as thigh and foot are missing, so AutoDetect leaves the
    // end length at 0.15.
    const auto built = BipedRagdollBuilder::Create(bones, BipedRagdollOptions::AutoDetect(bones));
    // The order is that of the builder's table. With no chest bone, the spine carries the torso
    // part.
    EXPECT_EQ(built, (std::vector<Transform*>{hips, spine, head, arm, forearm}));
    EXPECT_EQ(hips->GetSceneObject()->GetComponent<Joint>(), nullptr) << "the pelvis is the root";
    EXPECT_EQ(head->GetSceneObject()->GetComponent<ConfigurableJoint>()->ConnectedBody(),
              spine->GetSceneObject()->GetComponent<Rigidbody>());
    EXPECT_EQ(forearm->GetSceneObject()->GetComponent<ConfigurableJoint>()->ConnectedBody(),
              arm->GetSceneObject()->GetComponent<Rigidbody>());
    auto* capsule = arm->GetSceneObject()->GetComponent<CapsuleCollider>();
    EXPECT_NEAR(capsule->Height(), 0.3f, 1e-4f) << "as long as the bone to the next one";
    // A quarter of the 0.3 between upper arm and forearm, from the default thickness of 0.25.
    EXPECT_NEAR(capsule->Radius(), 0.075f, 1e-4f);
    float mass = 0.0f;
    for (Transform* bone : built) mass += bone->GetSceneObject()->GetComponent<Rigidbody>()->Mass();
    EXPECT_GT(mass, 0.0f);

    // Building again over the same bones must find the existing capsules instead of adding more.
    BipedRagdollBuilder::Create(bones, BipedRagdollOptions());
    EXPECT_EQ(arm->GetSceneObject()->GetComponents<CapsuleCollider>().size(), 1u)
        << "a second build adds nothing";
}

}  // namespace
}  // namespace platform
