/*
 * Runs the movement states against a real agent and rigid body and checks what they leave in the
 * movement data, the body and the animation deck. The fixture builds a fresh agent for each test,
 * and Enter creates a state, lets the test author its fields, initializes it where its type needs
 * that, and enters it. Frames then advances the world so that the state's own update and physics
 * callbacks do the work. Tests set the desire or input by hand, step, and read the result. Most
 * expected numbers follow from the fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/input/Joystick.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/movement/MovementStates.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Quaternion;
using platform::Vector3;

// Fifty steps a second. Rates in the tests are chosen to give round numbers with it: 300 x 0.02 =
// 6 of velocity, 1500 x 0.02 = 30 degrees, 10 x 0.02 = a fifth of a blend.
constexpr float kStep = 0.02f;

// A quaternion and its negation are the same rotation, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between them, so this tolerance lets through about half
// a degree.
bool Same(Quaternion a, Quaternion b) { return std::abs(Quaternion::Dot(a, b)) > 1.0f - 1e-5f; }

// An agent high above the plane with a rigid body that gravity leaves alone, stepped one physics
// step per frame.
class MovementStatesTest : public platform::testing::WorldFixture {
  protected:
    // The members' own initializers have run by now, so the pointers MakeAgent sets here are not
    // reset to null afterwards.
    MovementStatesTest() { MakeAgent(); }
    // A fresh mover replaces the current one; `author` adds to its manifest.
    void MakeAgent(const TwoAgentsScene::Author& author = {}) {
        // The agent starts at y = 20. The body is made inside the callback so that the movement
        // data already names it when a test's own additions run.
        agent = scene.Agent("Mover", {0, 20, 0}, "Enemy", [&](AgentManifest& m) {
            body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
            // With the engine's gravity off, a vertical speed seen in a test comes from the test
            // or from the state under test.
            body->SetUseGravity(false);
            m._movementData._rigidbody = body;
            if (author) author(m);
        });
        auto& turnSpeed = agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("TurnSpeed");
        turnSpeed.SetAll(100, 0);
        // A low turn speed that the rotation and root-motion tests look up by the TurnSpeed key.
        turnSpeed.SetCurrent(10);
    }
    varnel::RodiMovementDataSet& Movement() { return agent->GetDataSet<varnel::RodiMovementDataSet>(); }
    template <class T>
    T* Enter(const std::function<void(T&)>& author = {}) {
        // The order matters: authored fields are set first because both initializing and entering
        // may read them, and a state that needs initializing gets that before it is entered. The
        // pool passed is null.
        auto* state = platform::SceneObject::Create("State")->AddComponent<T>();
        if (author) author(*state);
        if constexpr (std::is_base_of_v<varnel::InitializedMonoStateComponent, T>) state->Initialize(nullptr);
        state->CheckoutEnter(agent);
        return state;
    }
    void Frames(int count) { Step(count, kStep); }

    TwoAgentsScene scene;
    PooledAgent* agent = nullptr;
    platform::Rigidbody* body = nullptr;
};

// The desire's y of 5 is dropped and the body's -4 is kept, so a falling agent goes on falling
// while it walks: {3, 5, 0} over {0, -4, 0} gives {3, -4, 0}.
TEST_F(MovementStatesTest, TheBodyTakesThePlanarDesireAndKeepsItsOwnVerticalSpeed) {
    auto* state = Enter<QVMovementHandlingState>();
    Movement().SetDesiredMoveVelocity({3, 5, 0});
    body->SetVelocity({0, -4, 0});
    Frames(1);
    EXPECT_EQ(Vector3(3, -4, 0), body->Velocity());
    state->CheckoutExit();
    EXPECT_EQ(Vector3(0, 0, 0), body->Velocity()) << "stopped on leaving";
}

TEST_F(MovementStatesTest, WithoutTurnSpeedTheBodySnapsEvenWhenItMayNotRotate) {
    const Quaternion east = Quaternion::LookRotation({1, 0, 0});
    struct Case {
        const char* name;
        bool hasTurnSpeed;
        bool canRotate;
        Quaternion expected;
    };
    // CanRotate only matters together with a turn speed. The second row holds the surprising part:
    // without one, the body takes the desired rotation although rotating is forbidden.
    const Case cases[] = {
        {"snaps", false, true, east},
        {"snaps though it may not rotate", false, false, east},
        {"turn speed, may not rotate: stays", true, false, Quaternion::identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own agent. A body already turned east by the row before would
        // satisfy the next row without the state doing anything.
        MakeAgent();
        auto* state = Enter<QVMovementHandlingState>([&](QVMovementHandlingState& s) {
            s._hasTurnSpeed = c.hasTurnSpeed;
            // The getter finds the speed by key rather than by type alone, since an agent holds
            // several numeric attributes. It is authored in all rows, so _hasTurnSpeed alone
            // decides whether it counts.
            s._rotateSpeed._installType = varnel::DataSetInstallType::Dictionary;
            s._rotateSpeed._dictionaryKey = SceneKey("TurnSpeed");
        });
        EXPECT_TRUE(Same(Quaternion::identity, Movement().DesiredLookRotation())) << "no turn on entry";
        // Set after entering, so the test controls the flag whatever entering does to it.
        Movement().SetCanRotate(c.canRotate);
        Movement().SetDesiredLookRotation(east);
        Frames(2);
        EXPECT_TRUE(Same(c.expected, body->Rotation()));
        state->CheckoutExit();
    }
}

// The camera's yaw decides what the stick's up and right mean, while its pitch must not leak into
// the move.
TEST_F(MovementStatesTest, TheJoystickMovesAlongTheCamerasGroundPlane) {
    platform::SceneObject* eye = platform::SceneObject::Create("Camera");
    eye->SetTag(platform::Camera::kMainCameraTag);
    eye->AddComponent<platform::Camera>();
    varnel::Joystick* joystick = varnel::Joystick::Instance();
    auto& input = agent->GetDataSet<AgentPlayerInputData>();
    struct Case {
        const char* name;
        float cameraYaw;
        platform::Vector2 stick;
        Vector3 move;
        Vector3 facing;
    };
    // The rows run in order on one entered state and build on each other: the released stick
    // expects the facing along +x that the row before it left behind.
    const Case cases[] = {
        {"right", 0, {64, 0}, {1, 0, 0}, {1, 0, 0}},
        {"released keeps the facing", 0, {0, 0}, {0, 0, 0}, {1, 0, 0}},
        {"up", 0, {0, 64}, {0, 0, 1}, {0, 0, 1}},
        {"up with the camera along +x", 90, {0, 64}, {1, 0, 0}, {1, 0, 0}},
    };
    auto* state = Enter<DesiredInputCalculationState>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera looks down by 30 degrees. Taking its forward as it is would give a y of -0.5
        // and only 0.87 along the ground, so the expected full-length {0, 0, 1} proves that the
        // direction is flattened and brought back to length one.
        eye->GetTransform().SetRotation(Quaternion::Euler(30, c.cameraYaw, 0));
        joystick->stick.Drag(c.stick, 1.0f);
        Frames(1);
        EXPECT_NEAR(0.0f, Vector3::Distance(c.move, input.MoveInput()), 1e-5f);
        // The facing is compared as a direction, by turning the forward axis with the desired
        // rotation, which avoids the two signs a quaternion can have.
        EXPECT_NEAR(0.0f, Vector3::Distance(c.facing, Movement().DesiredLookRotation() * Vector3::forward),
                    1e-5f);
    }
    state->CheckoutExit();
    // Leaving clears the move input, so that whoever reads it next does not keep walking on a
    // stale value.
    EXPECT_EQ(Vector3(0, 0, 0), input.MoveInput());
    EXPECT_NEAR(1.0f, input.AnalogInput.z, 1e-6f) << "the raw input keeps its last value";
}

// Move input 1 x speed 300 x step 0.02 s gives a desired velocity of 6. The step is part of the
// product, so a different step length would change the speed asked for.
TEST_F(MovementStatesTest, InputVelocityScalesWithTheStep) {
    agent->GetDataSet<AgentPlayerInputData>().SetMoveInput({1, 0, 0});
    auto& speed = agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("MoveSpeed");
    speed.SetAll(1000, 0);
    speed.SetCurrent(300);
    // A leftover desire from some earlier state, there to show that entering wipes it before the
    // first physics step.
    Movement().SetDesiredMoveVelocity({9, 9, 9});
    auto* state = Enter<AgentInputDesiredVelocityState>(
        [](AgentInputDesiredVelocityState& s) { s._moveSpeedAttributeKey = SceneKey("MoveSpeed"); });
    EXPECT_EQ(Vector3(0, 0, 0), Movement().DesiredMoveVelocity()) << "zeroed on entry";
    Frames(1);
    EXPECT_NEAR(6.0f, Movement().DesiredMoveVelocity().x, 1e-4f);
    // Leaving stops the updates but does not zero the desire. A state that follows has to write
    // its own or inherit this 6.
    state->CheckoutExit();
    Frames(1);
    EXPECT_NEAR(6.0f, Movement().DesiredMoveVelocity().x, 1e-4f) << "the last desire stays";
}

TEST_F(MovementStatesTest, AStillPathMoverWantsNoVelocityAndKeepsTheLook) {
    // This mover is never started, so it has no velocity to report. A zero velocity has no
    // direction to look along either, which is why the look must be left as it was.
    auto* mover = platform::SceneObject::Create("Mover")->AddComponent<QVPathfindingState>();
    agent->GetDataSet<AIAgentDataSet>().PathfindingState = mover;
    const Quaternion north = Quaternion::LookRotation({0, 0, 1});
    Movement().SetDesiredLookRotation(north);
    // Nonzero on all axes, so a result of zero can only come from the state having written it.
    Movement().SetDesiredMoveVelocity({1, 1, 1});
    Enter<AgentPathfindingDesiredVelocityState>(
        [](AgentPathfindingDesiredVelocityState& s) { s._turnSpeedAttributeKey = SceneKey("TurnSpeed"); });
    Frames(1);
    EXPECT_EQ(Vector3(0, 0, 0), Movement().DesiredMoveVelocity());
    EXPECT_TRUE(Same(north, Movement().DesiredLookRotation()));
}

// Starting at yaw 0 with 30 degrees a step, the first step reaches +30. The way from there to -30
// is 60 degrees, so it takes two steps and passes through 0, and the way back does the same.
TEST_F(MovementStatesTest, TheConicalSweepSwingsBetweenPlusAndMinusTheAngle) {
    auto yaw = [&] {
        const Vector3 f = agent->GetTransform()->Forward();
        // Measured from +z towards +x, so a turn to the right is positive. Rounding to whole
        // degrees takes out float error, and a negative zero still compares equal to 0.
        return std::round(std::atan2(f.x, f.z) * 180.0f / 3.14159265f);
    };
    Enter<QVConicalRotateLoopState>([](QVConicalRotateLoopState& s) {
        s._rotateAngle = 30;
        s._rotationSpeed = 1500;  // 30 degrees a step
    });
    std::vector<float> yaws;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        yaws.push_back(yaw());
    }
    EXPECT_EQ((std::vector<float>{30, 0, -30, 0, 30, 0}), yaws);
}

TEST_F(MovementStatesTest, TheLayerAndTagStatesRestoreOnlyWhenAsked) {
    // The layer state is authored with a name, so the name has to be bound to a number before it
    // is entered. Twelve is just a number to recognize in the checks.
    platform::LayerMask::SetLayerName(12, "Player");
    platform::SceneObject* object = agent->GetSceneObject();
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        // Put back at the start of each pass, because the pass without restoring leaves the object
        // on layer 12 with the Player tag.
        object->SetLayer(kBodyLayer);
        object->SetTag("Enemy");
        auto* layer = Enter<QVOnEnterSetLayerMovementTransform>(
            [&](QVOnEnterSetLayerMovementTransform& s) { s._onExitReturnDefault = restore; });
        auto* tag = Enter<QVOnEnterSetTagMovementTransform>(
            [&](QVOnEnterSetTagMovementTransform& s) { s._onExitReturnDefault = restore; });
        EXPECT_EQ(12, object->Layer());
        EXPECT_EQ("Player", object->Tag());
        layer->CheckoutExit();
        tag->CheckoutExit();
        EXPECT_EQ(restore ? kBodyLayer : 12, object->Layer());
        EXPECT_EQ(restore ? "Enemy" : "Player", object->Tag());
    }
}

// The mass of 3 must cancel out. At Force 50, each step adds 50 x 0.02 x 0.02 = 0.02 of downward
// speed, so five steps give about -0.1, and the check allows a tenth of that either way.
TEST_F(MovementStatesTest, ExtraGravityPullsOnlyWhileEnteredAndTheRotationResetLooksAlongTheWorld) {
    body->SetMass(3.0f);
    auto* gravity = Enter<QVSetGravityState>([](QVSetGravityState& s) { s.Force = 50; });
    Frames(5);
    const float pulled = body->Velocity().y;
    // Force x mass x step, as a continuous force, is Force x step x step of speed a step, whatever the mass.
    const float expected = -5 * 50 * kStep * kStep;
    EXPECT_NEAR(pulled, expected, 0.1f * std::abs(expected));
    gravity->CheckoutExit();
    // The speed already gained stays, as the body's own gravity is off and leaving the state does
    // not stop the body.
    Frames(5);
    EXPECT_NEAR(body->Velocity().y, pulled, 1e-5f) << "no pull once left";

    Movement().SetDesiredLookRotation(Quaternion::Euler(0, 90, 0));
    // No frame is stepped before the check: this state does its whole work on entry.
    Enter<QVOverrideRotation>();
    EXPECT_TRUE(Same(Movement().DesiredLookRotation(), Quaternion::Euler(0, 0, 0)));
}

// The animated-character record the root-motion state reads.
class AnimatedManifest : public platform::Cloneable<AnimatedManifest, varnel::MBDataSetManifest> {
  public:
    // Makes the record available through the agent's data sets, where the root-motion state looks
    // for it.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, animated); }
    varnel::RodiAnimatedCharacterDataSet animated;
};

// Gravity is written as the velocity itself. Two steps still give -10, where adding it up each
// step would give -20 and scaling it by time would give -0.4.
TEST_F(MovementStatesTest, RootMotionAddsGravityAsAVelocityEachStep) {
    platform::Physics::SetGravity({0, -10, 0});
    // The record must be on the agent before the state is entered, since the agent's usual
    // manifest is not relied on to bring one.
    agent->GetSceneObject()->AddComponent<AnimatedManifest>()->InstallManifestData(*agent);
    auto turnSpeed = [](QVRootmotionMovementHandlingState& s) {
        s._rotateSpeed._installType = varnel::DataSetInstallType::Dictionary;
        s._rotateSpeed._dictionaryKey = SceneKey("TurnSpeed");
    };
    auto* state = Enter<QVRootmotionMovementHandlingState>(turnSpeed);
    Frames(2);
    EXPECT_EQ(Vector3(0, -10, 0), body->Velocity()) << "no root motion: gravity alone, not accumulated";
    state->CheckoutExit();
    auto* weightless = Enter<QVRootmotionMovementHandlingState>([&](QVRootmotionMovementHandlingState& s) {
        turnSpeed(s);
        s._noGravity = true;
    });
    Frames(1);
    EXPECT_EQ(Vector3(0, 0, 0), body->Velocity());
    weightless->CheckoutExit();
}

// A play setup of one looping clip, its transition named `name`.
varnel::ClipdeckPlayDataSetup* PlaySetup(const std::string& name) {
    // A clip without a file behind it, given a length of one second.
    auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
        name + "Clip", [](platform::AnimationClip& c) { c.SetLength(1.0f); });
    auto* setup = platform::DataAsset::Create<varnel::ClipdeckPlayDataSetup>(name + "Setup");
    // The transition's name becomes the key of the deck state that plays it, which is how the test
    // tells which setup was chosen.
    setup->_clipdeckPlayData._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
        name, [&](platform::ClipTransition& t) { t._clip = clip; });
    return setup;
}

// The blend closes 10 x 0.02 = 0.2 of the gap each frame. With the body at speed 5, the length of
// {3, 0, 4}, it goes 1, 1.8, 2.44.
TEST_F(MovementStatesTest, GroundedMovementPlaysItsLocomotionAndBlendsItTowardsTheRealSpeed) {
    struct Case {
        const char* name;
        bool overrideAnimation;
        const char* played;
    };
    varnel::ClipdeckPlayDataSetup* walk = PlaySetup("Walk");
    varnel::ClipdeckPlayDataSetup* limp = PlaySetup("Limp");
    for (const Case& c : {Case{"the agent's own", false, "Walk"}, Case{"the override", true, "Limp"}}) {
        SCOPED_TRACE(c.name);
        MakeAgent([&](AgentManifest& m) { m._agentGroundedMoveData._groundedAnimPlaySetup = walk; });
        // The state plays on the deck of the agent's character, so the model and its components
        // have to be in place before entering.
        platform::SceneObject* model = platform::SceneObject::Create("Model");
        auto* deck = model->AddComponent<platform::AnimationDeck>();
        model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = deck;
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        agent->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
        auto* state = Enter<AgentGroundedState>([&](AgentGroundedState& s) {
            s._overrideAnimation = c.overrideAnimation;
            // Given in both cases, so the flag alone picks the setup.
            s._overrideSetup = limp;
        });
        ASSERT_NE(nullptr, state->CurrentPlayData());
        ASSERT_NE(nullptr, deck->Layer(0).CurrentState());
        EXPECT_EQ(c.played, deck->Layer(0).CurrentState()->Key());
        EXPECT_EQ(0.0f, state->AnimParameter());
        Movement().SetDesiredMoveVelocity({3, 0, 4});
        // A fifth of the way to the body's speed each frame of 0.02 s.
        float expected = 0.0f;
        for (int frame = 0; frame < 3; ++frame) {
            Frames(1);
            // Follows the body's measured speed, not the desired one, so a body held back by an
            // obstacle would blend lower.
            expected += (body->Velocity().Magnitude() - expected) * 0.2f;
            EXPECT_NEAR(expected, state->AnimParameter(), 1e-4f) << frame;
        }
        EXPECT_GT(state->AnimParameter(), 1.0f);
        state->CheckoutExit();
        EXPECT_EQ(Vector3(0, 0, 0), body->Velocity());
    }
}

TEST_F(MovementStatesTest, RunningThePathMoverHoldsThePlaceAndStartsTheMoverOnTheBody) {
    auto* seeker = agent->GetSceneObject()->AddComponent<platform::Seeker>();
    auto* mover = platform::SceneObject::Create("Path")->AddComponent<QVPathfindingState>();
    mover->_seeker = seeker;
    varnel::PathfindingCalculatorLite& path = mover->Pathfinding();
    auto* run = platform::SceneObject::Create("Run")->AddComponent<AgentRunPathfindingState>();
    run->CheckoutEnter(agent);
    EXPECT_FALSE(mover->IsRunning()) << "no mover named yet";
    // Leaving must cope with there having been no mover to stop.
    run->CheckoutExit();

    agent->GetDataSet<AIAgentDataSet>().PathfindingState = mover;
    // Moved away from the spawn point so that the destination checked below can only be the
    // agent's place at the moment of entry. The same state is entered again, which also shows that
    // it looks the mover up anew each time.
    agent->GetTransform()->SetPosition({4, 20, -2});
    run->CheckoutEnter(agent);
    EXPECT_TRUE(mover->IsRunning());
    EXPECT_EQ(Vector3(4, 20, -2), path.destination());
    EXPECT_TRUE(path.IsStarted());
    EXPECT_EQ(body->GetTransform(), path.MovementTransform.Get());
    EXPECT_EQ(seeker, path.Seeker.Get());
    run->CheckoutExit();
    EXPECT_FALSE(mover->IsRunning());
    EXPECT_FALSE(path.IsStarted());
}

}  // namespace
}  // namespace qv
