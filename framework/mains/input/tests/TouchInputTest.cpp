/*
 * Drives the touch, swipe, drag, touchable-place, generator-key and joystick inputs by hand and
 * checks what they report. Touches live in shared Input state: a test sets them, steps the world
 * where time matters, then calls the input's own update method, so that order decides what the
 * input sees. The joystick and the touchable place get pointer events sent to their object
 * instead, and their state is read back straight after. Joystick axes are read through static
 * calls, so those tests read no particular stick when they check them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/mains/input/InputGenerator.h"
#include "framework/mains/input/Joystick.h"
#include "framework/mains/input/MobileJoystick.h"
#include "framework/mains/input/TouchInputs.h"
#include "platform/core/Errors.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

// Sets only the position and the phase, the two touch properties these tests vary.
Touch At(Vector2 position, TouchPhase phase) {
    Touch touch;
    touch.position = position;
    touch.phase = phase;
    return touch;
}

// A phone build with a 1000 x 2000 screen: D = 3000 pixels, a swipe point every 0.01 pixels.
class TouchInputTest : public platform::testing::WorldFixture {
  protected:
    // Width plus height gives the 3000 that appears as a divisor in the expected swipe distances
    // and drag factor, so changing the size changes those numbers.
    TouchInputTest() { platform::Screen::SetSize(1000, 2000); }
    // One frame with the touches given (none for an empty list).
    void Frame(std::vector<Touch> touches, float dt = 0.1f) {
        // The touches go in before the step, so the frame that runs already has them. The caller
        // still has to update the input under test afterwards.
        Input::SetTouches(std::move(touches));
        Step(1, dt);
    }
};

TEST_F(TouchInputTest, ASwipeRecordsItsTrailFromTouchDownToTouchUp) {
    auto* swipe = platform::SceneObject::Create("swipe")->AddComponent<SwipeInput>();
    int downs = 0;
    std::vector<SwipeInput::Data> ends;
    swipe->onTouchDown().Add(nullptr, "down", [&downs] { ++downs; });
    swipe->onSwipeEnd().Add(nullptr, "end", [&ends](const SwipeInput::Data& d) { ends.push_back(d); });
    const std::vector<Vector2> path = {{100, 100}, {100, 100}, {130, 140}, {160, 180}};
    for (size_t i = 0; i < path.size(); ++i) {
        Frame({At(path[i], i == 0 ? TouchPhase::Began : TouchPhase::Moved)});
        swipe->UpdateSwipe();
    }
    // An empty touch list is the release: no touch with an ended phase is sent, and the swipe has
    // to end because the touch is gone.
    Frame({});
    swipe->UpdateSwipe();
    ASSERT_EQ(ends.size(), 1u);
    const SwipeInput::Data& data = ends[0];
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(data.Origin, Vector2(100, 100));
    EXPECT_EQ(data.End, Vector2(160, 180));
    // The repeated point is not recorded again.
    EXPECT_EQ(data.Points, (std::vector<Vector2>{{100, 100}, {130, 140}, {160, 180}}));
    // From (100, 100) to (160, 180) is (60, 80), which has length 100 and so direction (0.6, 0.8).
    EXPECT_EQ(data.OriginToEndDirection, Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(data.OriginToEndDistance, 100.0f);
    // Five frames of 0.1 seconds run, the last one empty, and the expected duration covers four of
    // them.
    EXPECT_FLOAT_EQ(data.SwipeDuration, 0.4f);
    // The 3 is the number of recorded points, not of frames, so the result is 0.03. It follows the
    // point count and not the 100 pixels between the ends.
    EXPECT_FLOAT_EQ(data.SwipeApproxDistance, 0.1f * 3 * 300 / 3000);
    EXPECT_TRUE(swipe->HasSwipedAtLeastOnce());
    EXPECT_FALSE(swipe->IsTouching());
    // The position outlives the touch: it stays at the last point, with z at 0.
    EXPECT_EQ(swipe->InputPosition(), platform::Vector3(160, 180, 0));
}

TEST_F(TouchInputTest, ASwipeWithoutMovementHasOnePointAndNoDirection) {
    auto* swipe = platform::SceneObject::Create("swipe")->AddComponent<SwipeInput>();
    Frame({At({50, 60}, TouchPhase::Began)});
    swipe->UpdateSwipe();
    // A second frame at the same place adds time but no point, so the swipe ends with its first
    // point alone.
    Frame({At({50, 60}, TouchPhase::Stationary)});
    swipe->UpdateSwipe();
    Frame({});
    swipe->UpdateSwipe();
    // The data is read after the release, so the finished swipe must still be there.
    const SwipeInput::Data& data = swipe->Current();
    EXPECT_EQ(data.Points.size(), 1u);
    EXPECT_FLOAT_EQ(data.SwipeApproxDistance, 0.1f * 1 * 300 / 3000);
    // Origin and end coincide, which leaves no length to divide by; the expected direction is the
    // zero vector and not NaN.
    EXPECT_EQ(data.OriginToEndDirection, Vector2(0, 0));
    EXPECT_EQ(data.OriginToEndDistance, 0.0f);
}

TEST_F(TouchInputTest, ADragReadsEachFramesMovementScaledToTheScreen) {
    auto* drag = platform::SceneObject::Create("drag")->AddComponent<DragInput>();
    std::vector<Vector2> deltas;
    for (const std::vector<Touch>& touches :
         std::vector<std::vector<Touch>>{{At({10, 10}, TouchPhase::Began)},
                                         {At({40, 10}, TouchPhase::Moved)},
                                         {At({40, 70}, TouchPhase::Moved)},
                                         {}}) {
        Frame(touches);
        drag->UpdateAll();
        deltas.push_back(drag->DeltaVector());
    }
    // The factor is width over width plus height, one third here: 30 pixels become 10 and 60
    // become 20.
    const float k = 1000.0f / 3000.0f;
    // The first frame has no earlier position to compare with and the last has no touch, so both
    // read zero. The frames between give the step since the previous frame, not the distance from
    // the start.
    EXPECT_EQ(deltas, (std::vector<Vector2>{{0, 0}, {30 * k, 0}, {0, 60 * k}, {0, 0}}));
    // The last position stays once the touch has ended.
    EXPECT_EQ(drag->InputPosition(), platform::Vector3(40, 70, 0));
}

TEST_F(TouchInputTest, TouchDownIsTrueForExactlyOneUpdatePerTouchAndTheMouseDoesNotCount) {
    TouchDownInput touchDown;
    int calls = 0;
    touchDown.onTouchDown() = platform::Delegate<void()>::FromLambda(nullptr, "down", [&calls] { ++calls; });
    std::vector<bool> seen;
    // Two touches, held for three updates and for one. The phase is Began in each of them, so a
    // held touch must be recognised by the update before it and not by its phase.
    for (int touches : {1, 1, 1, 0, 1, 0}) {
        Input::SetTouches(touches ? std::vector<Touch>{At({1, 1}, TouchPhase::Began)} : std::vector<Touch>{});
        touchDown.Update();
        seen.push_back(touchDown.IsTouchdown());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, true, false}));
    EXPECT_EQ(calls, 2);
    // The last touch list set was empty, so the mouse button is the one thing pressed here.
    Input::PressMouseButton(0);
    Step();
    touchDown.Update();
    EXPECT_FALSE(touchDown.IsTouchdown());
}

TEST_F(TouchInputTest, ATouchablePlaceIsTouchedFromPointerDownToPointerUp) {
    platform::SceneObject* place = platform::SceneObject::Create("place");
    auto* touchable = place->AddComponent<TouchablePlace>();
    platform::UIPointer::SendPointerDown(*place, {});
    // No frame runs between the event and the check: the state has to change within the event
    // itself.
    EXPECT_TRUE(touchable->IsBeingTouched());
    platform::UIPointer::SendPointerUp(*place, {});
    EXPECT_FALSE(touchable->IsBeingTouched());
}

// A generator that only says whether it has input.
class KeyedInput final : public InputGenerator {
  public:
    bool HasInput() const override { return false; }
};

TEST_F(TouchInputTest, GeneratorsRegisterUnderTheirKeyOnceAndAMobileJoystickNotAtAll) {
    auto* key = platform::DataAsset::Create<InputKey>("Move");
    platform::SceneObject* first = platform::SceneObject::Create("first");
    // The object is inactive while the component and its key are added, so the generator already
    // has its key when it becomes active.
    first->SetActive(false);
    auto* generator = first->AddComponent<KeyedInput>();
    generator->SetInputKey(key);
    first->SetActive(true);
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), generator);

    platform::SceneObject* second = platform::SceneObject::Create("second");
    second->SetActive(false);
    second->AddComponent<KeyedInput>()->SetInputKey(key);
    second->SetActive(true);
    // A second generator with a taken key logs exactly one error, which names the object holding
    // the key, and the lookup below still finds the first.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "The input key Move is already registered by first; this input generator is "
                                "not registered."}));
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), generator);
    // Destroying the generator that was refused must not remove the entry that belongs to the
    // first.
    platform::DestroyImmediate(second);
    EXPECT_EQ(InputGenerator::FindInputGenerator(key), generator);
    platform::DestroyImmediate(first);
    // Once its owner is destroyed the key is free again, and looking it up throws instead of
    // returning null.
    EXPECT_THROW(InputGenerator::FindInputGenerator(key), platform::KeyNotFoundError);

    // A fresh key, so that a clash with an earlier registration cannot be why the joystick is not
    // found.
    auto* other = platform::DataAsset::Create<InputKey>("Stick");
    platform::SceneObject* stick = platform::SceneObject::Create("stick");
    stick->SetActive(false);
    stick->AddComponent<MobileJoystick>()->SetInputKey(other);
    stick->SetActive(true);
    EXPECT_THROW(InputGenerator::FindInputGenerator(other), platform::KeyNotFoundError);
}

TEST_F(TouchInputTest, SettingActiveLogsEverySetAndRaisesOnlyOnAChange) {
    auto* generator = platform::SceneObject::Create("g")->AddComponent<KeyedInput>();
    std::vector<std::string> journal;
    generator->OnActivateInput().AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "on", [&journal] { journal.push_back("on"); }));
    generator->OnDeactivateInput().AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "off", [&journal] { journal.push_back("off"); }));
    generator->SetIsActive(true);
    generator->SetIsActive(false);
    generator->SetIsActive(false);
    generator->SetIsActive(true);
    // The generator starts active, so the first set changes nothing. Of the four sets, the second
    // raises "off" and the fourth "on".
    EXPECT_EQ(journal, (std::vector<std::string>{"off", "on"}));
    // Each set logs kActiveSet, and a set that changes the state logs its new value after that:
    // four plus two gives six messages.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{InputGenerator::kActiveSet, InputGenerator::kActiveSet,
                                        InputGenerator::kActiveSetFalse, InputGenerator::kActiveSet,
                                        InputGenerator::kActiveSet, InputGenerator::kActiveSetTrue}));

    auto* a = platform::DataAsset::Create<InputKey>("A");
    std::vector<std::pair<InputKey*, InputKey*>> changes;
    generator->onInputKeyChanged() = InputGenerator::KeyChange::FromLambda(
        nullptr, "keys", [&changes](InputKey* o, InputKey* n) { changes.emplace_back(o, n); });
    generator->SetInputKey(a);
    generator->SetInputKey(a);
    generator->SetInputKey(nullptr);
    // Listeners get the old key, then the new one. Setting the same key again reports nothing, and
    // clearing it reports null as the new key.
    EXPECT_EQ(changes, (std::vector<std::pair<InputKey*, InputKey*>>{{nullptr, a}, {a, nullptr}}));
}

TEST_F(TouchInputTest, TheGameJoystickMovesItsBaseUnderTheTouchAndReadsZeroAfterTheRelease) {
    platform::SceneObject* object = platform::SceneObject::Create("joystick");
    Joystick* joystick = object->AddComponent<Joystick>();
    // This is the resting place that the base must return to after the release.
    joystick->stick.SetBasePosition({50, 50});
    Step();
    int touchStarts = 0;
    Joystick::onJoystickTouchStart().Add(nullptr, "start", [&touchStarts] { ++touchStarts; });
    platform::PointerEventData data;
    data.position = {300, 300};
    platform::UIPointer::SendPointerDown(*object, data);
    EXPECT_EQ(joystick->stick.BasePosition(), Vector2(300, 300));
    EXPECT_EQ(touchStarts, 1);
    // The offset from the moved base is (32, -128), about 131.9 long. Dividing by that length
    // gives roughly 0.243 across and -0.970 down.
    data.position = {300 + 32, 300 - 128};
    platform::UIPointer::SendDrag(*object, data);
    EXPECT_EQ(Joystick::Vertical(), -(128.0f / Vector2(32, 128).Magnitude()));
    EXPECT_FLOAT_EQ(Joystick::Horizontal(), 32.0f / Vector2(32, 128).Magnitude());
    // No drag follows the two flags, so snapping has to take effect when the axes are read. The
    // stick points about 14 degrees away from straight down.
    joystick->stick.snapX = true;
    joystick->stick.snapY = true;
    // Within an eighth of the circle of straight down: x snaps to 0, y to -1.
    EXPECT_EQ(Joystick::Horizontal(), 0.0f);
    EXPECT_EQ(Joystick::Vertical(), -1.0f);
    platform::UIPointer::SendPointerUp(*object, data);
    EXPECT_EQ(Joystick::Horizontal(), 0.0f);
    EXPECT_EQ(Joystick::Vertical(), 0.0f);
    EXPECT_EQ(joystick->stick.BasePosition(), Vector2(50, 50));
    EXPECT_EQ(joystick->stick.HandleOffset(), Vector2(0, 0));
}

TEST_F(TouchInputTest, TheGameJoystickIgnoresATouchThatIsNowhereAndReadsAFarOneAsFullDeflection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One coordinate that is not finite is enough to make a point nowhere, so NaN and infinity
    // each appear beside an ordinary 300.
    const Vector2 nowhere[] = {{nan, 300}, {300, inf}, {-inf, -inf}};
    platform::SceneObject* object = platform::SceneObject::Create("joystick");
    Joystick* joystick = object->AddComponent<Joystick>();
    joystick->canvas = object->AddComponent<platform::Canvas>();
    Step();
    for (float scale : {0.25f, 1.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        joystick->canvas->scaleFactor = scale;
        platform::PointerEventData data;
        data.position = {300, 300};
        platform::UIPointer::SendPointerDown(*object, data);
        // Multiplying by the scale keeps the drag the same in canvas units: 2.5 and 5 pixels at
        // 0.25, 30 and 60 pixels at 3.
        data.position = {300 + 10 * scale, 300 - 20 * scale};
        platform::UIPointer::SendDrag(*object, data);
        const Vector2 input = joystick->stick.InputVector();
        const Vector2 handle = joystick->stick.HandleOffset();
        for (Vector2 point : nowhere) {
            data.position = point;
            platform::UIPointer::SendDrag(*object, data);
            // Compared exactly, since an ignored touch must leave the earlier values untouched and
            // not merely close.
            EXPECT_TRUE(joystick->stick.InputVector().ExactlyEquals(input)) << point;
            EXPECT_TRUE(joystick->stick.HandleOffset().ExactlyEquals(handle)) << point;
            EXPECT_EQ(Joystick::Horizontal(), input.x) << point;
            EXPECT_EQ(Joystick::Vertical(), input.y) << point;
            // A touch that is nowhere counts, and leaves the base where it was.
            platform::UIPointer::SendPointerDown(*object, data);
            EXPECT_TRUE(joystick->stick.BasePosition().ExactlyEquals({300, 300})) << point;
            EXPECT_TRUE(joystick->stick.InputVector().ExactlyEquals(input)) << point;
        }
        // Far away but finite, so it does count. Its square, 1e60, is beyond the float range, yet
        // the stick must read exactly full left.
        data.position = {300 - 1e30f, 300};
        platform::UIPointer::SendDrag(*object, data);
        EXPECT_EQ(joystick->stick.InputVector(), Vector2(-1, 0));
        EXPECT_EQ(Joystick::Horizontal(), -1.0f);
        // The handle stops 64 from the centre at each of the three scales.
        EXPECT_EQ(joystick->stick.HandleOffset(), Vector2(-64, 0));
        platform::UIPointer::SendPointerUp(*object, data);
    }
}

}  // namespace
}  // namespace varnel
