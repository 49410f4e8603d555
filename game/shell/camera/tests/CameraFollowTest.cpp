/*
 * Checks the camera follower and its helper components by running them through simulated frames
 * and reading back positions, flags and smoothing. The tests build scene objects, call a request
 * directly, then let time pass with Step, counted in frames, or Tenths, counted in tenths of a
 * second. Many expected numbers depend on how many tenths came before, so adding or moving a step
 * changes what the later checks see. States that need a per-frame update get an UpdatingActor as
 * their owner.
 */
#include <gtest/gtest.h>

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/tests/StillActor.h"
#include "game/common/PlayerFollow.h"
#include "game/scripted/Abilities.h"
#include "game/shell/camera/CameraFollow.h"
#include "game/shell/camera/CameraHelpers.h"
#include "game/shell/camera/tests/CameraFollowFixture.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;
using Orientation = CameraFollow::Orientation;

// An actor that offers its per-frame update to its states.
class UpdatingActor : public platform::Cloneable<UpdatingActor, varnel::testing::StillActor>,
                      public varnel::IUpdateBehaviour {
  public:
    void AddOnUpdate(const varnel::UpdateAction& callback) override { _onUpdate.Add(callback); }
    void RemoveOnUpdate(const varnel::UpdateAction& callback) override { _onUpdate.Remove(callback); }
    // Raising the event runs the callbacks that entered states have added, so a state does nothing
    // per frame unless its owner is updated.
    void Update() override { _onUpdate.Raise(); }

  private:
    platform::Event<> _onUpdate;
};

using CameraFollowTest = testing::CameraFollowFixture;

TEST_F(CameraFollowTest, DirectionRequestsSwitchOffsetAndLookOnceAndOnlyInRotateMode) {
    CameraFollow* follow = MainCamera();
    follow->_leftOffset = {-3, 5, 0};
    follow->_rightOffset = {3, 5, 0};
    follow->_forwardOffset = {0, 5, -3};
    // RotateMode is still off, so this request must leave the orientation at its starting value.
    follow->CameraDirectionLeft();
    EXPECT_EQ(Orientation::Forward, follow->orientation);
    follow->RotateMode = true;
    struct Case {
        void (CameraFollow::*request)();
        Orientation orientation;
        Vector3 offset;
        float lookX;
    };
    // The order matters: the follower starts at Forward, so left, right, forward makes each case a
    // real change from the one before.
    for (const Case& c :
         {Case{&CameraFollow::CameraDirectionLeft, Orientation::Left, {-3, 5, 0}, -1.0f},
          Case{&CameraFollow::CameraDirectionRight, Orientation::Right, {3, 5, 0}, 1.0f},
          Case{&CameraFollow::CameraDirectionForward, Orientation::Forward, {0, 5, -3}, 0.0f}}) {
        (follow->*c.request)();
        EXPECT_EQ(c.orientation, follow->orientation);
        EXPECT_EQ(c.offset, follow->offset);
        EXPECT_FLOAT_EQ(c.lookX, follow->CameraRotation.x);
        // A marker that no direction uses. Had the repeated request written the offset again,
        // c.offset would have replaced it.
        follow->offset = {9, 9, 9};
        (follow->*c.request)();  // the same direction again changes nothing
        EXPECT_EQ(Vector3(9, 9, 9), follow->offset);
    }
}

TEST_F(CameraFollowTest, ATurnSoftensTheFollowAndEasesItBackBeforeTheTurnEnds) {
    CameraFollow* follow = MainCamera();
    follow->RotateMode = true;
    follow->CameraDirectionLeft();
    EXPECT_TRUE(follow->IsRotating());
    EXPECT_FLOAT_EQ(0.3f, follow->smoothSpeed);
    // The softened value holds for the first half second, so the ease back has not begun yet.
    Tenths(5);
    EXPECT_FLOAT_EQ(0.3f, follow->smoothSpeed);
    Tenths(1);  // 0.6 s: it eases back by a tenth of the gap each frame
    // The gap to the resting 0.2 is 0.1, so one frame takes off 0.01 and leaves 0.29. The next gap
    // is 0.09, which takes off 0.009 and leaves 0.281.
    EXPECT_NEAR(0.29f, follow->smoothSpeed, 1e-6f);
    Tenths(1);
    EXPECT_NEAR(0.281f, follow->smoothSpeed, 1e-6f);
    // Thirty more seconds, far past the end of the turn, so the smoothing has settled at 0.2.
    Tenths(300);
    EXPECT_FLOAT_EQ(0.2f, follow->smoothSpeed);
    EXPECT_FALSE(follow->IsRotating());

    // From a follow already at 0.3 or slower it stays at 0.3.
    follow->smoothSpeed = 0.5f;
    // The turn brings 0.5 down to 0.3. One second later the turn is over and the value has not
    // eased back up to 0.5.
    follow->CameraDirectionRight();
    Tenths(10);
    EXPECT_FLOAT_EQ(0.3f, follow->smoothSpeed);
    EXPECT_FALSE(follow->IsRotating());
}

