/*
 * Tests how a character model is attached to its data and then used: placed under the parent, its
 * pivots published, its pivots moved for animation plays, and its ragdoll built and released. The
 * rig fixture supplies the data, the models and the log that the expectations read. Setting a
 * model is the entry step, since pivots and the offset table come from the model that was set. The
 * last test works on the model's humanoid component directly, without handing the model to the
 * data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/detection/TagContainer.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/possession/tests/CharacterRigFixture.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using Strings = std::vector<std::string>;
using platform::SceneObject;
using platform::Vector3;

using CharacterRigTest = testing::CharacterRigFixture;

TEST_F(CharacterRigTest, ANewModelIsPlacedUnderTheParentAndPublishesItsPivots) {
    Data().onCharacterInstanceChanged().Add(
        &owner, 1, [this](varnel::IMainBehaviour*, SceneObject* old, SceneObject* now) {
            journal.push_back((old ? old->Name() : "-") + ">" + (now ? now->Name() : "-"));
        });
    SceneObject* model = Model("Knight", false);
    // A scale of 2 is given on purpose, since placing the model must reset it to one.
    model->GetTransform().SetLocalScale({2, 2, 2});
    Data().SetCharacterInstance(model);
    // The same model again must end early: there is one journal entry, and the missing offset
    // keeper is logged once rather than twice.
    Data().SetCharacterInstance(model);
    EXPECT_EQ(journal, (Journal{"->Knight"}));
    EXPECT_EQ(model->GetTransform().Parent()->GetSceneObject()->Name(), "ModelParent");
    EXPECT_EQ(model->GetTransform().Position(), Vector3(1, 3, 3));
    EXPECT_EQ(model->GetTransform().LocalScale(), Vector3::one);
    EXPECT_EQ(Pivot(hand), model->GetTransform().Find("RightHand"));
    EXPECT_EQ(Data().HumanoidCharacterInstance(), model->GetComponent<QVHumanoidCharacter>());
    EXPECT_EQ(log.Errors(), (Strings{"Offset keeper not found on Knight"}));
    EXPECT_EQ(Data().GetPivotOffsetDictionary(), nullptr) << "the table stays as it was";
}

TEST_F(CharacterRigTest, TheSameModelAgainChangesNothing) {
    SceneObject* model = Model("Knight");
    // With nullptr in first place and the model in second, the model itself becomes the instance,
    // as the last expectation shows. The listeners are added after this write, so the journal
    // holds just what the second, equal write raises, which is nothing.
    Data().SetCharacterPrefab({nullptr, model});
    Data().onCharacterPrefabChanged().Add(
        &owner, 1, [this](varnel::IMainBehaviour*, auto, auto) { journal.push_back("prefab"); });
    Data().onCharacterInstanceChanged().Add(
        &owner, 2, [this](varnel::IMainBehaviour*, auto, auto) { journal.push_back("instance"); });
    Data().SetCharacterPrefab({nullptr, model});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Data().CharacterInstance(), model);
}

// Two setups of "Aim": the first moves the hand, the second the hand and the spine; "Reload"
// moves the hand only.
TEST_F(CharacterRigTest, PivotsTakeTheirFirstListedPoseAndAllGoBackTogether) {
    SceneObject* model = Model("Knight");
    auto* keeperOfOffsets = model->GetComponent<QVAnimPlayPivotOffsetKeeper>();
    keeperOfOffsets->_offsetSetups = {
        {"Aim", {Pose(hand, 1)}}, {"Aim", {Pose(hand, 2), Pose(spine, 3)}}, {"Reload", {Pose(hand, 4)}}};
    Data().SetCharacterInstance(model);
    // Start poses of 9 and 8 match none of the listed offsets, so each later value tells which
    // step wrote it.
    Pivot(hand)->SetLocalPosition({9, 0, 0});
    Pivot(spine)->SetLocalPosition({8, 0, 0});
    varnel::ClipdeckPlayData aim, reload, unnamed;
    aim._key = "Aim";
    reload._key = "Reload";
    varnel::PivotOffsetData pose;
    // The spine is listed in the second Aim setup alone and is still found there, so the search
    // does not end at the first setup with a matching key. Reload lists no spine, and a play data
    // without a key finds nothing.
    ASSERT_TRUE(Data().TryGetAnimPlayOffset(&aim, spine, pose));
    EXPECT_EQ(pose.LocalPositionOffset.x, 3.0f);
    EXPECT_FALSE(Data().TryGetAnimPlayOffset(&reload, spine, pose));
    EXPECT_FALSE(Data().TryGetAnimPlayOffset(&unnamed, hand, pose));

    Data().HandleAnimPlayPivotOffsets(&unnamed);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 9.0f) << "a play data without a key moves nothing";
    // The hand takes 1 from the first Aim setup, not 2 from the second, while the spine takes 3
    // from the second.
    Data().HandleAnimPlayPivotOffsets(&aim);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 1.0f);
    EXPECT_EQ(Pivot(spine)->LocalPosition().x, 3.0f);
    Data().HandleAnimPlayPivotOffsets(&reload);
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 4.0f);
    // The remembered pose is kept per pivot. The hand went 9, 1, 4 and returns to 1, the pose
    // before Reload, not to 9. The spine went 8, 3 and Reload did not touch it, so its remembered
    // pose is still 8.
    Data().SetPreviousPivotOffsets();
    EXPECT_EQ(Pivot(hand)->LocalPosition().x, 1.0f) << "back to the pose it had before the last move";
    EXPECT_EQ(Pivot(spine)->LocalPosition().x, 8.0f);
}

TEST_F(CharacterRigTest, TheAuthoringStepsBuildAKinematicRagdollThatDoRagdollLetsGo) {
    SceneObject* model = Model("Knight");
    SceneObject* bones = SceneObject::Create("Armature", &model->GetTransform());
    auto* animator = bones->AddComponent<platform::Animator>();
    // Makes a bone under its parent and registers it with the animator, so that the humanoid can
    // find it by body part. The position is set in world space after parenting, so the thigh's
    // height of 0.9 is not added to the hips' height of 1.
    const auto bone = [&](const char* name, platform::HumanBodyBones which, Vector3 at,
                          platform::Transform* parent) {
        SceneObject* made = SceneObject::Create(name, parent);
        made->GetTransform().SetPosition(at);
        animator->SetBoneTransform(which, &made->GetTransform());
        return &made->GetTransform();
    };
    platform::Transform* hips =
        bone("Hips", platform::HumanBodyBones::Hips, {0, 1, 0}, &bones->GetTransform());
    platform::Transform* thigh =
        bone("LThigh", platform::HumanBodyBones::LeftUpperLeg, {0.2f, 0.9f, 0}, hips);
    bone("LCalf", platform::HumanBodyBones::LeftLowerLeg, {0.2f, 0.5f, 0}, thigh);
    auto* skin = SceneObject::Create("Skin", &model->GetTransform())->AddComponent<platform::MeshRenderer>();
    // Skin carries a renderer tag and Hat does not, so a lookup by "Body" must find exactly one
    // renderer.
    skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("Body");
    SceneObject::Create("Hat", &model->GetTransform())->AddComponent<platform::MeshRenderer>();

    auto* humanoid = model->GetComponent<QVHumanoidCharacter>();
    humanoid->UpdateCharacter();
    // The second run must not build the ragdoll again: "Creating Ragdoll!" is logged once while
    // the other message comes twice, and there are still three bodies.
    humanoid->UpdateCharacter();
    EXPECT_EQ(log.Messages(),
              (Strings{"Creating Ragdoll!", "Does nothing for now.", "Does nothing for now."}));
    EXPECT_EQ(humanoid->Animator(), animator);
    EXPECT_NE(humanoid->ClipdeckComponent(), nullptr);
    EXPECT_EQ(humanoid->_pivotSetups[0].Pivot.Get(), model->GetTransform().Find("RightHand"));
    // An assertion that ends the test, so the loop over the bodies below cannot pass on an empty
    // list.
    ASSERT_EQ(humanoid->Rigidbodies().size(), 3u) << "hips, thigh and calf";
    for (const auto& body : humanoid->Rigidbodies()) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(platform::RigidbodyInterpolation::Interpolate, body->Interpolation());
    }
    // Until the ragdoll is let go the bodies are kinematic and the colliders off, so physics
    // neither moves the bones nor lets them hit anything.
    for (const auto& collider : humanoid->Colliders()) EXPECT_FALSE(collider->Enabled());
    EXPECT_EQ(humanoid->GetFirstRendererWithTag("Body"), skin);
    EXPECT_EQ(humanoid->GetRenderersWithTag("Body").size(), 1u);
    EXPECT_EQ(humanoid->GetFirstRendererWithTag("Hat"), nullptr) << "object names are no renderer tags";

    // Both halves must switch together: bodies that leave kinematic mode fall under physics, and
    // they need enabled, solid colliders to land on something.
    humanoid->DoRagdoll();
    for (const auto& body : humanoid->Rigidbodies()) EXPECT_FALSE(body->IsKinematic());
    for (const auto& collider : humanoid->Colliders()) {
        EXPECT_TRUE(collider->Enabled());
        EXPECT_FALSE(collider->IsTrigger());
    }
}
}  // namespace
}  // namespace qv
