/*
 * Runs the bundle handler and its companion steps on a small character built in code, then checks
 * the components, targets and variables they leave behind. The fixture builds the hierarchy and
 * configures the handler but does not run it, so each test chooses what to change first. Tests of
 * steps that read the bone map call handler->Run() beforehand, because that run puts the map on
 * the model. Preparation happens with play switched off; the last two tests switch it on, since
 * what they check happens while the world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/CharacterBodyPart.h"
#include "framework/detection/ColliderOwnerPointer.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/mains/movement/AnimatorMotion.h"
#include "game/possession/bundle/BundleComponents.h"
#include "game/possession/bundle/CharacterBundleHandler.h"
#include "game/possession/bundle/IKAutomatables.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/DataAsset.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::HumanBodyBones;
using platform::SceneObject;
using platform::Transform;

// A bundle: Root > Model (animator) > the humanoid bones, the thighs as ragdoll bones with joints,
// a body object, and the handler on an object of its own.
class BundleTest : public platform::testing::WorldFixture {
  protected:
    BundleTest() {
        // Bundles are prepared outside play, so this comes before any object exists.
        world->SetPlaying(false);
        root = SceneObject::Create("Root");
        model = SceneObject::Create("Model", &root->GetTransform());
        animator = model->AddComponent<platform::Animator>();
        Transform* parent = &model->GetTransform();
        // Each new bone becomes the parent of the next, giving one chain from Hips down to RHand.
        // That is enough for the spine and the right arm; the left arm is absent on purpose of the
        // null checks in later tests.
        for (auto [bone, name] : {std::pair{HumanBodyBones::Hips, "Hips"},
                                  {HumanBodyBones::Spine, "Spine"},
                                  {HumanBodyBones::Chest, "Chest"},
                                  {HumanBodyBones::UpperChest, "UpperChest"},
                                  {HumanBodyBones::RightUpperArm, "RArm"},
                                  {HumanBodyBones::RightLowerArm, "RForearm"},
                                  {HumanBodyBones::RightHand, "RHand"}}) {
            parent = &SceneObject::Create(name, parent)->GetTransform();
            animator->SetBoneTransform(bone, parent);
        }
        // A child of the hand, because parent still points at the last bone of the chain. A
        // handler run makes it the bone map's HandRightGrab.
        grab = &SceneObject::Create("RHand_grab", parent)->GetTransform();
        Transform* hips = animator->GetBoneTransform(HumanBodyBones::Hips);
        // The thighs branch off the hips, outside the chain above.
        for (auto [bone, name] :
             {std::pair{HumanBodyBones::LeftUpperLeg, "LThigh"}, {HumanBodyBones::RightUpperLeg, "RThigh"}}) {
            SceneObject* leg = SceneObject::Create(name, hips);
            // Gives a run something to remove and something to keep: the rigid body and the joint
            // have to go, while the box collider has to end up in the body part's list.
            leg->AddComponent<platform::Rigidbody>();
            leg->AddComponent<platform::BoxCollider>();
            leg->AddComponent<platform::HingeJoint>();
            animator->SetBoneTransform(bone, &leg->GetTransform());
            legs.push_back(leg);
        }
        body = SceneObject::Create("Body", &root->GetTransform());
        // Inactive as on a template: the container would otherwise leave at once.
        SceneObject* tools = SceneObject::Create("Tools");
        tools->SetActive(false);
        handler = tools->AddComponent<CharacterBundleHandler>();
        handler->_editorObjectContainer = tools->AddComponent<varnel::EditorObjectContainer>();
        handler->_mainBundleRoot = &root->GetTransform();
        handler->_charRigidbodyParent = &body->GetTransform();
        // The first test depends on this when it expects no joints on the legs.
        handler->_removeJoints = true;
        handler->_ragdollLayer = "Default";
        handler->_controllerLayer = "Default";
    }
    template <class T>
    size_t Count(SceneObject* object) {
        // Looks at the object itself and not its children. Asking for a base type counts derived
        // components too, so Count<platform::Joint> sees the hinge joint.
        return object->GetComponents<T>().size();
    }

    SceneObject* root = nullptr;
    SceneObject* model = nullptr;
    SceneObject* body = nullptr;
    platform::Animator* animator = nullptr;
    Transform* grab = nullptr;
    std::vector<SceneObject*> legs;
    CharacterBundleHandler* handler = nullptr;
};

TEST_F(BundleTest, AFreshBundleGetsItsRagdollPartsBodyColliderAndRigidBody) {
    // Starts from a mode other than the expected one, so the check below can pass only if the run
    // changed it.
    animator->SetCullingMode(platform::AnimatorCullingMode::CullCompletely);
    handler->Run();
    EXPECT_EQ(platform::AnimatorCullingMode::AlwaysAnimate, animator->CullingMode());
    for (SceneObject* leg : legs) {
        EXPECT_EQ(leg->Tag(), "CharacterRagdoll");
        EXPECT_EQ(Count<platform::Joint>(leg), 0u);
        EXPECT_EQ(Count<platform::Rigidbody>(leg), 0u);
        EXPECT_EQ(Count<varnel::CollisionDetectable>(leg), 1u);
        EXPECT_EQ(Count<varnel::CollisionDetector>(leg), 1u);
        // Asserted, not just expected, because the next line dereferences the part. Its single
        // collider is the leg's box.
        ASSERT_EQ(Count<varnel::CharacterBodyPart>(leg), 1u);
        EXPECT_EQ(leg->GetComponent<varnel::CharacterBodyPart>()->Colliders().size(), 1u);
    }
    auto* capsule = body->GetComponent<platform::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.85f);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.34f);
    // Half the height, 1.85 / 2, which puts the capsule's bottom at the body's origin.
    EXPECT_FLOAT_EQ(capsule->Center().y, 0.925f);
    ASSERT_NE(body->GetComponent<platform::Rigidbody>(), nullptr);
    // The handler's default setting, which the fixture leaves alone.
    EXPECT_EQ(platform::RigidbodyInterpolation::Interpolate,
              body->GetComponent<platform::Rigidbody>()->Interpolation());
    auto* bones = model->GetComponent<varnel::HumanoidBodyTransform>();
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->HandRightGrab(), grab);
    // The container has to hold the very map that sits on the model, filed under its type name.
    EXPECT_EQ(
        handler->_editorObjectContainer->GetValue<varnel::HumanoidBodyTransform>("HumanoidBodyTransform"),
        bones);
    EXPECT_TRUE(handler->_created);
}

TEST_F(BundleTest, ASecondRunAddsNoDuplicates) {
    handler->Run();
    handler->Run();
    // The list mixes objects that carry different components, so the limit is at most one: a leg,
    // for example, has no need of an animator motion.
    for (SceneObject* object : {model, body, legs[0]}) {
        EXPECT_LE(Count<varnel::HumanoidBodyTransform>(object), 1u);
        EXPECT_LE(Count<platform::CapsuleCollider>(object), 1u);
        EXPECT_LE(Count<platform::Rigidbody>(object), 1u);
        EXPECT_LE(Count<varnel::CharacterBodyPart>(object), 1u);
        EXPECT_LE(Count<varnel::AnimatorMotion>(object), 1u);
        EXPECT_LE(Count<varnel::ColliderOwnerPointer>(object), 1u);
    }
    // The loop would also accept zero maps, so the model's count is pinned down exactly.
    EXPECT_EQ(Count<varnel::HumanoidBodyTransform>(model), 1u);
}

TEST_F(BundleTest, TheFirstRunRunsTheStepsUnderTheAnimator) {
    auto* lite = model->AddComponent<varnel::LiteHumanoidBodyVBO>();
    auto* step = model->AddComponent<LiteHumanoidBodyHandlingAutomatable>();
    // The step is configured but never run by this test; only the handler's run can fill the
    // template.
    step->RootTransform = &root->GetTransform();
    step->HumanoidBodyVBO = lite;
    handler->Run();
    // The right hand is the last bone of the fixture's chain, so a match shows that the bones came
    // from this animator.
    EXPECT_EQ(lite->_handRight.InitialValue.Get(), animator->GetBoneTransform(HumanBodyBones::RightHand));
}

TEST_F(BundleTest, FullBodyTargetsAreReplacedNotDuplicated) {
    // Puts the bone map on the model; without it the step would return before creating a target.
    handler->Run();
    SceneObject* rig = SceneObject::Create("FullBody", &model->GetTransform());
    auto* step = rig->AddComponent<IKFullBodyAutomatable>();
    step->RootTransform = &root->GetTransform();
    step->IK = rig->AddComponent<platform::FullBodyBipedIK>();
    step->Run();
    // Held as a Ref because it turns false once its object is destroyed, where a raw pointer would
    // be left dangling.
    platform::Ref<Transform> firstBody = step->BodyEffectorTarget;
    step->Run();
    EXPECT_FALSE(firstBody) << "the previous target is destroyed";
    // One child each for the body, two hands and two feet. Leftovers from the first run would make
    // it ten.
    EXPECT_EQ(rig->GetTransform().ChildCount(), 5);
    EXPECT_EQ(step->LeftFootEffectorTarget->GetSceneObject()->Name(), "IKFB_LeftFootEffectorTarget");
    platform::FullBodyBipedIK& ik = *step->IK;
    EXPECT_EQ(ik.solver.bodyEffector.target.Get(), step->BodyEffectorTarget.Get());
    EXPECT_FLOAT_EQ(ik.solver.rightHandEffector.positionWeight, 0.0f);
    EXPECT_EQ(ik.solver.rootNode.Get(), animator->GetBoneTransform(HumanBodyBones::Hips));
    EXPECT_EQ(ik.references.spine.size(), 3u);
    // The step reads this bone from the map, while the test asks the animator, so the two sources
    // have to agree.
    EXPECT_EQ(ik.references.rightForearm.Get(), animator->GetBoneTransform(HumanBodyBones::RightLowerArm));
}

TEST_F(BundleTest, TheHandStickKeepsOneTargetAndTheAimsTakeTheirChains) {
    handler->Run();
    // Has to hang below the model, because the hand stick searches its parents for the animator.
    SceneObject* rig = SceneObject::Create("Stick", &model->GetTransform());
    auto* stick = rig->AddComponent<IKHandStickAutomatable>();
    stick->IK = rig->AddComponent<platform::LimbIK>();
    // Differs from the default of 1.0, so the weight check shows that the field is really copied.
    stick->HandWeight = 0.5f;
    stick->Run();
    stick->Run();
    // Two runs, one child: the second run reuses the target. IsLeft was left false, hence the name
    // ending in Right.
    EXPECT_EQ(rig->GetTransform().ChildCount(), 1);
    EXPECT_EQ(stick->_generatedTarget->GetSceneObject()->Name(), "SelfieIKRight");
    EXPECT_EQ(stick->IK->solver.bone3.transform.Get(), animator->GetBoneTransform(HumanBodyBones::RightHand));
    EXPECT_FLOAT_EQ(stick->IK->solver.bone3.weight, 0.5f);

    auto* aim = rig->AddComponent<AimIKRightHandGrabAutomatable>();
    aim->RootTransform = &root->GetTransform();
    aim->AimIK = rig->AddComponent<platform::AimIK>();
    aim->Run();
    EXPECT_EQ(aim->AimIK->solver.transform.Get(), grab);
    std::vector<float> weights;
    for (const platform::IKBone& bone : aim->AimIK->solver.bones) weights.push_back(bone.weight);
    // The order matters as much as the values: middle spine, upper spine, upper arm, forearm,
    // hand.
    EXPECT_EQ(weights, (std::vector<float>{0.3f, 0.6f, 0.7f, 1.0f, 1.0f}));

    auto* spine = rig->AddComponent<AimIKSpineAutomatable>();
    spine->RootTransform = &root->GetTransform();
    // Shares the solver with the aim above, whose five weights therefore have to be checked before
    // this step runs.
    spine->AimIK = aim->AimIK;
    spine->Run();
    EXPECT_EQ(spine->SpineTargeter->Parent(), animator->GetBoneTransform(HumanBodyBones::UpperChest));
    // Three bones where there were five shows that the list is replaced, not extended.
    EXPECT_EQ(spine->AimIK->solver.bones.size(), 3u);
}

// An equipment holder on a grab point.
class Hand : public platform::Cloneable<Hand>, public varnel::IEquipHandler {
  public:
    // The events are members returned by reference, so a subscriber and a sender reach the same
    // object.
    platform::Event<const varnel::EquipArgs&>& onEquip() override { return _equip; }
    platform::Event<const varnel::UnequipArgs&>& onUnequip() override { return _unequip; }
    // Ignores the call, as the test needs only a component that can be found through the
    // interface.
    void SetCurrentEquipped(SceneObject*) override {}

  private:
    platform::Event<const varnel::EquipArgs&> _equip;
    platform::Event<const varnel::UnequipArgs&> _unequip;
};

template <class K>
K* MakeKey(const std::string& id) {
    // The id is used both to create the asset and as the key's own _id, so keys made with
    // different ids stay distinct.
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

TEST_F(BundleTest, TheGrabPointsAndTheirHandlersArePublishedReplacingEarlierEntries) {
    handler->Run();
    // Sits one level below the grab point, so the step has to search downwards to find it.
    auto* hand = SceneObject::Create("Holder", grab)->AddComponent<Hand>();
    SceneObject* tools = handler->GetSceneObject();
    auto* overrider = tools->AddComponent<varnel::ObjectVariableOverrider>();
    // The step can live on the tools object, away from the character, because it reaches the bones
    // through RootTransform.
    auto* step = tools->AddComponent<GrabPointVariableAutomatable>();
    step->RootTransform = &root->GetTransform();
    step->_variableOverrider = overrider;
    step->_rightGrabCVK = MakeKey<varnel::TransformCVK>("RightGrab");
    step->_leftGrabCVK = MakeKey<varnel::TransformCVK>("LeftGrab");
    step->_rightHandEquip = MakeKey<varnel::IEquipHandlerCVK>("RightEquip");
    step->Run();
    // The repeat is the point of the test: entries for the same keys have to be replaced.
    step->Run();
    // Three of the four keys are set, as _leftHandEquip stays null and is skipped. Entries added
    // twice would make six.
    EXPECT_EQ(overrider->InstallList.size(), 3u);
    EXPECT_EQ(overrider->Get(*step->_rightGrabCVK), grab);
    // The key is set but the character has no left hand, so the entry exists and holds null.
    EXPECT_EQ(overrider->Get(*step->_leftGrabCVK), nullptr) << "no left hand";
    EXPECT_EQ(overrider->Get(*step->_rightHandEquip), hand);
}

TEST_F(BundleTest, TheSpineAimTurnsAboutTheVerticalAndItsTargetFollowsTheHeight) {
    // The aim does its work as the world steps, so play has to be on.
    world->SetPlaying(true);
    SceneObject* rig = SceneObject::Create("Aim");
    auto* aim = rig->AddComponent<platform::AimIK>();
    aim->solver.transform = &SceneObject::Create("Aimed")->GetTransform();
    Transform* target = &SceneObject::Create("Target")->GetTransform();
    // Far to the side and high up, so that a turn about the vertical differs clearly from a full
    // aim. From the origin, pointing straight at it would give a forward of about (0.51, 0.86, 0).
    target->SetPosition(platform::Vector3(3.0f, 5.0f, 0.0f));
    auto* horizontal = rig->AddComponent<SpineAimIKHorizontalAim>();
    horizontal->_aimIK = aim;
    horizontal->_aimTarget = target;
    world->Step(0.02f);
    const platform::Vector3 forward = aim->solver.transform->Forward();
    // With the height left out, the direction (3, 0, 0) normalizes to (1, 0, 0).
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    // The height dropped from the turn still reaches the solver through its target position.
    EXPECT_FLOAT_EQ(aim->solver.IKPosition.y, 5.0f);
}

TEST_F(BundleTest, TheModificationMarkerLeavesAPlayingWorld) {
    world->SetPlaying(true);
    SceneObject* marked = SceneObject::Create("Marked");
    // The Ref lets the test ask after the step whether the component still exists.
    platform::Ref<PrefabModificationDetector> marker(marked->AddComponent<PrefabModificationDetector>());
    world->Step(0.02f);
    // One step in play is enough for the marker to be gone.
    EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace qv