// The sequence lasts four seconds in this test: 2.9 s on the boss, a turn request in the middle,
// then 1.1 s until the camera is handed back.
TEST_F(CameraFollowTest, TheBossSequenceShowsTheBossThenThePlayerAndHandsBackEvenThroughATurn) {
    Mover("Boss", "Bosses", {10, 0, 20});
    Mover("Player", "Players", {0, 0, 0});
    CameraFollow* follow = MainCamera();
    follow->offset = {0, 8, -6};
    follow->smoothSpeed = 0.05f;
    // Must come after the two assignments above, because the last checks expect exactly these
    // values back.
    follow->Awake();  // takes the authored offset and smoothing as the ones to return to
    follow->RotateMode = true;
    int ended = 0;
    // Counting the calls tells a sequence that ended once from one that never ended or ended
    // twice.
    follow->BossSequence(CameraFollow::Ended::FromLambda(follow, "ended", [&] { ++ended; }));
    EXPECT_TRUE(follow->ManualControl);
    EXPECT_FALSE(brain->Enabled());
    Tenths(29);
    follow->CameraDirectionLeft();  // a turn does not cut the sequence short
    // The boss stands at (10, 0, 20), so the camera is (0, 6.5, -4.5) away from it: the authored
    // (0, 8, -6) brought 1.5 lower and 1.5 nearer. No frame has passed since the turn request, so
    // this is still the place reached after 2.9 s.
    EXPECT_NEAR(10.0f, follow->GetTransform()->Position().x, 0.01f);
    EXPECT_NEAR(6.5f, follow->GetTransform()->Position().y, 0.01f);
    EXPECT_NEAR(15.5f, follow->GetTransform()->Position().z, 0.01f);
    Tenths(1);
    // The turn does take hold of the smoothing while the sequence runs, which is why the restored
    // 0.05 below is worth checking.
    EXPECT_FLOAT_EQ(0.3f, follow->smoothSpeed);
    Tenths(10);
    EXPECT_EQ(1, ended);
    EXPECT_FALSE(follow->ManualControl);
    EXPECT_TRUE(brain->Enabled());
    EXPECT_FLOAT_EQ(0.05f, follow->smoothSpeed);
    // The left turn was requested during the sequence, yet the authored offset wins at the end.
    EXPECT_EQ(Vector3(0, 8, -6), follow->offset);
    Tenths(20);
    EXPECT_EQ(1, ended);
}

TEST_F(CameraFollowTest, ASecondMainCameraFollowerDestroysItselfAndNeverBecomesTheInstance) {
    CameraFollow* first = MainCamera("First");
    EXPECT_EQ(first, CameraFollow::instance());
    platform::Destroy(first->GetSceneObject());
    // The instance is checked only after a frame, once the destruction has taken effect.
    Step();
    EXPECT_EQ(nullptr, CameraFollow::instance());
    MainCamera("Second");
    CameraFollow* third = MainCamera("Third");
    // The newcomer is refused at once, but its object is gone only after the next step.
    EXPECT_NE(third, CameraFollow::instance());
    Step();
    EXPECT_EQ(nullptr, SceneObject::Find("Third"));
    EXPECT_NE(nullptr, CameraFollow::instance());
}

