/*
 * Tests the bowling ball's steering, hint and impact events, and a breakable that falls to pieces.
 * The states are entered directly through CheckoutEnter with a prop built by the fixture or the
 * test, with no state machine between. Steering and timing need Step to run, while collisions and
 * health changes are fed in by hand and must take effect at once.
 */
#include <gtest/gtest.h>

#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/input/Joystick.h"
#include "game/abilities/props/BowlingBall.h"
#include "game/abilities/props/Breakables.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "platform/math/Quaternion.h"

namespace qv {
namespace {

using platform::Vector3;

// The canvas, hint and exit button start hidden, so seeing them active proves that the occupied
// state showed them.
class BowlingTest : public testing::PropsWorld {
  protected:
    BowlingTest() {
        canvas = Shown("Canvas", false);
        hint = Shown("Hint", false);
        exit = Shown("Exit", false);
        ball = Prop<BowlingBallManifest>("Ball", [this](BowlingBallManifest& m) {
            m._bowlingBallDataSet._canvas = canvas;
            m._bowlingBallDataSet._text = hint;
            m._bowlingBallDataSet._exitButton = exit;
            m._bowlingBallDataSet._moveForce = 10.0f;
        });
        occupied = State<BowlingBallOccupiedState>("Occupied");
        eye = platform::SceneObject::Create("Camera");
        // The tag marks this as the main camera, whose rotation the steering test turns.
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
    }

    platform::SceneObject *canvas, *hint, *exit, *eye;
    QVMain* ball;
    BowlingBallOccupiedState* occupied;
};

TEST_F(BowlingTest, TheStickPushesAlongTheCamerasGroundPlane) {
    varnel::Joystick* stick = varnel::Joystick::Instance();
    occupied->CheckoutEnter(ball);
    struct Case {
        const char* name;
        Vector3 cameraEuler;
        platform::Vector2 drag;
        Vector3 move;
    };
    // A drag of 64 is full deflection, so 32 gives 0.5. With the camera turned 90 degrees, up on
    // the stick means +x. A diagonal drag of 64 and 64 is limited to length 1, about 0.707 on each
    // axis; looking straight down, the camera's forward has no part along the ground, so just the
    // 0.707 to the right remains.
    const Case cases[] = {
        {"at rest", {30, 0, 0}, {0, 0}, {0, 0, 0}},
        {"full right", {30, 0, 0}, {64, 0}, {1, 0, 0}},
        {"half right", {30, 0, 0}, {32, 0}, {0.5f, 0, 0}},
        {"up with the camera along +x", {30, 90, 0}, {0, 64}, {1, 0, 0}},
        {"straight down only the right steers", {90, 0, 0}, {64, 64}, {0.70710677f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eye->GetTransform().SetRotation(platform::Quaternion::Euler(c.cameraEuler));
        stick->stick.Drag(c.drag, 1.0f);
        Step();
        EXPECT_NEAR(0.0f, Vector3::Distance(occupied->MoveVector(), c.move), 1e-4f);
        // The data set keeps the stick as it is, horizontal in x and vertical in z, without the
        // camera's turn that goes into MoveVector.
        EXPECT_EQ(ball->GetDataSet<AgentPlayerInputData>().AnalogInput,
                  Vector3(varnel::Joystick::Horizontal(), 0, varnel::Joystick::Vertical()));
    }
    occupied->CheckoutExit();
}

// The second entry is on the same ball: canvas and exit come with the occupation, but the hint has
// been used up by the first.
TEST_F(BowlingTest, TheHintShowsOnTheFirstOccupationOnly) {
    occupied->CheckoutEnter(ball);
    EXPECT_TRUE(hint->ActiveSelf() && canvas->ActiveSelf() && exit->ActiveSelf());
    occupied->CheckoutExit();
    EXPECT_FALSE(hint->ActiveSelf() || canvas->ActiveSelf() || exit->ActiveSelf());
    occupied->CheckoutEnter(ball);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(canvas->ActiveSelf());
}

TEST_F(BowlingTest, CollisionsWithinTheDelayRaiseOneImpact) {
    auto* detector = Shown("Detector")->AddComponent<varnel::CollisionDetector>();
    auto* impact = Event("Impact");
    int impacts = 0;
    // The lambda refers to the local counter, which is why the test unregisters before it returns.
    impact->Register(varnel::EventAction::FromLambda(this, 1, [&impacts] { ++impacts; }));
    auto* state = State<QVBowlingCollisionImpactDetectionState>("Impact");
    state->_collisionDetector = detector;
    state->_collisionEvent = impact;
    // The delay runs from the impact that was raised: two collisions at once and one 10 steps
    // later fall within half a second, while the one after 40 steps lies beyond it and counts
    // again.
    state->_impactDelay = 0.5f;
    state->CheckoutEnter(ball);
    Step();
    detector->OnCollisionEnter(platform::Collision{});
    detector->OnCollisionEnter(platform::Collision{});
    Step(10);
    detector->OnCollisionEnter(platform::Collision{});
    EXPECT_EQ(impacts, 1);
    Step(30);
    detector->OnCollisionEnter(platform::Collision{});
    EXPECT_EQ(impacts, 2);
    state->CheckoutExit();
    impact->Unregister(varnel::EventAction::FromLambda(this, 1, [] {}));
}

// Adds nothing to the shared world; it gives the breakable test a suite name of its own.
class BreakableTest : public testing::PropsWorld {};

TEST_F(BreakableTest, AtItsMinimumItSwapsToFragmentsAndBlowsThemApart) {
    platform::SceneObject* intact = Shown("Intact");
    platform::SceneObject* fragments = Shown("Fragments", false);
    platform::SceneObject* piece = platform::SceneObject::Create("Piece");
    // The piece hangs below the hidden fragment parent, so it appears with it when the crate
    // breaks.
    piece->GetTransform().SetParent(&fragments->GetTransform());
    auto* body = piece->AddComponent<platform::Rigidbody>();
    QVMain* crate = Prop<QVBreakableObjectManifest>("Crate", [&](QVBreakableObjectManifest& m) {
        m._health.SetCurrentMax(10.0f);
        m._health.SetCurrent(10.0f);
        m._breakableObjectData._nonFragmentParent = intact;
        m._breakableObjectData._fragmentParent = fragments;
    });
    auto* source = Shown("Audio")->AddComponent<platform::AudioSource>();
    auto* state = State<QVBreakableObjectState>("Break");
    state->_breakAudioSource = source;
    state->_breakClips = {platform::DataAsset::Create<platform::AudioClip>("Crack")};
    state->CheckoutEnter(crate);
    auto& targetable = crate->GetDataSet<AgentTargetableDataSet>();
    EXPECT_TRUE(targetable.IsTargetable());
    // Zero is the minimum here. The swap, the sound and the lost targetability must follow from
    // this change itself, as no Step or Evaluate comes before the checks.
    crate->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health").SetCurrent(0.0f);
    EXPECT_FALSE(targetable.IsTargetable());
    EXPECT_FALSE(intact->ActiveSelf());
    EXPECT_TRUE(fragments->ActiveSelf());
    EXPECT_EQ(source->OneShotCount(), 1);
    // The blast shows in the body's velocity only after physics has run a step.
    Step(1, 0.02f);
    EXPECT_GT(body->Velocity().Magnitude(), 0.0f) << "the fragment was blown away";
}

}  // namespace
}  // namespace qv
