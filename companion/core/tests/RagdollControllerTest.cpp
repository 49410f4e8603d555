/*
 * Checks a controller that switches a character between animation and physics by driving its
 * bones' bodies, their colliders and the animator together. The fixture builds the character
 * inactive and lists its bones with the controller, and each test activates it when its settings
 * are ready. Waking gathers the colliders from the listed bodies, so collider checks come after
 * activation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/RagdollController.h"
#include "platform/animation/Animator.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

class RagdollControllerTest : public platform::testing::WorldFixture {
  protected:
    // A character with an animator and three bones of masses 1, 1 and 2; the last bone has no collider.
    void SetUp() override {
        character = platform::SceneObject::Create("Character");
        // Left inactive when the setup ends, so a test can still change settings that the
        // controller reads as it wakes or starts.
        character->SetActive(false);
        animator = character->AddComponent<platform::Animator>();
        // Unequal masses with a total of 4 let the mass test tell scaling from an even split.
        const float masses[] = {1, 1, 2};
        for (int i = 0; i < 3; ++i) {
            platform::SceneObject* bone =
                platform::SceneObject::Create("Bone" + std::to_string(i), &character->GetTransform());
            bodies.push_back(bone->AddComponent<platform::Rigidbody>());
            bodies.back()->SetMass(masses[i]);
            // The last bone goes without a collider, so the controller has to cope with fewer
            // colliders than bodies.
            if (i < 2) bone->AddComponent<platform::SphereCollider>();
        }
        ragdoll = character->AddComponent<RagdollController>();
        // Lists the bodies in bone order; the tests rely on the same indices in both vectors.
        for (platform::Rigidbody* body : bodies) ragdoll->rigidbodies.emplace_back(body);
    }

    platform::SceneObject* character = nullptr;
    platform::Animator* animator = nullptr;
    std::vector<platform::Rigidbody*> bodies;
    RagdollController* ragdoll = nullptr;
};

TEST_F(RagdollControllerTest, SwitchingBackAndForthDrivesBodiesCollidersAndAnimator) {
    character->SetActive(true);
    ASSERT_EQ(ragdoll->Colliders().size(), 2u) << "only the bones with a collider";
    // The velocity is given to each bone as it is, not shared out between them or scaled by mass.
    ragdoll->ConvertToRagdoll({0, 0, 3});
    EXPECT_TRUE(ragdoll->ConvertedToRagdoll());
    // The animator has to be off while physics moves the bones, otherwise both would write the
    // same transforms.
    EXPECT_FALSE(animator->Enabled());
    for (platform::Rigidbody* body : bodies) {
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_EQ(body->Velocity(), (platform::Vector3{0, 0, 3}));
    }
    for (const auto& collider : ragdoll->Colliders()) EXPECT_TRUE(collider->Enabled());

    // Each change made above is undone: bodies kinematic, colliders off, animator on.
    ragdoll->ConvertToNormal(platform::Vector3::zero);
    EXPECT_FALSE(ragdoll->ConvertedToRagdoll());
    EXPECT_TRUE(animator->Enabled());
    for (platform::Rigidbody* body : bodies) EXPECT_TRUE(body->IsKinematic());
    for (const auto& collider : ragdoll->Colliders()) EXPECT_FALSE(collider->Enabled());
}

TEST_F(RagdollControllerTest, ARagdollOnALayerMovesEveryBone) {
    character->SetActive(true);
    ragdoll->ConvertToRagdoll(7, platform::Vector3::zero);
    for (platform::Rigidbody* body : bodies) EXPECT_EQ(body->GetSceneObject()->Layer(), 7);
    // The new layer goes to the bones alone; the character's root object keeps layer 0.
    EXPECT_EQ(character->Layer(), 0);
}

TEST_F(RagdollControllerTest, KinematicOnStartWaitsForTheStart) {
    ragdoll->SetKinematicOnStart(true);
    character->SetActive(true);
    // Waking leaves the bodies dynamic. The setting is applied at the start, which comes with the
    // first step, and it switches the colliders off as well.
    EXPECT_FALSE(bodies[0]->IsKinematic());
    Step();
    for (platform::Rigidbody* body : bodies) EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(ragdoll->Colliders()[0]->Enabled());
}

TEST_F(RagdollControllerTest, TotalMassKeepsTheProportions) {
    character->SetActive(true);
    ragdoll->SetTotalMass(100);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Old total mass : 4"}));
    // Each mass is multiplied by new total / old total, here 100 / 4 = 25, so 1, 1 and 2 become
    // 25, 25 and 50.
    EXPECT_FLOAT_EQ(bodies[0]->Mass(), 25);
    EXPECT_FLOAT_EQ(bodies[1]->Mass(), 25);
    EXPECT_FLOAT_EQ(bodies[2]->Mass(), 50);
}

TEST_F(RagdollControllerTest, ACloneCarriesTheBonesSettingAndNoneOfTheForm) {
    ragdoll->SetKinematicOnStart(true);
    character->SetActive(true);
    // Converted before cloning, so that the clone's normal form below can't be mistaken for a
    // state that was simply copied.
    ragdoll->ConvertToRagdoll();
    auto copy = ragdoll->Clone();
    // Casting to a reference throws if the clone has another type, so no null check is needed. The
    // copy has to stay in scope as long as this reference is used.
    auto& clone = dynamic_cast<RagdollController&>(*copy);
    EXPECT_TRUE(clone.SetKinematicOnStart());
    // The list of bodies is carried over, while the collider list is runtime state that the clone
    // rebuilds when it wakes.
    EXPECT_EQ(clone.Rigidbodies().size(), 3u);
    EXPECT_FALSE(clone.ConvertedToRagdoll());
    EXPECT_TRUE(clone.Colliders().empty()) << "gathered at its own wake-up";
}

}  // namespace
}  // namespace tavik
