/*
 * Exercises the blackboard templates, which install pairs of key and starting value into a
 * ConfigurableBlackboard. Each test builds a template component on a scene object, gives it keys,
 * calls ApplyOverrides and reads the variables back through the same keys. The humanoid test has
 * SetBones fill the values from an animator first, while the others set them by hand. Fields left
 * without a key are covered as well, because templates treat them differently: some are ignored,
 * some reported as errors and some skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/character/CharacterBodyPart.h"
#include "framework/character/templates/CharacterVBOs.h"
#include "framework/character/templates/tests/TemplateMachineWorld.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::MakeKey;

// GoogleTest builds a new fixture object for each test, so the variable counts below start from a
// board that no other test has filled.
class CharacterVBOTest : public testing::TemplateMachineWorld {
  protected:
    ConfigurableBlackboard* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(CharacterVBOTest, TheHumanoidBodyInstallsTwentyBonesAndOnlyTheGrabPointsWithKeys) {
    SceneObject* rig = SceneObject::Create("Rig");
    auto* animator = rig->AddComponent<platform::Animator>();
    SceneObject* hand = SceneObject::Create("RightHand");
    hand->GetTransform().SetParent(&rig->GetTransform());
    // The grab point hangs below the transform mapped as the right hand, and SetBones is expected
    // to return it as the value of _handRightGrab.
    SceneObject* grab = SceneObject::Create("Right_grab_point");
    grab->GetTransform().SetParent(&hand->GetTransform());
    animator->SetBoneTransform(platform::HumanBodyBones::RightHand, &hand->GetTransform());
    // Only two of the twenty bones are mapped. The count of 20 further down shows that a bone with
    // a key gets its variable even when the animator was given no transform for it.
    animator->SetBoneTransform(platform::HumanBodyBones::LeftHand, &rig->GetTransform());

    auto* vbo = rig->AddComponent<HumanoidBodyVBO>();
    // The ids run from bone0 to bone19, one per listed bone. The grab points are left out of the
    // list on purpose of the count: without keys they must add nothing.
    int index = 0;
    for (CharacterFields::Transform* bone :
         {&vbo->_hips,           &vbo->_spineLower,   &vbo->_spineMid,      &vbo->_spineUpper,
          &vbo->_neck,           &vbo->_head,         &vbo->_shoulderRight, &vbo->_armUpperRight,
          &vbo->_armLowerRight,  &vbo->_handRight,    &vbo->_shoulderLeft,  &vbo->_armUpperLeft,
          &vbo->_armLowerLeft,   &vbo->_handLeft,     &vbo->_legUpperRight, &vbo->_legLowerRight,
          &vbo->_footLowerRight, &vbo->_legUpperLeft, &vbo->_legLowerLeft,  &vbo->_footLowerLeft})
        bone->Key = MakeKey<TransformCVK>("bone" + std::to_string(index++));
    vbo->SetBones(*animator);
    EXPECT_EQ(vbo->_handRight.InitialValue.Get(), &hand->GetTransform());
    EXPECT_TRUE(vbo->_handRightGrab.Ignorable()) << "no key: ignorable";

    // The capture spans both ApplyOverrides calls and is read at the end, so a grab point without
    // a key must not be reported as an error in the first call either.
    platform::testing::LogCapture log;
    vbo->ApplyOverrides(*board);
    EXPECT_EQ(board->Variables().size(), 20u);

    vbo->_handRightGrab.Key = MakeKey<TransformCVK>("RightGrab");
    // SetBones has to run again after the key is set, since the first run left the grab point
    // ignorable. This run drops that mark and fills in the transform.
    vbo->SetBones(*animator);
    EXPECT_FALSE(vbo->_handRightGrab.Ignorable());
    EXPECT_EQ(vbo->_handRightGrab.InitialValue.Get(), &grab->GetTransform());
    // A second, empty blackboard keeps the count readable: 20 bones plus the one grab point that
    // now has a key make 21.
    auto* fresh = SceneObject::Create("Fresh")->AddComponent<ConfigurableBlackboard>();
    vbo->ApplyOverrides(*fresh);
    EXPECT_EQ(fresh->Variables().size(), 21u);
    EXPECT_EQ(vbo->_handRightGrab.Key->Get(*fresh)->Value().Get(), &grab->GetTransform());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CharacterVBOTest, AnExistingVariableIsKeptOrOverwrittenByItsOptionsAndListsAreReplaced) {
    auto* vbo = SceneObject::Create("Living")->AddComponent<LivingVBO>();
    boolCVK* dead = MakeKey<boolCVK>("IsDead");
    vbo->_isDead.Key = dead;
    vbo->_isDead.InitialValue = true;
    // These four have no key. Marking them ignorable tells the template that this is intended.
    for (CharacterFields::Bool* field :
         {&vbo->_isBusyReviving, &vbo->_isAfterlife, &vbo->_isBusyDying, &vbo->_shouldDie})
        field->SetIgnorable(true);
    // The board holds false and the template holds true, so the value read back shows which side
    // won under each create option.
    board->InsertVariable(*dead, dead->CreateVariable(false));
    vbo->ApplyOverrides(*board);
    EXPECT_FALSE(dead->Get(*board)->Value()) << "kept";
    vbo->_isDead.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    vbo->ApplyOverrides(*board);
    EXPECT_TRUE(dead->Get(*board)->Value()) << "overwritten";

    auto* rendered = SceneObject::Create("Rendered")->AddComponent<SimpleAnimatedCharacterVBO>();
    auto* renderers = MakeKey<ListRendererCVK>("Renderers");
    rendered->_characterRenderers.Key = renderers;
    auto* shown = SceneObject::Create("Mesh")->AddComponent<platform::MeshRenderer>();
    rendered->_characterRenderers.InitialValues->push_back(shown);
    // The earlier list is empty and the template's list has one entry, so a size of 1 rules out
    // that the earlier list was kept. This field's options are left at their default, which would
    // have kept a bool.
    auto earlier = std::make_shared<std::vector<platform::Ref<platform::Renderer>>>();
    board->InsertVariable(*renderers, renderers->CreateVariable(earlier));
    platform::testing::LogCapture log;
    rendered->ApplyOverrides(*board);
    auto list = renderers->Get(*board)->Value();
    ASSERT_EQ(list->size(), 1u) << "the list is replaced, not kept";
    EXPECT_EQ((*list)[0].Get(), shown);
    EXPECT_EQ(log.Errors().size(), 5u) << "the five fields without a key are reported";
}

TEST_F(CharacterVBOTest, TheStructureTemplatesInstallNewVariablesWithTheirValuesOrDefaults) {
    auto* attack = SceneObject::Create("Attack")->AddComponent<ContinuousAttackActorVBO>();
    attack->CanReceiveNextAttackCVK = MakeKey<boolCVK>("CanReceive");
    attack->CanReceiveNextAttack = true;
    attack->NextAttackTriggerCVK = MakeKey<boolCVK>("NextTrigger");
    attack->CurrentMoveIndexCVK = MakeKey<intCVK>("MoveIndex");
    attack->CurrentMoveIndex = 2;
    // The key already holds true and the template's own value is left unset. Reading false
    // afterwards shows that this template replaces an existing variable instead of keeping it.
    board->InsertVariable(*attack->NextAttackTriggerCVK, attack->NextAttackTriggerCVK->CreateVariable(true));
    attack->ApplyOverrides(*board);
    EXPECT_TRUE(attack->CanReceiveNextAttackCVK->Get(*board)->Value());
    EXPECT_FALSE(attack->NextAttackTriggerCVK->Get(*board)->Value()) << "a new variable of the default";
    EXPECT_EQ(attack->CurrentMoveIndexCVK->Get(*board)->Value(), 2);
    // The three are CanReceive, NextTrigger and MoveIndex. NextTrigger was on the board before and
    // is replaced under the same key, so it counts once.
    EXPECT_EQ(board->Variables().size(), 3u) << "keys left unset install nothing";

    auto* weapon = SceneObject::Create("Weapon")->AddComponent<WeaponVBO>();
    weapon->WeaponColliderCVK = MakeKey<ColliderCVK>("WeaponCollider");
    weapon->WeaponCollider = weapon->GetSceneObject()->AddComponent<platform::BoxCollider>();
    weapon->ApplyOverrides(*board);
    EXPECT_EQ(weapon->WeaponColliderCVK->Get(*board)->Value().Get(), weapon->WeaponCollider.Get());

    auto* attacker = SceneObject::Create("Attacker")->AddComponent<AttackerActorVBO>();
    // Neither bool gets a value here, so both variables must come out as false.
    attacker->AbleToAttackCVK = MakeKey<boolCVK>("AbleToAttack");
    attacker->IsBusyAttackingCVK = MakeKey<boolCVK>("BusyAttacking");
    attacker->AttackableFactionsContainerCVK = MakeKey<TagContainerCVK>("Attackable");
    attacker->AttackableFactionsContainer = attacker->GetSceneObject()->AddComponent<TagContainer>();
    attacker->ApplyOverrides(*board);
    EXPECT_FALSE(attacker->AbleToAttackCVK->Get(*board)->Value());
    EXPECT_FALSE(attacker->IsBusyAttackingCVK->Get(*board)->Value());
    EXPECT_EQ(attacker->AttackableFactionsContainerCVK->Get(*board)->Value().Get(),
              attacker->AttackableFactionsContainer.Get());
}

}  // namespace
}  // namespace varnel