TEST_F(CameraFollowTest, AMoveGoesThereAndBackThenHandsControlBackToTheHost) {
    auto* abilities = SceneObject::Create("Abilities")->AddComponent<Abilities>();
    abilities->hostEnemySc = SceneObject::Create("Host")->AddComponent<Enemy>();
    // Gives Abilities a frame to register as the instance. The assertion after it stops the test
    // early if that failed, since the hand-back is checked on its host.
    Step();
    ASSERT_EQ(abilities, Abilities::instance());
    CameraFollow* follow = MainCamera();
    follow->GetTransform()->SetPosition({1, 5, 2});
    follow->easeType = platform::Ease::Linear;
    // The first argument is the z to reach, not a distance: from z = 2 the camera arrives at 12,
    // not 14. The second is the time of one leg, so going there and back takes one second.
    follow->CameraDoMove(12.0f, 0.5f);
    EXPECT_TRUE(follow->ManualControl);
    Tenths(5);
    EXPECT_NEAR(12.0f, follow->GetTransform()->Position().z, 1e-4f);
    Tenths(5);
    // The way back ends on the exact start, so this comparison needs no tolerance.
    EXPECT_EQ(Vector3(1, 5, 2), follow->GetTransform()->Position());
    EXPECT_FALSE(follow->ManualControl);
    EXPECT_TRUE(abilities->hostEnemySc->canControl);
}

TEST_F(CameraFollowTest, TheManualPositionRoutineWaitsForTheCameraAtManualPosAndThenStoresItsStart) {
    CameraFollow* follow = MainCamera();
    follow->GetTransform()->SetPosition({1, 1, 1});
    follow->ManualPos = {4, 4, 4};
    follow->StartRoutine(follow->ManualPosCo({7, 7, 7}));
    EXPECT_TRUE(follow->ManualControl);
    // Three frames pass with the camera still away from ManualPos, so the routine must keep
    // waiting and leave the field alone.
    Step(3);
    EXPECT_EQ(Vector3(4, 4, 4), follow->ManualPos);
    // The test itself puts the camera on ManualPos, which releases the wait. ManualPos then
    // receives (1, 1, 1), where the camera stood when the routine started.
    follow->GetTransform()->SetPosition({4, 4, 4});
    Step();
    EXPECT_EQ(Vector3(1, 1, 1), follow->ManualPos);
}

TEST_F(CameraFollowTest, TurnZonesAskTheFollowerOnlyForThePlayer) {
    CameraFollow* follow = MainCamera();
    follow->RotateMode = true;
    SceneObject* zones = SceneObject::Create("Zones");
    auto* left = zones->AddComponent<TurnCameraLeft>();
    auto* right = zones->AddComponent<TurnCameraRight>();
    auto* forward = zones->AddComponent<TurnCameraForward>();
    // The handlers are called directly, so no physics step is needed. An enemy body must leave the
    // orientation untouched.
    left->OnTriggerEnter(*Body("Enemy"));
    EXPECT_EQ(Orientation::Forward, follow->orientation);
    platform::Collider* player = Body("Player");
    left->OnTriggerEnter(*player);
    EXPECT_EQ(Orientation::Left, follow->orientation);
    right->OnTriggerEnter(*player);
    EXPECT_EQ(Orientation::Right, follow->orientation);
    forward->OnTriggerEnter(*player);
    EXPECT_EQ(Orientation::Forward, follow->orientation);
}

TEST_F(CameraFollowTest, ThePositionOverriderPullsTheRigTowardsThePlayerPlusItsOffsetWhileEntered) {
    Mover("Player", "Players", {10, 0, 0});
    PlayerFollow* rig = SceneObject::Create("Rig")->AddComponent<PlayerFollow>();
    auto* owner = SceneObject::Create("Owner")->AddComponent<UpdatingActor>();
    auto* overrider = owner->GetSceneObject()->AddComponent<QVCameraPositionOverrider>();
    overrider->_cameraOffset = {0, 2, 0};
    overrider->_speed = 2.0f;
    Step();
    // Set after the step, so that the pull measured below starts from the origin.
    rig->GetTransform()->SetPosition(Vector3::zero);
    overrider->CheckoutEnter(owner);
    EXPECT_TRUE(rig->PositionOverrided);
    Tenths(1);
    // The goal is the player plus the offset, (10, 2, 0). Speed 2 over 0.1 s covers 0.2 of the
    // way, which gives x = 2 and y = 0.4.
    EXPECT_NEAR(2.0f, rig->GetTransform()->Position().x, 1e-4f);
    EXPECT_NEAR(0.4f, rig->GetTransform()->Position().y, 1e-4f);
    overrider->CheckoutExit();
    EXPECT_FALSE(rig->PositionOverrided);
    Tenths(1);
    // Another tenth after the exit moves the rig no further along x.
    EXPECT_NEAR(2.0f, rig->GetTransform()->Position().x, 1e-4f);
}

