/*
 * Checks the states that make one transform follow or hang from another: a smoothed or per-phase
 * follow, a one-shot parenting, two weapons moved into hands, and a main that tracks a related
 * actor. Each test binds transforms to keys or wires components, sets the state's fields, calls
 * CheckoutEnter with the hero and then drives frames or phases by hand. CheckoutExit is called
 * before the last checks, because what stays behind after leaving is part of the contract. Poses
 * are read back from the scene objects themselves, so the fields must be set before the enter and
 * the expected values worked out in world space.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/animation/AttachmentStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/mains/relations/RelationObject.h"

namespace varnel {
namespace {

using Mode = TransformFollowTransformState::UpdateMode;

// Owns one follower and one target, each published under its own key. The two objects are made by
// the member initialisers, which run before the constructor body, so the body can already take
// their transforms.
class AttachmentStatesTest : public testing::AnimationFixture {
  protected:
    AttachmentStatesTest() {
        followerKey =
            Bind<TransformCVK>("follower", platform::Ref<platform::Transform>(&follower->GetTransform()));
        targetKey = Bind<TransformCVK>("target", platform::Ref<platform::Transform>(&target->GetTransform()));
    }
    // Builds a state on a scene object of its own and points it at the shared keys. It does not
    // enter the state, which leaves the caller free to set the remaining fields before
    // CheckoutEnter.
    template <class TState>
    TState* State() {
        auto* state = platform::SceneObject::Create("State")->AddComponent<TState>();
        state->_follower.Key = followerKey;
        state->_target.Key = targetKey;
        return state;
    }
    platform::Vector3 FollowerAt() { return follower->GetTransform().Position(); }

    platform::SceneObject* follower = platform::SceneObject::Create("Follower");
    platform::SceneObject* target = platform::SceneObject::Create("Target");
    TransformCVK* followerKey;
    TransformCVK* targetKey;
};

TEST_F(AttachmentStatesTest, ASmoothedFollowClosesItsShareOfTheGapEachFrame) {
    struct Case {
        float dt;
        float firstX, secondX;
    };
    // 10 per second: a fifth of the gap at 50 frames per second, all of it at 5.
    for (Case c : {Case{0.02f, 2.0f, 3.6f}, Case{0.2f, 10.0f, 10.0f}}) {
        // Both ends are put back for each case, since the case before has moved the follower and
        // the expected values assume a gap of 10.
        follower->GetTransform().SetPosition({0, 0, 0});
        target->GetTransform().SetPosition({10, 0, 0});
        auto* state = State<TransformFollowTransformState>();
        state->_lerpPosition = true;
        state->_positionUpdateMode = Mode::Update;
        state->_followRotation = false;
        state->CheckoutEnter(hero);
        // At 0.02 s the share is 10 * 0.02 = 0.2, so x goes from 0 to 2, then to 2 + 0.2 * 8 =
        // 3.6. At 0.2 s the raw share would be 2, and the follower must stop at 10 instead of
        // overshooting to 20.
        Frames(1, c.dt);
        EXPECT_NEAR(FollowerAt().x, c.firstX, 1e-4f) << c.dt;
        Frames(1, c.dt);
        EXPECT_NEAR(FollowerAt().x, c.secondX, 1e-4f) << c.dt;
        state->CheckoutExit();
        // In the first case a gap of 6.4 is still open here, so a state that kept following would
        // move the follower visibly.
        Frames(1, c.dt);
        EXPECT_NEAR(FollowerAt().x, c.secondX, 1e-4f) << "left: no longer follows";
    }
}

TEST_F(AttachmentStatesTest, PositionAndRotationFollowEachInItsOwnPhase) {
    auto* state = State<TransformFollowTransformState>();
    // Position and rotation get different phases, so that either one applied in the wrong phase
    // shows up.
    state->_positionUpdateMode = Mode::FixedUpdate;
    state->_rotationUpdateMode = Mode::Update;
    target->GetTransform().SetPositionAndRotation({1, 2, 3}, platform::Quaternion::Euler({0, 90, 0}));
    state->CheckoutEnter(hero);
    // The phases are called directly on the hero, one at a time, to look at the pose between them.
    // After this call the position has arrived while the rotation is still identity.
    hero->FixedUpdate();
    EXPECT_EQ(FollowerAt(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(follower->GetTransform().Rotation(), platform::Quaternion::identity)
        << "not in the physics step";
    hero->Update();
    EXPECT_EQ(follower->GetTransform().Rotation(), platform::Quaternion::Euler({0, 90, 0}));
    state->CheckoutExit();
}

TEST_F(AttachmentStatesTest, ParentingToTheTargetKeepsTheLocalPoseOnlyWhenAsked) {
    target->GetTransform().SetPositionAndRotation({5, 0, 0}, platform::Quaternion::Euler({0, 0, 90}));
    struct Case {
        bool keepLocal;
        bool restore;
        platform::Vector3 at;
    };
    // The target's up axis points along -x once it is turned 90 degrees about z.
    for (Case c : {Case{true, false, {4, 0, 0}}, Case{false, true, {5, 0, 0}}}) {
        // The first case leaves the follower parented to the target, so it is detached before its
        // local pose is set. The pose is then relative to the world in both cases.
        follower->GetTransform().SetParent(nullptr);
        follower->GetTransform().SetLocalPositionAndRotation({0, 1, 0}, platform::Quaternion::identity);
        auto* state = State<OnEnterParentTransformToTransformState>();
        state->_keepSameLocalValues = c.keepLocal;
        state->_onExitSetParentDefault = c.restore;
        state->CheckoutEnter(hero);
        // The parenting is done within the enter itself, and the state reports that it has
        // finished without a frame having run.
        EXPECT_TRUE(state->IsFinished());
        EXPECT_EQ(follower->GetTransform().Parent(), &target->GetTransform());
        EXPECT_NEAR((FollowerAt() - c.at).Magnitude(), 0.0f, 1e-4f) << c.keepLocal;
        state->CheckoutExit();
        EXPECT_EQ(follower->GetTransform().Parent(), c.restore ? nullptr : &target->GetTransform());
        // Restoring brings back the local position held before the enter as well as the parent.
        // Without it the follower stays under the target after the exit.
        if (c.restore) {
            EXPECT_EQ(follower->GetTransform().LocalPosition(), platform::Vector3(0, 1, 0));
        }
    }
}

// The poses of two hands and two holstered weapons.
struct Rig {
    // Sets the pose in world space even when a parent is given, so the weapons' numbers can be
    // compared directly with those of the hands.
    platform::Transform* Place(const std::string& name, platform::Vector3 at, float yaw,
                               platform::Transform* parent = nullptr) {
        platform::Transform& transform = platform::SceneObject::Create(name, parent)->GetTransform();
        transform.SetPositionAndRotation(at, platform::Quaternion::Euler(0, yaw, 0));
        return &transform;
    }
    // Must stay declared ahead of the weapons: members are initialised in declaration order, and
    // both weapons take this transform as their parent.
    platform::Transform* back = Place("Back", {0, 1, -1}, 180);
    // The hands differ in position and in yaw, so a weapon put in the wrong hand fails the pose
    // check.
    platform::Transform* leftHand = Place("LeftHand", {-1, 1, 0}, 90);
    platform::Transform* rightHand = Place("RightHand", {1, 1, 0}, -90);
    platform::Transform* leftWeapon = Place("LeftWeapon", {-0.5f, 1, -1}, 0, back);
    platform::Transform* rightWeapon = Place("RightWeapon", {0.5f, 1, -1}, 0, back);
};

// Compares world poses within a tolerance. A quaternion and its negative describe the same
// rotation, hence the absolute dot product; 0.9999 allows a difference of about 1.6 degrees.
void ExpectPose(const platform::Transform& transform, const platform::Transform& at) {
    EXPECT_LT((transform.Position() - at.Position()).Magnitude(), 1e-4f) << transform.Name();
    EXPECT_GT(std::abs(platform::Quaternion::Dot(transform.Rotation(), at.Rotation())), 0.9999f)
        << transform.Name();
}

TEST_F(AttachmentStatesTest, TheWeaponsSitInTheirOwnHandsWhileEnteredAndGoBackToTheirParents) {
    Rig rig;
    auto* state = platform::SceneObject::Create("Arm")->AddComponent<MoveWeaponsOnHandState>();
    auto bind = [&](TransformField& field, const std::string& id, platform::Transform* transform) {
        field.Key = Bind<TransformCVK>(id, platform::Ref<platform::Transform>(transform));
    };
    bind(state->_leftHandWeaponPoint, "leftHand", rig.leftHand);
    bind(state->_rightHandWeaponPoint, "rightHand", rig.rightHand);
    bind(state->_leftWeaponHandle, "leftWeapon", rig.leftWeapon);
    bind(state->_rightWeaponHandle, "rightWeapon", rig.rightWeapon);
    state->CheckoutEnter(hero);
    EXPECT_EQ(rig.leftWeapon->Parent(), rig.leftHand);
    EXPECT_EQ(rig.rightWeapon->Parent(), rig.rightHand);
    ExpectPose(*rig.leftWeapon, *rig.leftHand);
    ExpectPose(*rig.rightWeapon, *rig.rightHand);
    // Moved while the state is entered, with no frame run: the weapon has to come along through
    // its parent alone.
    rig.rightHand->SetPosition({2, 0, 0});
    ExpectPose(*rig.rightWeapon, *rig.rightHand);
    state->CheckoutExit();
    EXPECT_EQ(rig.leftWeapon->Parent(), rig.back);
    EXPECT_EQ(rig.rightWeapon->Parent(), rig.back);
    // Leaving hands the weapon back to its old parent but keeps its world pose, so it still sits
    // where the hand is and not at its starting place on the back.
    ExpectPose(*rig.rightWeapon, *rig.rightHand);
}

TEST_F(AttachmentStatesTest, TheMainFollowsTheRelatedActorEachFrameWhileEntered) {
    auto* leaderObject = platform::SceneObject::Create("Leader");
    auto* leader = leaderObject->AddComponent<testing::StillActor>();
    // The state gets from the hero to the leader through this chain: the stack definition names
    // the relation object, whose main object is the leader.
    auto* relations = leaderObject->AddComponent<RelationObject>();
    relations->_mainObject = leader;
    leader->SetMovementTransform(&leaderObject->GetTransform());
    hero->SetMovementTransform(&heroObject->GetTransform());
    auto* definer = heroObject->AddComponent<RelationStackDefinition>();
    definer->_relationObject = relations;
    auto* state = platform::SceneObject::Create("Follow")->AddComponent<FollowRelationState>();
    state->_relationStack = definer;
    state->CheckoutEnter(hero);
    // The leader moves after the enter, so the pose the hero takes must be read during the frame
    // and not remembered from the enter.
    leaderObject->GetTransform().SetPositionAndRotation({3, 0, 4}, platform::Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(heroObject->GetTransform().Position(), platform::Vector3()) << "not before the frame";
    Frames(1);
    ExpectPose(heroObject->GetTransform(), leaderObject->GetTransform());
    state->CheckoutExit();
    leaderObject->GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    // The hero keeps the last pose it was given, (3, 0, 4), although the leader has moved on to
    // (-3, 0, 0).
    EXPECT_EQ(heroObject->GetTransform().Position(), platform::Vector3(3, 0, 4));
}

}  // namespace
}  // namespace varnel
