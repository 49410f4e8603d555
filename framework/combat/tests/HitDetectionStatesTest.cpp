/*
 * Sweeps a box from a movable hand over two enemies, A at x 0 and B at x 3, and checks which names
 * the hit states report and when. The fixture's State hooks a journal to each hit state before it
 * is enabled, so hits made at entry are caught as well. For states bound to an animation, Play
 * must come first, because it creates the key and the play data they refer to; time is then
 * stepped in eighths of the clip. The ground and trigger list states are tested through the
 * variables and the list they drive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/combat/HitDetectionStates.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/detection/hits/FrameHitDetection.h"
#include "platform/physics/Collider.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// Enemies are boxes owned by the actor on their own object; the hand moves the hit shapes. Frames
// of 0.125 s over one-second clips move a play's normalised time in eighths.
class HitDetectionStatesTest : public testing::AnimationFixture {
  protected:
    HitDetectionStatesTest() {
        swing = Key("Swing");
        pointKey = Bind<TransformCVK>("point", platform::Ref<platform::Transform>(&hand->GetTransform()));
        // Half extents of 0.5 make a box one unit wide, so a hand resting at 0 is well clear of B
        // at 3. The tests move the hand between these two places to choose who is hit.
        factory = platform::DataAsset::Create<BoxFrameHitDetectionFactory>("Slash", [](auto& f) {
            f._frameHitDetection.LayerMask._defaultValue = platform::LayerMask(~0);
            f._frameHitDetection.PerDetectionDistance._defaultValue = 0.5f;
            f._frameHitDetection.HalfExtents._defaultValue = {0.5f, 0.5f, 0.5f};
        });
        Enemy("A", {0, 0, 0});
        Enemy("B", {3, 0, 0});
    }
    void Enemy(const std::string& name, platform::Vector3 at) {
        auto* object = platform::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<testing::StillActor>();
    }
    FrameDetectionWorker Worker() {
        FrameDetectionWorker worker;
        worker._frameDetectionFactory = factory;
        worker._detectionPoint.Key = pointKey;
        return worker;
    }
    // A state built inactive, so that its authored fields are in place at its first enable.
    template <class TState, class Configure>
    TState* State(Configure configure) {
        auto* object = platform::SceneObject::Create("State");
        // Must come before AddComponent, or the component would be enabled before configure has
        // filled its fields.
        object->SetActive(false);
        auto* state = object->AddComponent<TState>();
        configure(*state);
        // States that are not hit detection states, such as the ground and trigger list ones, have
        // no onHit; if constexpr drops the block for them at compile time.
        if constexpr (std::is_base_of_v<HitDetectionState, TState>) {
            state->onHit().Add(nullptr, 1, [this](const DetectionEventArg& arg) {
                hits.push_back(arg.Collider->GetSceneObject()->Name());
            });
        }
        object->SetActive(true);
        return state;
    }
    // Plays a one-second clip with swing windows given as (start, end, assigned index).
    void Play(std::vector<std::tuple<float, float, int>> windows) {
        auto* setup = Setup(Transition("Attack"));
        for (auto [start, end, index] : windows) {
            ClipdeckPlayData::EventSetup window = Window(swing, start, end);
            // The index ties a window to a runner of the point state, so two windows of the same
            // key can use different runners.
            window.EventWindow.SetAssignedIndex(index);
            setup->PlayData()._eventSetups.push_back(window);
        }
        // The windows are added before the shared instance is made from the setup, and the
        // variable holds the same instance that is played, so a state reads the progress of the
        // running play.
        playData = setup->CreateSharedPlayDataInstance();
        playKey = Key<ClipdeckPlayDataCVK>("attack");
        board->InsertVariable(*playKey, playKey->CreateVariable(playData));
        playData->PlayOnClipdeck(*deck);
    }
    // Starting from 0, a count of 3 puts the play at 0.375 and a count of 4 at 0.5.
    void Eighths(int count) { Frames(count, 0.125f); }
    void MoveHand(platform::Vector3 to) { hand->GetTransform().SetPosition(to); }

    GenericKey* swing;
    platform::SceneObject* hand = platform::SceneObject::Create("Hand");
    TransformCVK* pointKey;
    BoxFrameHitDetectionFactory* factory;
    ClipdeckPlayDataCVK* playKey = nullptr;
    std::shared_ptr<ClipdeckPlayData> playData;
    Journal hits;
};

TEST_F(HitDetectionStatesTest, TheActivationStateSweepsWhileEnteredOrOncePerEntry) {
    struct Case {
        bool single;
        Journal afterMove;
        Journal afterReentry;
    };
    // Continuous: the entry at 0 reports A, the move to 3 adds B, and the new entry reports B
    // again because what was hit is forgotten between entries. Single: the move adds nothing, as
    // the one pass was spent on A, and the next entry finds B.
    const Case cases[] = {
        {false, {"A", "B"}, {"A", "B", "B"}},
        {true, {"A"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        // The journal belongs to the fixture and is shared by both cases, so it is emptied before
        // the second one.
        hits.clear();
        MoveHand({0, 0, 0});
        auto* state = State<ActivationContinuousHitDetectionState>([&](auto& s) {
            s._workers.push_back(Worker());
            s._singleHitPerEnter = c.single;
        });
        state->CheckoutEnter(hero);
        EXPECT_EQ(hits, Journal{"A"}) << "the pass made at entry is reported";
        MoveHand({3, 0, 0});
        Frames(1, 0.125f);
        EXPECT_EQ(hits, c.afterMove) << c.single;
        state->CheckoutExit();
        EXPECT_FALSE(state->_workers[0].IsRunning());
        // The hand still rests at B, so the pass made by this entry can add nothing but B.
        state->CheckoutEnter(hero);
        EXPECT_EQ(hits, c.afterReentry) << c.single;
        state->CheckoutExit();
    }
}

TEST_F(HitDetectionStatesTest, TheAnimationStateSweepsInsideItsWindowsAndStopsWhenLeft) {
    // In eighths, the first frame reaches 0.125, before the window, and two more reach 0.375,
    // inside it.
    Play({{0.25f, 0.5f, 0}});
    auto* state = State<AnimationContinuousHitDetectionState>([&](auto& s) {
        s._workers.push_back(Worker());
        s._eventKey = swing;
        s._playData.Key = playKey;
    });
    state->CheckoutEnter(hero);
    Eighths(1);
    EXPECT_TRUE(hits.empty()) << "before the window";
    Eighths(2);
    EXPECT_EQ(hits, Journal{"A"}) << "the first pass of the window counts";
    state->CheckoutExit();
    EXPECT_FALSE(state->_workers[0].IsRunning()) << "leaving inside the window stops the sweep";
    // The hand goes to B and the play to 0.5, so a sweep left running would add B to the journal.
    MoveHand({3, 0, 0});
    Eighths(1);
    EXPECT_EQ(hits, Journal{"A"});
}

TEST_F(HitDetectionStatesTest, ThePointStateRunsTheRunnerOfEachWindowIndex) {
    // Window 0 covers the third and fourth eighths and has a runner; window 1 starts at 0.625 and
    // has none, since there is one runner. Going on to 0.875 takes the play through all of window
    // 1.
    Play({{0.25f, 0.5f, 0}, {0.625f, 0.75f, 1}});
    auto* state = State<AnimationPointBasedAttackDetectionState>([&](auto& s) {
        s._detectionPoint.Key = pointKey;
        s._playData.Key = playKey;
        s._attackKey = swing;
        s._frameDetectionFactories = {factory};
        s._detectionRunners.resize(1);
    });
    // Checked before the first entry: the detections are made from the factories when the state is
    // enabled, one for one factory.
    ASSERT_EQ(state->FrameHitDetections().size(), 1u);
    platform::testing::LogCapture log;
    state->CheckoutEnter(hero);
    Eighths(3);
    EXPECT_EQ(hits, Journal{"A"});
    MoveHand({3, 0, 0});
    Eighths(1);
    EXPECT_EQ(hits, (Journal{"A", "B"})) << "the runner follows the point on each update";
    MoveHand({0, 0, 0});
    Eighths(1);
    EXPECT_EQ(hits, (Journal{"A", "B"})) << "each main once per window";
    Eighths(2);
    // A window without a runner is logged once, although the play spends more than one frame in
    // it, and it adds no hits.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"No detection runner for the attack window 1 of State"});
    EXPECT_EQ(hits, (Journal{"A", "B"}));
    state->CheckoutExit();
}

TEST_F(HitDetectionStatesTest, TheGroundStateChecksWithTheRadiusOnlyAtEntry) {
    // A ledge beside the hero: the entry's wide sphere touches it, the narrow update sphere misses.
    auto* ledge = platform::SceneObject::Create("Ledge");
    // The ledge is 0.4 wide around 0.8, so it begins at x 0.6. From a hero at x 0 that is within
    // the radius of 1 and out of reach of 0.35.
    ledge->GetTransform().SetPosition({0.8f, -0.6f, 0});
    ledge->AddComponent<platform::BoxCollider>()->SetSize({0.4f, 1, 1});
    auto* onGround = Bind<boolCVK>("onGround", false);
    auto* normalKey = Bind<Vector3CVK>("normal", platform::Vector3());
    auto* argKey = Bind<GroundDetectionArgCVK>("arg", GroundDetectionArg());
    auto* radiusKey = Bind<floatCVK>("radius", 1.0f);
    auto* heroPoint =
        Bind<TransformCVK>("hero", platform::Ref<platform::Transform>(&heroObject->GetTransform()));
    // The variable is true after the entry in both passes. The exit turns it false when the flag
    // is set and otherwise leaves it as it was.
    for (bool exitMeansNotOnGround : {true, false}) {
        auto* state = State<GroundDetectionState>([&](auto& s) {
            s._isOnGround.Key = onGround;
            s._moveTransform.Key = heroPoint;
            s._groundNormal.Key = normalKey;
            s._detectionArg.Key = argKey;
            s._radius.Key = radiusKey;
            s._groundMask = platform::LayerMask(~0);
            s._exitMeansNotOnGround = exitMeansNotOnGround;
        });
        state->CheckoutEnter(hero);
        EXPECT_TRUE(onGround->Get(*board)->Value());
        EXPECT_TRUE(argKey->Get(*board)->Value().IsHittingGround);
        state->CheckoutExit();
        EXPECT_EQ(onGround->Get(*board)->Value(), !exitMeansNotOnGround);
        // The new entry finds the ledge again, so the false read after one frame has to come from
        // the update's narrower check.
        state->CheckoutEnter(hero);
        Frames(1);
        EXPECT_FALSE(onGround->Get(*board)->Value()) << "0.35 whatever the radius variable holds";
        EXPECT_FALSE(state->LatestArg().IsHittingGround);
        state->CheckoutExit();
    }
}

TEST_F(HitDetectionStatesTest, TheTriggerListStatesBeginTheListAtEntryAndStopItAtExitOnly) {
    auto* zone = platform::SceneObject::Create("Zone");
    zone->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* detector = zone->AddComponent<TriggerDetector>();
    auto* list = zone->AddComponent<TriggerDetectorList>();
    auto* key = Bind<TriggerDetectorListCVK>("zone", platform::Ref<TriggerDetectorList>(list));
    // Both states refer to the list through the same key, so they act on one list and the test can
    // tell which of them starts it and which stops it.
    auto* start = State<StartTriggerDetectorListOnEnterState>([&](auto& s) { s._detectorListCVK = key; });
    auto* stop = State<StopTriggerDetectorListOnExitState>([&](auto& s) { s._detectorListCVK = key; });
    int stops = 0;
    list->onStop().Add(nullptr, 1, [&] { ++stops; });
    start->CheckoutEnter(hero);
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_TRUE(list->IsRunning());
    auto* enemy = platform::SceneObject::Find("A");
    enemy->AddComponent<GameObjectEvents>();
    // The contact is raised by hand, so the list gets its object without a physics step.
    detector->onTriggerEnter().Raise(*enemy->GetComponent<platform::BoxCollider>());
    ASSERT_EQ(list->DetectedObjects().size(), 1u);
    start->CheckoutExit();
    stop->CheckoutEnter(hero);
    start->CheckoutEnter(hero);
    // The object found earlier works as a marker: beginning the list again would have emptied it,
    // and the count would be 0.
    EXPECT_EQ(list->DetectedObjects().size(), 1u) << "a running list is not begun afresh";
    EXPECT_EQ(stops, 0) << "neither leaving the start state nor entering the stop state stops it";
    stop->CheckoutExit();
    EXPECT_FALSE(list->IsRunning());
    EXPECT_EQ(stops, 1);
    start->CheckoutExit();
}

}  // namespace
}  // namespace varnel