TEST_F(CameraFollowTest, FacingHelpersTakeTheCamerasForwardAndTheStackHelperAddsAnOverlay) {
    CameraFollow* follow = MainCamera();
    follow->GetTransform()->SetEulerAngles({20, 45, 0});
    auto* rotator = SceneObject::Create("Marker")->AddComponent<WorldUICameraRotator>();
    auto* looker = SceneObject::Create("Sign")->AddComponent<QVAlwaysLookAtCamera>();
    SceneObject* ui = SceneObject::Create("UICamera");
    platform::Camera* uiCamera = ui->AddComponent<platform::Camera>();
    ui->AddComponent<OnStartAddToMainCamera>();
    Step();
    const Vector3 forward = follow->GetTransform()->Forward();
    // Both helpers take over the camera's own forward direction. They do not aim at the camera's
    // position, so where they stand makes no difference.
    EXPECT_NEAR(0.0f, (rotator->GetTransform()->Forward() - forward).Magnitude(), 1e-5f);
    EXPECT_NEAR(0.0f, (looker->GetTransform()->Forward() - forward).Magnitude(), 1e-5f);
    const auto& stack = platform::Camera::Main()->cameraStack;
    ASSERT_EQ(1u, stack.size());
    EXPECT_EQ(uiCamera, stack[0].Get());

    auto* height = SceneObject::Create("Shadow")->AddComponent<FollowObjectWithY>();
    height->target = SceneObject::Create("Jumper");
    height->target->GetTransform().SetPosition({5, 3, 5});
    height->offset = {0, 1, 0};
    // A smaller value follows faster here, so a single step is enough to arrive within the
    // tolerance.
    height->smoothSpeed = 0.0001f;
    Step();
    // Only the height of the target counts: 3 plus the offset of 1 gives 4, while its x and z of 5
    // are not taken over.
    EXPECT_NEAR(0.0f, (height->GetTransform()->Position() - Vector3(0, 4, 0)).Magnitude(), 1e-3f);
}

TEST_F(CameraFollowTest, ACloneOfAFollowerCarriesItsSettingsAndNoneOfItsState) {
    SceneObject* original = SceneObject::Create("Rig");
    original->SetActive(false);
    CameraFollow* follow = original->AddComponent<CameraFollow>();
    follow->target = SceneObject::Create("Target");
    follow->smoothSpeed = 0.7f;
    follow->offset = {1, 2, 3};
    follow->RotateMode = true;
    follow->easeType = platform::Ease::InBack;
    follow->_leftOffset = {-1, 0, 0};
    follow->velocity = {5, 5, 5};
    SceneObject* copy = platform::Instantiate(original);
    const CameraFollow* cloned = copy->GetComponent<CameraFollow>();
    // The target lies outside the copied object, so both followers point at the same one.
    EXPECT_EQ(follow->target.Get(), cloned->target.Get());
    EXPECT_FLOAT_EQ(0.7f, cloned->smoothSpeed);
    EXPECT_EQ(Vector3(1, 2, 3), cloned->offset);
    EXPECT_TRUE(cloned->RotateMode);
    EXPECT_EQ(platform::Ease::InBack, cloned->easeType);
    EXPECT_EQ(Vector3(-1, 0, 0), cloned->_leftOffset);
    // Velocity is running state: the original holds (5, 5, 5), but the copy starts from rest.
    EXPECT_EQ(Vector3::zero, cloned->velocity);
    EXPECT_FALSE(cloned->IsRotating());
}

TEST_F(CameraFollowTest, TheRotationStateLogsAMissingTransformAndSkipsTheUpdate) {
    auto* owner = SceneObject::Create("Owner")->AddComponent<UpdatingActor>();
    auto* state = owner->GetSceneObject()->AddComponent<UIRotationState>();
    // Nothing else is assigned to the field, so the state finds no transform to look at.
    state->_transformToLookAt.UseDefault = true;
    state->CheckoutEnter(owner);
    Step();
    // Comparing the whole log also proves that one step writes one line, led by the owner's object
    // name.
    EXPECT_EQ(std::vector<std::string>{"Owner returning null!!!"}, log.Messages());
    state->CheckoutExit();
}

}  // namespace
}  // namespace qv
