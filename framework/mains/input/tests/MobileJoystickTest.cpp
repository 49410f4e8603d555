/*
 * Drives a MobileJoystick through simulated mouse, touch and key input, one stepped frame at a
 * time, and checks its state, outputs and reports. The fixture's joystick has no canvas unless a
 * test sets one, so its lengths are in pixels, with a rim of 40 and a dead zone of 2 by default. A
 * listener counts reports in tracked and keeps the newest in last, which tells a frame that
 * reported from one that stayed silent. Several tests turn continuous movement off, because a base
 * that follows the pointer would shift the expected positions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/mains/input/MobileJoystick.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
namespace {

using platform::Input;
using platform::Vector2;
using State = MobileJoystick::State;

// A joystick in the editor, driven with the mouse, counting its tracked frames.
class MobileJoystickTest : public platform::testing::WorldFixture {
  protected:
    MobileJoystickTest() {
        platform::BuildInfo::SetIsEditor(true);
        joystick = platform::SceneObject::Create("stick")->AddComponent<MobileJoystick>();
        joystick->WhilePointerTracked().AddListener(
            JoystickEvent::DelegateType::FromLambda(nullptr, "count", [this](const JoystickData& data) {
                ++tracked;
                last = data;
            }));
        Step();
    }
    void MouseAt(Vector2 p) { Input::SetMousePosition({p.x, p.y, 0.0f}); }
    void PressAt(Vector2 p, float dt = 0.02f) {
        MouseAt(p);
        Input::PressMouseButton(0);
        Step(1, dt);
    }
    void Release(float dt = 0.02f) {
        Input::ReleaseMouseButton(0);
        // The step that sees the release is also the first of the spring-back: with the default
        // settings it takes a full pull from 40 to 30.
        Step(1, dt);
    }
    // Pulls the stick fully right of a base at the origin.
    void PullToTheRim(float dt = 0.02f) {
        // Pressing at the far point directly would move the base there, so the press lands on the
        // base and a second frame pulls the stick; the 100 is cut to 40.
        PressAt({0.0f, 0.0f}, dt);
        MouseAt({100.0f, 0.0f});
        Step(1, dt);
    }

    MobileJoystick* joystick = nullptr;
    int tracked = 0;
    JoystickData last;
};

// (39, -39) lies about 55 from the anchor, outside a circle of radius 40 but inside the square, so
// it tells a per-axis check from a distance check.
TEST_F(MobileJoystickTest, APressInsideTheSquareAroundTheOldAnchorKeepsItAndOneOutsideMovesIt) {
    struct Case {
        Vector2 press;
        Vector2 anchor;
    };
    // The square's half side is maxLimit 40 times the canvas scale 1, per axis, around (0, 0).
    const Case cases[] = {
        {{39.0f, -39.0f}, {0.0f, 0.0f}}, {{41.0f, 0.0f}, {41.0f, 0.0f}}, {{0.0f, -45.0f}, {0.0f, -45.0f}}};
    for (const Case& c : cases) {
        auto* fresh = platform::SceneObject::Create("fresh")->AddComponent<MobileJoystick>();
        // With following on, the first case would drag its base: the stick is cut to about 28 per
        // axis, leaving a gap of about 11 to follow.
        fresh->useContinuousMovement = false;
        Step();
        PressAt(c.press);
        EXPECT_EQ(fresh->AnchorPoint(), c.anchor) << c.press.x << ", " << c.press.y;
        Release();
        Step(10);
        platform::Destroy(fresh->GetSceneObject());
        Step();
    }
}

TEST_F(MobileJoystickTest, AStickPastTheRimReadsMaxLimitTimesScaleAndOutputsTwiceTheScale) {
    for (float scale : {1.0f, 2.0f}) {
        platform::SceneObject* canvasObject = platform::SceneObject::Create("canvas");
        canvasObject->GetTransform().SetLocalScale({scale, scale, scale});
        joystick->SetUsedCanvas(canvasObject->AddComponent<platform::Canvas>());
        joystick->useContinuousMovement = false;
        joystick->SetOutputScale(3.0f);
        PressAt({1000.0f, 1000.0f});
        MouseAt({1300.0f, 1000.0f});
        Step();
        EXPECT_FLOAT_EQ(joystick->RawMagnitude(), 40.0f * scale);
        // At scale 2 the raw 80 over maxLimit 40, doubled, gives 4; the output scale of 3 enters
        // only the vector, which becomes 12.
        EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 2.0f * scale);
        EXPECT_EQ(joystick->OutputVector(), Vector2(6.0f * scale, 0.0f));
        EXPECT_EQ(joystick->NormalizedOutputVector(), Vector2(1.0f, 0.0f));
        EXPECT_EQ(last.stickLocation, Vector2(1000.0f + 40.0f * scale, 1000.0f));
        EXPECT_TRUE(joystick->HasInput());
        Release();
        Step(20);
    }
}

TEST_F(MobileJoystickTest, APointerThatIsNowhereLeavesTheStickAsItReadsAndAFarOneReadsTheRim) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vector2 nowhere[] = {{nan, 0}, {0, inf}, {-inf, nan}};
    joystick->useContinuousMovement = false;
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        platform::SceneObject* canvasObject = platform::SceneObject::Create("canvas");
        canvasObject->GetTransform().SetLocalScale({scale, scale, scale});
        joystick->SetUsedCanvas(canvasObject->AddComponent<platform::Canvas>());
        PressAt({500, 500});
        // An offset of 12 and 16 has length 20, well between the dead zone and the rim, so a
        // reading that changed either way would show.
        MouseAt({500 + 12 * scale, 500 + 16 * scale});
        Step();
        const JoystickData reading = last;
        ASSERT_FLOAT_EQ(reading.rawMagnitude, 20 * scale);
        for (Vector2 point : nowhere) {
            const int before = tracked;
            MouseAt(point);
            Step();
            EXPECT_EQ(tracked, before + 1) << point << ": reported as every tracked frame is";
            EXPECT_EQ(last.rawMagnitude, reading.rawMagnitude) << point;
            EXPECT_TRUE(last.rawVector.ExactlyEquals(reading.rawVector)) << point;
            EXPECT_TRUE(last.outputVector.ExactlyEquals(reading.outputVector)) << point;
            EXPECT_EQ(last.outputMagnitude, reading.outputMagnitude) << point;
            EXPECT_TRUE(last.anchorLocation.ExactlyEquals({500, 500})) << point;
            EXPECT_TRUE(last.stickLocation.ExactlyEquals(reading.stickLocation)) << point;
        }
        Release();
        Step(20);
        ASSERT_EQ(joystick->currentState, State::Idle);
        for (Vector2 point : nowhere) {
            // Each of these points fails the near check, so only the finite check keeps the
            // anchor. The spring-back left the raw vector at zero, and Track does not replace it.
            PressAt(point);
            EXPECT_TRUE(last.anchorLocation.ExactlyEquals({500, 500})) << point << ": the anchor stays";
            EXPECT_EQ(last.outputMagnitude, 0.0f) << point;
            EXPECT_TRUE(last.outputVector.ExactlyEquals(Vector2::zero)) << point;
            Release();
            Step(20);
        }
        joystick->OnJoystickActivate();  // with the pointer still nowhere
        EXPECT_TRUE(joystick->AnchorPoint().ExactlyEquals({500, 500}));
        PressAt({500, 500});
        // The point is finite and so is used, but its square is too large for a float; the clamp
        // must still give a stick of 40 straight down at scale 1.
        MouseAt({500, 500 - 1e30f});
        Step();
        EXPECT_FLOAT_EQ(joystick->RawMagnitude(), 40 * scale);
        EXPECT_EQ(joystick->NormalizedOutputVector(), Vector2(0, -1));
        EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 2 * scale);
        EXPECT_EQ(last.stickLocation, Vector2(500, 500 - 40 * scale));
        Release();
        Step(20);
    }
}

TEST_F(MobileJoystickTest, WithContinuousMovementTheBaseSlidesAfterThePointerAtTheFollowRate) {
    PressAt({0.0f, 0.0f}, 0.05f);
    MouseAt({100.0f, 0.0f});
    // The press frame moved nothing, as the pointer lay on the base, so the whole shift belongs to
    // this frame.
    Step(1, 0.05f);
    // (stick 100 - raw 40 - anchor 0) x clamp01(0.05 x 10)
    EXPECT_FLOAT_EQ(joystick->AnchorPoint().x, 30.0f);
    EXPECT_FLOAT_EQ(joystick->AnchorPointDelta().x, 30.0f);
    EXPECT_FLOAT_EQ(last.anchorLocation.x, 30.0f);
}

TEST_F(MobileJoystickTest, AfterAReleaseTheStickSpringsBackAndIsIdleInTheFirstFramePast0076Seconds) {
    PullToTheRim();
    ASSERT_FLOAT_EQ(joystick->RawMagnitude(), 40.0f);
    Release();       // 0.02 s
    Step(2, 0.02f);  // 0.06 s
    EXPECT_EQ(joystick->currentState, State::Deadzoning);
    EXPECT_FALSE(joystick->HasInput());
    EXPECT_GT(joystick->OutputMagnitude(), 0.0f);
    const int before = tracked;
    Step(1, 0.02f);  // 0.08 s
    EXPECT_EQ(joystick->currentState, State::Idle);
    EXPECT_EQ(joystick->OutputMagnitude(), 0.0f);
    EXPECT_EQ(joystick->OutputVector(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(joystick->RawMagnitude(), 0.0f);
    Step(3, 0.02f);
    // Only the frame that went idle reported; the three after it were silent.
    EXPECT_EQ(tracked, before + 1);
}

TEST_F(MobileJoystickTest, WithoutDeadzoningAReleaseLetsGoAtOnceAndStopsReadingThePointer) {
    joystick->useDeadzoning = false;
    int stopped = 0;
    joystick->OnStoppedTracking().AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "stopped", [&stopped] { ++stopped; }));
    PullToTheRim();
    Release();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(joystick->currentState, State::Idle);
    EXPECT_EQ(joystick->OutputMagnitude(), 0.0f);
    EXPECT_EQ(last.outputMagnitude, 0.0f);
    // Taken after the release, whose own frame sent the one zero report; moving the pointer
    // without a button must add none.
    const int before = tracked;
    MouseAt({-100.0f, 50.0f});
    Step(3);
    EXPECT_EQ(joystick->OutputMagnitude(), 0.0f);
    EXPECT_EQ(tracked, before);
}

TEST_F(MobileJoystickTest, AnArrowKeySteersWithOutputScaleWhereTheKeyboardCountsOnlyAndLetsGoOnRelease) {
    struct Case {
        bool editor;
        platform::BuildInfo::Device device;
        float magnitude;
    };
    const Case cases[] = {{true, platform::BuildInfo::Device::Phone, 1.5f},
                          {false, platform::BuildInfo::Device::WindowsDesktop, 1.5f},
                          {false, platform::BuildInfo::Device::Phone, 0.0f},
                          {false, platform::BuildInfo::Device::OtherDesktop, 0.0f}};
    joystick->SetOutputScale(1.5f);
    for (const Case& c : cases) {
        platform::BuildInfo::SetIsEditor(c.editor);
        platform::BuildInfo::SetTargetDevice(c.device);
        Input::PressKey(platform::KeyCode::UpArrow);
        Step();
        EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), c.magnitude);
        EXPECT_FALSE(joystick->HasInput());
        if (c.magnitude > 0.0f) {
            EXPECT_EQ(joystick->NormalizedOutputVector(), Vector2(0.0f, 1.0f));
            // The report adds the raw vector, axis 1 times 40, to the base, so this difference
            // holds even if the base has moved.
            EXPECT_EQ(last.stickLocation - last.anchorLocation, Vector2(0.0f, 40.0f));
        }
        Input::ReleaseKey(platform::KeyCode::UpArrow);
        Step();
        EXPECT_EQ(joystick->OutputMagnitude(), 0.0f);
        EXPECT_EQ(joystick->OutputVector(), Vector2(0.0f, 0.0f));
    }
}

TEST_F(MobileJoystickTest, OnAPhoneTheFirstTouchIsThePointer) {
    platform::BuildInfo::SetIsEditor(false);
    joystick->useContinuousMovement = false;
    platform::Touch touch;
    touch.position = {200.0f, 200.0f};
    Input::SetTouches({touch});
    Step();
    touch.phase = platform::TouchPhase::Moved;
    // 20 of 40 is half a pull, and half of 2 is the 1 expected below. The base sits at (200, 200),
    // as the first touch fell outside the square around the origin.
    touch.position = {200.0f, 220.0f};
    Input::SetTouches({touch});
    Step();
    EXPECT_TRUE(joystick->HasInput());
    EXPECT_FLOAT_EQ(joystick->OutputMagnitude(), 1.0f);
    // An empty touch list counts as a release even though no Ended phase was seen.
    Input::SetTouches({});
    Step();
    EXPECT_EQ(joystick->currentState, State::Deadzoning);
}

TEST_F(MobileJoystickTest, TheAreaSwitchesTheJoystickAndTheDisplayerPlacesItsPictures) {
    platform::SceneObject* area = platform::SceneObject::Create("area");
    area->AddComponent<MobileJoystickArea>()->_mobileJoystick = joystick;
    platform::UIPointer::SendPointerExit(*area, {});
    EXPECT_FALSE(joystick->Enabled());
    platform::UIPointer::SendPointerEnter(*area, {});
    EXPECT_TRUE(joystick->Enabled());

    auto* displayer = platform::SceneObject::Create("display")->AddComponent<MobileJoystickDisplayer>();
    // The references are set before the next step, because the displayer's Start subscribes only
    // to the joystick it finds then.
    displayer->displayedJoystick = joystick;
    displayer->anchorTransform = &platform::SceneObject::Create("anchor")->GetTransform();
    displayer->stickTransform = &platform::SceneObject::Create("tip")->GetTransform();
    joystick->useContinuousMovement = false;
    PressAt({100.0f, 200.0f});
    MouseAt({100.0f, 280.0f});
    Step();
    EXPECT_EQ(displayer->anchorTransform->Position(), platform::Vector3(100.0f, 200.0f, 0.0f));
    // The pointer is 80 above the base and the stick is cut to 40, so its picture lands at 240.
    EXPECT_EQ(displayer->stickTransform->Position(), platform::Vector3(100.0f, 240.0f, 0.0f));
}

TEST_F(MobileJoystickTest, ACopyCarriesTheSettingsAndStartsAtRest) {
    // Each setting differs from its default, so a copy that fell back to the defaults would fail.
    joystick->maxLimit = 55.0f;
    joystick->deadzoneLimit = 3.0f;
    joystick->useDeadzoning = false;
    joystick->deadzoningSpeed = 250.0f;
    joystick->useContinuousMovement = false;
    joystick->continuousMovementSpeed = 4.0f;
    joystick->SetOutputScale(2.5f);
    joystick->OnStartTracking().AddPersistentListener(
        platform::Delegate<void()>::FromLambda(nullptr, "p", [] {}));
    // The original is pulled while it is copied, with a raw length of 55. The copy constructor
    // hands on only the base classes, so the fields declared in MobileJoystick itself begin at
    // their initial values.
    PullToTheRim();
    MobileJoystick* copy = platform::Instantiate(joystick);
    EXPECT_EQ(copy->maxLimit, 55.0f);
    EXPECT_EQ(copy->deadzoneLimit, 3.0f);
    EXPECT_FALSE(copy->useDeadzoning);
    EXPECT_EQ(copy->deadzoningSpeed, 250.0f);
    EXPECT_FALSE(copy->useContinuousMovement);
    EXPECT_EQ(copy->continuousMovementSpeed, 4.0f);
    EXPECT_EQ(copy->OutputScale(), 2.5f);
    EXPECT_EQ(copy->OnStartTracking().PersistentListenerCount(), 1);
    EXPECT_FALSE(copy->HasInput());
    EXPECT_EQ(copy->RawMagnitude(), 0.0f);
    EXPECT_EQ(copy->OutputMagnitude(), 0.0f);
}

}  // namespace
}  // namespace varnel
