/*
 * Checks three rig components on small hierarchies built inside each test: the body part, the
 * humanoid bone map and the rotation clamp. The tests call the components directly and step no
 * frames, so an effect must be there as soon as the call returns. The journal serves the body
 * part's events, where the order of entries is part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/CharacterBodyPart.h"
#include "framework/character/ClockwiseRotationClampComponent.h"
#include "framework/character/HumanoidBodyTransform.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Bones = platform::HumanBodyBones;
using Journal = std::vector<std::string>;

class RigPartsTest : public platform::testing::WorldFixture {
  protected:
    // Notes the being events of a body part.
    void Listen(CharacterBodyPart& part) {
        // The order of these registrations does not decide the order in the journal, because they
        // go to three different events. The part raises the general event before the pool event
        // but after the destroy event.
        part.onAnyDispose().Add(&owner, 1, [this](IGameObjectBeing&) { journal.push_back("any"); });
        part.onDestroy().Add(&owner, 2, [this](IGameObjectBeing&) { journal.push_back("destroy"); });
        part.onReturnPool().Add(&owner, 3, [this](IGameObjectBeing&) { journal.push_back("pool"); });
    }

    platform::LifetimeToken owner;
    Journal journal;
};

// The pool return is raised on the member and heard on the part, which proves the forwarding.
TEST_F(RigPartsTest, ABodyPartForwardsItsPoolReturnAndItsDestructionAsBeingEvents) {
    SceneObject* object = SceneObject::Create("Limb");
    auto* member = object->AddComponent<GOPoolMember>();
    auto* part = object->AddComponent<CharacterBodyPart>();
    part->SetPoolMember(member);
    Listen(*part);
    part->onReturnPool();  // reaching it again registers no second time
    member->onReturnPool().Raise();
    EXPECT_EQ(journal, (Journal{"any", "pool"}));
    // Emptied so that the next check sees the destruction alone. An earlier pool return must not
    // keep the part from reporting it.
    journal.clear();
    platform::DestroyImmediate(object);
    EXPECT_EQ(journal, (Journal{"destroy", "any"}));
}

// References between objects of the template have to lead to the matching objects of the copy, not
// back into the template. The owner set at run time is the exception: it is dropped, and the copy
// falls back to its initial owner.
TEST_F(RigPartsTest, ACopiedBodyPartPointsIntoItsCopyAndStartsWithoutAnOwner) {
    platform::Template* made = platform::Template::Create("Rig");
    SceneObject* root = made->Root();
    auto* character = root->AddComponent<testing::StillActor>();
    SceneObject* limb = SceneObject::Create("Limb", &root->GetTransform());
    SceneObject* bone = SceneObject::Create("Bone", &limb->GetTransform());
    auto* part = limb->AddComponent<CharacterBodyPart>();
    part->_initialOwner = character;
    part->SetPoolMember(root->AddComponent<GOPoolMember>());
    part->SetPointed(&bone->GetTransform());
    part->_tagList = {"Arm"};
    auto* other = SceneObject::Create("Other")->AddComponent<testing::StillActor>();
    // This owner lies outside the template, so a copy that carried it over would fail the owner
    // check below.
    part->SetOwner(static_cast<IMainBehaviour*>(other));

    SceneObject* copy = platform::Instantiate(made);
    auto* copied = copy->GetTransform().Find("Limb")->GetSceneObject()->GetComponent<CharacterBodyPart>();
    EXPECT_EQ(copied->Owner(), copy->GetComponent<testing::StillActor>()) << "the copy's own initial owner";
    EXPECT_EQ(copied->PointedTransform(), copy->GetTransform().Find("Limb/Bone"));
    // The pointer slot base must lead to the same transform as the part's own accessor.
    EXPECT_EQ(static_cast<TransformPointerSlot*>(copied)->GetFinal(), copied->PointedTransform());
    EXPECT_EQ(copied->PoolMember(), copy->GetComponent<GOPoolMember>());
    EXPECT_EQ(copied->Tags(), (std::unordered_set<std::string>{"Arm"}));
}

// A rig whose animator knows both hands, the head and the hips; the left hand has a grab and an
// aim point, the right hand a grab point only.
TEST_F(RigPartsTest, TheBoneMapComesFromTheAnimatorAndTheHandPointsFromTheHandsChildren) {
    SceneObject* root = SceneObject::Create("Rig");
    auto* animator = root->AddComponent<platform::Animator>();
    // The role is registered with the animator separately from the object's name. "Pelvis" can
    // thus stand for the hips, which shows that the map does not depend on bone names.
    const auto bone = [&](const char* name, Bones which) {
        SceneObject* object = SceneObject::Create(name, &root->GetTransform());
        animator->SetBoneTransform(which, &object->GetTransform());
        return object;
    };
    SceneObject* left = bone("L_Hand", Bones::LeftHand);
    SceneObject* right = bone("R_Hand", Bones::RightHand);
    bone("Head", Bones::Head);
    bone("Pelvis", Bones::Hips);
    SceneObject* leftGrab = SceneObject::Create("L_Hand_grab", &left->GetTransform());
    SceneObject* leftAim = SceneObject::Create("L_Hand_aim", &left->GetTransform());
    SceneObject* rightGrab = SceneObject::Create("R_Hand_grab", &right->GetTransform());
    SceneObject::Create("R_Hand_aim", &leftGrab->GetTransform());  // not a direct child of the hand

    auto* body = root->AddComponent<HumanoidBodyTransform>();
    body->SetAnimator(animator);
    // The animator must be set before this call, which reads the bones from it and also stores
    // their names.
    body->InsertBones();
    EXPECT_EQ(body->Hips(), &root->GetTransform().Find("Pelvis")->GetSceneObject()->GetTransform());
    EXPECT_EQ(body->_hipsName, "Pelvis");
    EXPECT_EQ(body->Neck(), nullptr) << "a bone the avatar lacks stays empty";
    EXPECT_EQ(body->_neckName, "");
    // The points are found by name below the hand: "L_Hand" leads to "L_Hand_grab" and
    // "L_Hand_aim".
    EXPECT_EQ(body->GetGrabPoint(Bones::LeftHand), &leftGrab->GetTransform());
    EXPECT_EQ(body->GetAimPoint(Bones::LeftHand), &leftAim->GetTransform());
    EXPECT_EQ(body->GetGrabPoint(Bones::RightHand), &rightGrab->GetTransform());
    // An object named "R_Hand_aim" does exist, but under the left grab point, so a search through
    // the whole rig would wrongly find it.
    EXPECT_EQ(body->GetAimPoint(Bones::RightHand), nullptr);
    EXPECT_EQ(body->GetGrabPoint(Bones::Head), nullptr);
    EXPECT_EQ(body->GetBodyPoint(Bones::Head), body->Head());
}

TEST_F(RigPartsTest, TheRotationClampCutsOnlyTheAxesItIsSetFor) {
    auto* clamp = SceneObject::Create("Turret")->AddComponent<ClockwiseRotationClampComponent>();
    const auto transform = [](const char* name, float yaw) {
        platform::Transform& made = SceneObject::Create(name)->GetTransform();
        made.SetEulerAngles({0.0f, yaw, 0.0f});
        return &made;
    };
    clamp->_yawRotate = transform("Rotate", 0.0f);
    // The two directions leave an arc of 70 degrees, from -30 to 40, around the unrotated
    // transform.
    clamp->_fromYaw = transform("From", -30.0f);
    clamp->_toYaw = transform("To", 40.0f);
    // With all three switches off the angles must come back untouched, even a yaw of 90 that lies
    // outside the arc.
    clamp->ClampYaw = clamp->ClampPitch = clamp->ClampRoll = false;
    float yaw = 90.0f, pitch = -70.0f, roll = 15.0f;
    clamp->Clamp(yaw, pitch, roll);
    EXPECT_EQ(yaw, 90.0f);
    EXPECT_EQ(pitch, -70.0f);
    EXPECT_EQ(roll, 15.0f);

    clamp->ClampYaw = true;
    // The yaw is still 90 from the first call. It is cut to 39.99, which is 0.01 short of the end
    // direction; the tolerance of 0.001 is fine enough to reject exactly 40.
    clamp->Clamp(yaw, pitch, roll);
    EXPECT_NEAR(yaw, 39.99f, 1e-3f) << "cut to the room before the end direction";
    EXPECT_EQ(pitch, -70.0f);
}

}  // namespace
}  // namespace varnel
