/*
 * Checks how an animation event window turns time samples into start and end events, how a tracker
 * does so with state of its own, and how a positional registry keeps, publishes and copies its
 * records. The window tests attach a log and feed samples; the log stamps each event with the
 * current sample, so a whole run compares as one list of strings. The registry tests build scene
 * objects in a World, because ownership and copying work through components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/engine/AnimationEventWindow.h"
#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/variables/GenericKey.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace {

using platform::Vector2;
using varnel::AnimationEventWindow;
using varnel::AnimationEventWindowEvent;
using varnel::AnimationEventWindowTracker;

// Records the start and end events of windows, with the sample that caused them.
struct WindowLog : platform::LifetimeToken {
    std::vector<std::string> events;
    // Must be set before the window or tracker is updated, since the handlers read it during that
    // call.
    float sample = 0.0f;
    // Cuts the number to three characters without rounding, so 0.95 is logged as "0.9".
    void Started(AnimationEventWindow&) { events.push_back("start " + std::to_string(sample).substr(0, 3)); }
    void Ended(AnimationEventWindow&) { events.push_back("end " + std::to_string(sample).substr(0, 3)); }
    void Attach(AnimationEventWindow& window) {
        window.RegisterEventStart(AnimationEventWindowEvent::DelegateType::Bind<&WindowLog::Started>(*this));
        window.RegisterEventEnd(AnimationEventWindowEvent::DelegateType::Bind<&WindowLog::Ended>(*this));
    }
    void Feed(AnimationEventWindow& window, std::initializer_list<float> samples) {
        for (float t : samples) {
            sample = t;
            window.UpdateTracking(t);
        }
    }
};

using Events = std::vector<std::string>;

AnimationEventWindow Window(float start, float end) {
    AnimationEventWindow window;
    window.SetEventWindow({start, end});
    return window;
}

// The sample 0.1 lies before the window, 0.3 opens it, 0.5 stays inside and 0.7 closes it.
TEST(AnimationEventWindow, SamplesOpenAndCloseTheWindowOnce) {
    AnimationEventWindow window = Window(0.2f, 0.6f);
    WindowLog log;
    log.Attach(window);
    log.Feed(window, {0.1f, 0.3f});
    EXPECT_TRUE(window.IsAtEvent());
    EXPECT_TRUE(window.IsEventStartFrame());
    log.Feed(window, {0.5f});
    // The start flag holds for one sample only, although the window is still open.
    EXPECT_FALSE(window.IsEventStartFrame());
    // (0.5 - 0.2) / (0.6 - 0.2) = 0.75; the 0.8 sample below gives 1.5 in the same way.
    EXPECT_FLOAT_EQ(0.75f, window.Percentage());
    log.Feed(window, {0.7f});
    EXPECT_FALSE(window.IsAtEvent());
    EXPECT_TRUE(window.IsEventFinishFrame());
    log.Feed(window, {0.8f});
    // The finish flag, too, is gone one sample later.
    EXPECT_FALSE(window.IsEventFinishFrame());
    EXPECT_EQ((Events{"start 0.3", "end 0.7"}), log.events);
    EXPECT_FLOAT_EQ(1.5f, window.Percentage());  // not clamped
}

TEST(AnimationEventWindow, AWrapClosesAnOpenWindow) {
    AnimationEventWindow window = Window(0.2f, 0.6f);
    WindowLog log;
    log.Attach(window);
    // Time jumps back before the start without passing 0.6; the end event must still come, or
    // listeners would stay in the started state.
    log.Feed(window, {0.5f, 0.1f});
    EXPECT_EQ((Events{"start 0.5", "end 0.1"}), log.events);
}

TEST(AnimationEventWindow, EveryPassOfALoopEndsWhenItLeavesTheWindow) {
    AnimationEventWindow window = Window(0.5f, 0.9f);
    WindowLog log;
    log.Attach(window);
    // Two passes: 0.2 ends the first by wrapping, 0.95 ends the second by passing the end. The
    // last sample finds the window closed and adds nothing.
    log.Feed(window, {0.6f, 0.2f, 0.6f, 0.95f, 0.99f});
    EXPECT_EQ((Events{"start 0.6", "end 0.2", "start 0.6", "end 0.9"}), log.events);
    EXPECT_FALSE(window.IsAtEvent());
}

TEST(AnimationEventWindow, AZeroWidthWindowStartsAndEndsInOneSample) {
    AnimationEventWindow window = Window(0.5f, 0.5f);
    WindowLog log;
    log.Attach(window);
    // A single sample has to raise both events, as no later one can fall inside.
    log.Feed(window, {0.5f});
    EXPECT_EQ((Events{"start 0.5", "end 0.5"}), log.events);
    EXPECT_EQ(1.0f, window.Percentage());  // equal bounds read as complete, not 0 / 0
}

TEST(AnimationEventWindow, AWindowEndingAtOneReopensOnRepeatedFullSamples) {
    AnimationEventWindow window = Window(0.5f, 1.0f);
    WindowLog log;
    log.Attach(window);
    // The first 1.0 ends the window. The second still counts as inside and starts it again, so
    // starts and ends do not pair up here.
    log.Feed(window, {0.6f, 1.0f, 1.0f});
    EXPECT_EQ((Events{"start 0.6", "end 1.0", "start 1.0"}), log.events);
    EXPECT_FALSE(window.IsAtEvent());  // closed again without a second end event
}

TEST(AnimationEventWindow, TheTrackerLeavesTheEndOutside) {
    AnimationEventWindow shared = Window(0.2f, 0.6f);
    WindowLog log;
    log.Attach(shared);
    AnimationEventWindowTracker tracker;
    // For the tracker the end bound is exclusive: 0.6 raises nothing, yet the window is
    // remembered.
    tracker.UpdateTracking(0.6f, shared);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(&shared, tracker.Window());

    // Fed directly, the same window includes its end and raises both events on that one sample.
    log.Feed(shared, {0.6f});
    EXPECT_EQ((Events{"start 0.6", "end 0.6"}), log.events);
}

TEST(AnimationEventWindow, TheTrackerRaisesTheWindowsEventsFromItsOwnFlags) {
    AnimationEventWindow shared = Window(0.2f, 0.6f);
    WindowLog log;
    log.Attach(shared);
    AnimationEventWindowTracker tracker;
    // The listeners sit on the shared window, while the open and finish flags are the tracker's.
    // The sample 0.6 closes it, and 0.7 clears the finish flag.
    for (float t : {0.1f, 0.3f, 0.4f, 0.6f, 0.7f}) {
        log.sample = t;
        tracker.UpdateTracking(t, shared);
    }
    EXPECT_EQ((Events{"start 0.3", "end 0.6"}), log.events);
    EXPECT_FALSE(tracker.IsAtEvent());
    EXPECT_FALSE(tracker.IsEventFinishFrame());
    // Reset clears the time but keeps the window.
    tracker.Reset();
    EXPECT_EQ(0.0f, tracker.NormalizedTime());
    EXPECT_EQ(&shared, tracker.Window());
}

TEST(AnimationEventWindow, InstanceCopiesShareTheSettingsButNotTheListenersOrState) {
    auto* key = platform::DataAsset::Create<varnel::GenericKey>("Swing");
    // A key asset put where a blackboard belongs, so that reading it back as one must give none.
    auto* blackboard = platform::DataAsset::Create<varnel::GenericKey>("Not a blackboard");
    AnimationEventWindow window = Window(0.2f, 0.6f);
    window.SetAnimationEventKey(key);
    // The repeated tag and the second Initialize call both check that the tag set holds each tag
    // once, in first-seen order.
    window.SetEventTags({"hit", "swing", "hit"});
    window.SetEventBlackboard(blackboard);
    window.Initialize();
    window.Initialize();
    EXPECT_EQ((std::vector<std::string>{"hit", "swing"}), window.EventTagSet().Items());

    WindowLog log;
    log.Attach(window);
    log.Feed(window, {0.3f});
    // Copied while the window is open, so a copy that took over the state would show as open too.
    const auto copy = window.GetInstanceCopy();
    EXPECT_EQ(key, copy->AnimationEventKey());
    EXPECT_EQ(window.EventTags(), copy->EventTags());
    // The tag list is copied, the set built from it is not.
    EXPECT_TRUE(copy->EventTagSet().IsEmpty());
    EXPECT_EQ(nullptr, copy->EventBlackboard());  // the asset is no blackboard
    EXPECT_FALSE(copy->IsAtEvent());
    EXPECT_EQ(0, copy->onEventStart().RuntimeListenerCount());
    // Opens the copy at the same time value; a shared listener would have logged a second "start
    // 0.3".
    copy->UpdateTracking(0.3f);
    EXPECT_EQ(Events{"start 0.3"}, log.events);

    window.Reset();
    EXPECT_FALSE(window.IsAtEvent());
    EXPECT_EQ(0.0f, window.Percentage());
}

// White while the world is not playing, red when it plays outside the window, green inside it.
TEST(AnimationEventWindow, StateColourFollowsPlayAndTheWindow) {
    AnimationEventWindow window = Window(0.2f, 0.6f);
    platform::World world;
    EXPECT_TRUE(window.GetEventWindowStateColor() == platform::Color::white);
    world.SetPlaying(true);
    EXPECT_TRUE(window.GetEventWindowStateColor() == platform::Color::red);
    window.UpdateTracking(0.3f);
    EXPECT_TRUE(window.GetEventWindowStateColor() == platform::Color::green);
}

// A main that is nothing but its identity.
class StubMain final : public platform::Cloneable<StubMain>,
                       public varnel::testing::MainStub<varnel::IMainBehaviour, varnel::MainTypes::Unit> {};

// Keeps the point of each published hit, in order.
struct PositionLog : platform::LifetimeToken {
    std::vector<platform::Vector3> points;
    void Heard(varnel::PositionalEventRegistry&, const std::string&,
               const varnel::PositionalEventArgs& args) {
        points.push_back(args.Point);
    }
};

TEST(PositionalEventRegistry, KeepsTheLastArgumentsPerTagAndRaisesEveryTime) {
    platform::World world;
    platform::SceneObject* target = platform::SceneObject::Create("Target");
    StubMain* main = target->AddComponent<StubMain>();
    // The registry sits on an object of its own, so it outlives the target destroyed below.
    auto* registry =
        platform::SceneObject::Create("Registry")->AddComponent<varnel::PositionalEventRegistry>();
    registry->SetOwnerMain(main);
    EXPECT_EQ(main, registry->OwnerMain());

    PositionLog log;
    registry->onRegisterFloatEvent().Add<&PositionLog::Heard>(log);
    varnel::PositionalEventArgs first;
    first.Target = main;
    first.Point = {1, 0, 0};
    varnel::PositionalEventArgs second = first;
    // Same tag and target but another point, which shows which of the two records was kept.
    second.Point = {2, 0, 0};
    registry->NotifyPositionalEvent("7Burn", first);
    registry->NotifyPositionalEvent("7Burn", second);
    // Listeners hear both calls, although the second record replaces the first.
    ASSERT_EQ(2u, log.points.size());
    ASSERT_NE(nullptr, registry->Find("7Burn"));
    EXPECT_TRUE(registry->Find("7Burn")->Point.ExactlyEquals({2, 0, 0}));
    EXPECT_EQ(main, registry->Find("7Burn")->Target.Get());

    // Kept records read a destroyed main as absent.
    platform::DestroyImmediate(target);
    EXPECT_EQ(nullptr, registry->Find("7Burn")->Target.Get());
    EXPECT_EQ(nullptr, registry->OwnerMain());
}

TEST(PositionalEventRegistry, ACopyBelongsToTheCopyOfItsMain) {
    platform::World world;
    platform::SceneObject* original = platform::SceneObject::Create("Enemy");
    StubMain* main = original->AddComponent<StubMain>();
    auto* registry = original->AddComponent<varnel::PositionalEventRegistry>();
    registry->SetOwnerMain(main);
    // Gives the original a record, so that its absence in the copy means something.
    registry->NotifyPositionalEvent("7Burn", {});

    // Main and registry are on the same object and are copied together, so the owner reference can
    // be moved to the new main.
    platform::SceneObject* copy = platform::Instantiate(original);
    auto* copied = copy->GetComponent<varnel::PositionalEventRegistry>();
    EXPECT_EQ(copy->GetComponent<StubMain>(), copied->OwnerMain());
    EXPECT_EQ(nullptr, copied->Find("7Burn"));  // published hits are not copied

    // A main outside the copied hierarchy stays the owner.
    auto* outside = platform::SceneObject::Create("Hitbox")->AddComponent<varnel::PositionalEventRegistry>();
    outside->SetOwnerMain(main);
    // Only the hitbox object is copied here; its main has no counterpart in the copy, and the
    // reference must stay instead of becoming none.
    auto* outsideCopy = platform::Instantiate(outside);
    EXPECT_EQ(main, outsideCopy->OwnerMain());
}

}  // namespace
