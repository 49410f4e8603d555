/*
 * Tests the states that shoot and move projectiles, plus the function that turns a world scale
 * into an explosion scale. Keys bound on one actor's blackboard supply the inputs; CheckoutEnter
 * attaches a state to that actor, Step advances time and physics, and CheckoutExit must end its
 * influence. Results are read back from the blackboard variables, the log or the rigidbody's
 * velocity. Key fields are set before CheckoutEnter so that the state finds them on entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/combat/projectiles/ProjectileStates.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/mains/actors/MonoActor.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

// States entered on an actor whose updates come from the static updater.
class ProjectileStatesTest : public testing::DetectionFixture {
  protected:
    MonoActor* actor = MakeActor<MonoActor>("Launcher");
    IVariableBlackboard& Board() { return actor->VariableBlackboard(); }
    // Only a whole line equal to the text counts; a longer message that merely contains it does
    // not.
    int Count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

class AutoShootTest : public ProjectileStatesTest {
  protected:
    // The default setup has ammo for ten shots at 1 per shot, with 0.5 between shots. No gate key
    // is set, so shooting is held back only by the timer and the ammo until a test adds one.
    AutoShootTest() {
        shooter = actor->GetSceneObject()->AddComponent<AutoShootProjectileState>();
        shooter->_ammoCVK = Bind<floatCVK>(Board(), "Ammo", 10.0f);
        shooter->_perShotWaitDurationCVK = Bind<floatCVK>(Board(), "Wait", 0.5f);
        shooter->_ammoUsageRatePerShot = 1.0f;
        ammo = shooter->_ammoCVK->Get(Board());
    }
    AutoShootProjectileState* shooter;
    IVariable<float>* ammo;
};

TEST_F(AutoShootTest, InsufficientAmmoIsLoggedOncePerWait) {
    // Half a unit is less than the 1 that a shot costs, so each attempt fails and the ammo stays
    // at 0.5. The message must follow the wait of 0.5, not the frames: one attempt falls within 45
    // steps and a second within 75.
    ammo->SetValue(0.5f);
    platform::testing::LogCapture log;
    shooter->CheckoutEnter(actor);
    Step(45);
    EXPECT_EQ(1, Count(log.Messages(), "Insufficient Ammo"));
    Step(30);
    EXPECT_EQ(2, Count(log.Messages(), "Insufficient Ammo"));
    EXPECT_FLOAT_EQ(0.5f, ammo->Value());
}

TEST_F(AutoShootTest, AClosedGatePausesTheTimerAndATriggerGateIsSpentByEachShot) {
    shooter->_canShootCVK = Bind<boolCVK>(Board(), "CanShoot", false);
    shooter->_useAsTrigger = true;
    IVariable<bool>* gate = shooter->_canShootCVK->Get(Board());
    shooter->CheckoutEnter(actor);
    EXPECT_TRUE(shooter->CanShootCVKFilled());
    Step(45);
    // The closed gate keeps the timer at zero instead of letting it fill up, so opening the gate
    // starts a full wait rather than releasing a shot at once.
    EXPECT_FLOAT_EQ(0.0f, shooter->ShotTimer().ElapsedTime());
    gate->SetValue(true);
    Step(45);
    // One shot takes the ammo from 10 to 9 and sets the gate back to false, which is why the next
    // 45 steps change nothing.
    EXPECT_FLOAT_EQ(9.0f, ammo->Value());
    EXPECT_FALSE(gate->Value());
    Step(45);
    EXPECT_FLOAT_EQ(9.0f, ammo->Value()) << "the next shot needs the gate set again";
    shooter->CheckoutExit();
    // The gate is opened again after the exit, so a state that was still updating would shoot and
    // bring the ammo to 8.
    gate->SetValue(true);
    Step(45);
    EXPECT_FLOAT_EQ(9.0f, ammo->Value()) << "a left state no longer shoots";
}

TEST_F(AutoShootTest, WithAnAmmoRateOfZeroTheLauncherNeverRunsOut) {
    // A shot that costs 0 is covered even by an ammo of 0, so the shortage message must not
    // appear.
    shooter->_ammoUsageRatePerShot = 0.0f;
    ammo->SetValue(0.0f);
    platform::testing::LogCapture log;
    shooter->CheckoutEnter(actor);
    Step(120);
    EXPECT_EQ(0, Count(log.Messages(), "Insufficient Ammo"));
}

TEST_F(ProjectileStatesTest, AProjectileSettlesAtItsDirectionTimesItsSpeed) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    auto* mover = actor->GetSceneObject()->AddComponent<ProjectileMovementState>();
    mover->_rigidbodyCVK = Bind<RigidbodyCVK>(Board(), "Body", platform::Ref<platform::Rigidbody>(body));
    mover->_moveSpeedCVK = Bind<floatCVK>(Board(), "Speed", 3.0f);
    // The direction has length 2 and the speed is 3, giving 6 along z; a normalised direction
    // would give 3.
    mover->_targetPositionOptCVK = Bind<Vector3CVK>(Board(), "Direction", platform::Vector3{0, 0, 2});
    mover->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(6.0f, mover->DesiredVelocity().z) << "the direction is not normalised";
    Step(60);
    EXPECT_NEAR(6.0f, body->Velocity().z, 1.1f);
    EXPECT_NEAR(0.0f, body->Velocity().x, 1e-4f);
}

TEST_F(ProjectileStatesTest, PhysicalMovementFollowsTheGroundAndPublishesTheVelocityOverIt) {
    auto* body = actor->GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetUseGravity(false);
    auto* mover = actor->GetSceneObject()->AddComponent<PhysicalMovementState>();
    mover->_mainRigidbody.Key = Bind<RigidbodyCVK>(Board(), "Body", platform::Ref<platform::Rigidbody>(body));
    // The desired 2 along x is added to the ground's 1, so the body should settle at 3, while the
    // published velocity is measured against the ground and comes to 3 - 1 = 2.
    mover->_desiredVelocity.Key = Bind<Vector3CVK>(Board(), "Desired", platform::Vector3{2, 0, 0});
    mover->_groundControl.Key = Bind<floatCVK>(Board(), "GroundControl", 10.0f);
    mover->_isOnGround.Key = Bind<boolCVK>(Board(), "Grounded", true);
    GroundDetectionArg ground;
    ground.GroundVelocity = {1, 0, 0};
    mover->_groundDetectionArg.Key = Bind<GroundDetectionArgCVK>(Board(), "Ground", ground);
    auto* published = Bind<Vector3CVK>(Board(), "OverGround", platform::Vector3{});
    mover->_calculatedPhysicsVelocity.Key = published;
    mover->_applyGroundSnap = false;
    mover->CheckoutEnter(actor);
    EXPECT_EQ(body, mover->MovementHandler().Rigidbody());
    Step(60);
    EXPECT_NEAR(3.0f, body->Velocity().x, 0.05f) << "the desired velocity rides on the ground's";
    EXPECT_NEAR(body->Velocity().x - 1.0f, published->Get(Board())->Value().x, 1e-4f);
    mover->CheckoutExit();
    // Zeroing the velocity after the exit makes any further push visible, since the body has no
    // gravity or other motion to hide it.
    body->SetVelocity({});
    Step(10);
    EXPECT_FLOAT_EQ(0.0f, body->Velocity().x) << "a left state no longer pushes";
}

// The cases cover an axis other than the first, a negative axis that counts by its size, so -4
// gives 4, and a scale below 1 that is not raised to 1.
TEST(ExplosionScale, IsTheLargestAxisOfTheWorldScale) {
    struct Case {
        platform::Vector3 scale;
        float expected;
    };
    for (const Case& c :
         {Case{{1, 1, 1}, 1}, Case{{2, 3, 1}, 3}, Case{{-4, 1, 1}, 4}, Case{{0.5f, 0.5f, 0.5f}, 0.5f}})
        EXPECT_FLOAT_EQ(c.expected, ExplosionScaleOf(c.scale));
}

}  // namespace
}  // namespace varnel
