/*
 * Runs two detectors against box colliders placed in a scene: one casts rays and raises events as
 * targets come and go, the other looks for ground under a walker. The ray tests subscribe a
 * journal to the detector's events, so comparing one list of strings checks which events came, in
 * what order and with which hit. The detector remembers what it hit between casts, so the casts
 * within a test build on each other and cannot be reordered. Further tests call back into the
 * detector from its own events, either to cast again or to reset it. The ground tests move a
 * walker to chosen heights and compare the reported distance, flags and surface data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/GroundCheckHandler.h"
#include "framework/detection/hits/RaycastDetector.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "platform/physics/PhysicsMaterial.h"

namespace varnel {
namespace {

using platform::Vector3;
using testing::Journal;

// Every listener is attached before a test body starts, so a test sees the detector's events from
// its first cast on. The journal lines are built as event name, then object name, and the expected
// lists below depend on that exact wording.
class RaycastDetectorTest : public testing::DetectionFixture {
  protected:
    RaycastDetectorTest() {
        // A null transform is written as "none", so an event raised without a target would show up
        // as a wrong line instead of crashing the test.
        auto name = [](platform::Transform* t) {
            return t ? t->GetSceneObject()->Name() : std::string("none");
        };
        // A hit without a collider is what a ray into nothing leaves, and it reads "empty" in the
        // journal.
        auto hitName = [](const platform::RaycastHit& h) {
            return h.collider ? h.collider->Name() : std::string("empty");
        };
        // The naming lambdas are locals of this constructor while the listeners run long after it
        // returns, so they are captured by copy; only the fixture itself is reached through the
        // pointer.
        detector.onStartHitAnyTarget().Add(nullptr, 1, [=, this](const platform::RaycastHit& h) {
            journal.push_back("start any target " + hitName(h));
        });
        detector.onStartHitTarget().Add(nullptr, 2,
                                        [=, this](platform::Transform* t, const platform::RaycastHit&) {
                                            journal.push_back("start target " + name(t));
                                        });
        detector.onStopHitTarget().Add(nullptr, 3,
                                       [=, this](platform::Transform* t, const platform::RaycastHit&) {
                                           journal.push_back("stop target " + name(t));
                                       });
        detector.onStopHitAnyTarget().Add(nullptr, 4, [=, this](const platform::RaycastHit& h) {
            journal.push_back("stop any target " + hitName(h));
        });
        detector.onAnySurfaceHit().Add(nullptr, 5, [=, this](const platform::RaycastHit& h) {
            journal.push_back("surface " + hitName(h));
        });
        detector.onAnyTargetHit().Add(nullptr, 6, [=, this](const platform::RaycastHit& h) {
            journal.push_back("target hit " + hitName(h));
        });
        detector.onStartAnyHit().Add(nullptr, 7, [=, this](const platform::RaycastHit& h) {
            journal.push_back("start any hit " + hitName(h));
        });
        detector.onStopAllHit().Add(nullptr, 8, [=, this](const platform::RaycastHit& h) {
            journal.push_back("stop all hit " + hitName(h));
        });
    }
    // The tag alone decides whether a box counts as a target: it is compared with the set in
    // targets. The box is returned for tests that need the collider itself, for instance to ignore
    // it.
    platform::BoxCollider* Tagged(const char* name, Vector3 position, const char* tag) {
        platform::BoxCollider* box = MakeBox(name, position);
        box->GetSceneObject()->SetTag(tag);
        return box;
    }
    // One cast along z from x, returning the journal it wrote.
    Journal CastFrom(float x, RaycastExtraArgs* extraOut = nullptr) {
        // Clearing first makes the returned journal hold the lines of this cast alone.
        journal.clear();
        // Stored before the cast because listeners run inside Raycast, and one that casts again
        // reads the x from here to repeat the same ray.
        castX = x;
        platform::RaycastHit hit;
        RaycastExtraArgs extra;
        detector.Raycast(hit, extra, {x, 0, 0}, Vector3::forward, 20, targets);
        if (extraOut) *extraOut = extra;
        return journal;
    }

    // One detector serves all casts of a test; its memory of the last target is what turns a
    // second cast into a stop, a switch or no change.
    RaycastDetector detector;
    RaycastDetector::TagSet targets{"Target"};
    Journal journal;
    float castX = 0.0f;
};

// With the boxes at x 0, 5 and 10, moving the ray origin along x selects what is hit, and x 15
// meets nothing. The detector keeps three levels apart: this particular target, any target at all,
// and any surface at all.
TEST_F(RaycastDetectorTest, ARaySweepingTwoTargetsAWallAndNothingStartsAndStopsInOrder) {
    Tagged("A", {0, 0, 5}, "Target");
    Tagged("B", {5, 0, 5}, "Target");
    Tagged("Wall", {10, 0, 5}, "Untagged");
    RaycastExtraArgs extra;
    // The first hit opens all three levels at once. The target events come before the surface
    // event, and the start of the any-hit episode comes last.
    EXPECT_EQ(
        (Journal{"start any target A", "start target A", "target hit A", "surface A", "start any hit A"}),
        CastFrom(0, &extra));
    EXPECT_TRUE(extra.IsEnterTarget);
    EXPECT_TRUE(extra.IsEnterAny);
    EXPECT_EQ("A", extra.EnteredTarget->GetSceneObject()->Name());
    // The same ray again changes nothing, so only the two events that accompany each target hit
    // remain.
    EXPECT_EQ((Journal{"target hit A", "surface A"}), CastFrom(0, &extra));
    EXPECT_FALSE(extra.IsEnterTarget || extra.IsEnterAny || extra.IsExitTarget) << "cleared at each cast";
    // Going from A straight to B replaces the target but never leaves the any-target level, so no
    // "any target" line appears. The old target is stopped before the new one starts.
    EXPECT_EQ((Journal{"stop target A", "start target B", "target hit B", "surface B"}), CastFrom(5, &extra));
    EXPECT_TRUE(extra.IsExitTarget && extra.IsEnterTarget);
    EXPECT_EQ("A", extra.ExitedTarget->GetSceneObject()->Name());
    // The wall ends the any-target level, yet the ray still hits a surface, so the any-hit episode
    // stays open. The stop event carries the new hit, which is why it names the wall and not B.
    EXPECT_EQ((Journal{"stop target B", "stop any target Wall", "surface Wall"}), CastFrom(10, &extra));
    EXPECT_FALSE(detector.IsHittingTarget());
    // Only now does the any-hit episode end. No target was held at the wall, so no target stop is
    // repeated.
    EXPECT_EQ((Journal{"stop all hit empty"}), CastFrom(15, &extra));
    EXPECT_TRUE(extra.IsExitAll);
    EXPECT_FALSE(detector.RaycastHit().collider);
}

// Lets a table at namespace scope pick an event. A pointer could not serve there: the events
// belong to a detector built anew for each test, and two of them have a different listener
// signature.
enum class RayEvent {
    StartHitAnyTarget,
    StartHitTarget,
    StopHitTarget,
    StopHitAnyTarget,
    AnySurfaceHit,
    AnyTargetHit,
    StartAnyHit,
    StopAllHit
};

struct NestedCastCase {
    // Becomes the suffix of the generated test's name, so it has to be unique and made of letters,
    // digits or underscores.
    std::string name;
    RayEvent hook;
};

// Each parameter gets its own fixture, so a hook attached for one event never reaches the detector
// of another case.
class RaycastDetectorNestedCastTest : public RaycastDetectorTest,
                                      public ::testing::WithParamInterface<NestedCastCase> {};

// A listener casts the same ray again from inside one of the detector's events: the detector has
// recorded the change before raising it, so the inner cast finds nothing new and every start and
// stop is announced once.
TEST_P(RaycastDetectorNestedCastTest, ACastFromInsideAnEventAnnouncesEachChangeOnce) {
    Tagged("A", {0, 0, 5}, "Target");
    Tagged("B", {5, 0, 5}, "Target");
    Tagged("Wall", {10, 0, 5}, "Untagged");
    // Calls the detector directly and not through CastFrom, which would clear the journal while
    // the outer cast is still writing to it. The x is read when the event fires, so the inner ray
    // equals the outer one.
    auto castAgain = [this] {
        platform::RaycastHit inner;
        detector.Raycast(inner, {castX, 0, 0}, Vector3::forward, 20, targets);
    };
    // The hook is attached after the journal's own listeners and before the first cast, so even
    // the events of the first hit can trigger the inner cast.
    switch (GetParam().hook) {
        case RayEvent::StartHitAnyTarget:
            testing::OnFirstRaise(detector.onStartHitAnyTarget(), castAgain);
            break;
        case RayEvent::StartHitTarget:
            testing::OnFirstRaise(detector.onStartHitTarget(), castAgain);
            break;
        case RayEvent::StopHitTarget:
            testing::OnFirstRaise(detector.onStopHitTarget(), castAgain);
            break;
        case RayEvent::StopHitAnyTarget:
            testing::OnFirstRaise(detector.onStopHitAnyTarget(), castAgain);
            break;
        case RayEvent::AnySurfaceHit:
            testing::OnFirstRaise(detector.onAnySurfaceHit(), castAgain);
            break;
        case RayEvent::AnyTargetHit:
            testing::OnFirstRaise(detector.onAnyTargetHit(), castAgain);
            break;
        case RayEvent::StartAnyHit:
            testing::OnFirstRaise(detector.onStartAnyHit(), castAgain);
            break;
        case RayEvent::StopAllHit:
            testing::OnFirstRaise(detector.onStopAllHit(), castAgain);
            break;
    }
    Journal changes;
    // The repeated 0 must add no change. Lines for "target hit" and "surface" are dropped, since
    // they accompany each cast that hits and the inner cast may add more of them.
    for (float x : {0.0f, 0.0f, 5.0f, 10.0f, 15.0f})
        for (const std::string& line : CastFrom(x))
            if (line.starts_with("start") || line.starts_with("stop")) changes.push_back(line);
    // The matcher ignores order but not number: the eight lines must each occur exactly once, so a
    // start or stop announced by both the inner and the outer cast fails here.
    EXPECT_THAT(changes,
                ::testing::UnorderedElementsAre("start any target A", "start target A", "start any hit A",
                                                "stop target A", "start target B", "stop target B",
                                                "stop any target Wall", "stop all hit empty"));
    EXPECT_FALSE(detector.IsHittingTarget());
    EXPECT_EQ(nullptr, detector.CurrentTarget());
}

INSTANTIATE_TEST_SUITE_P(Hooks, RaycastDetectorNestedCastTest,
                         ::testing::Values(NestedCastCase{"StartHitAnyTarget", RayEvent::StartHitAnyTarget},
                                           NestedCastCase{"StartHitTarget", RayEvent::StartHitTarget},
                                           NestedCastCase{"StopHitTarget", RayEvent::StopHitTarget},
                                           NestedCastCase{"StopHitAnyTarget", RayEvent::StopHitAnyTarget},
                                           NestedCastCase{"AnySurfaceHit", RayEvent::AnySurfaceHit},
                                           NestedCastCase{"AnyTargetHit", RayEvent::AnyTargetHit},
                                           NestedCastCase{"StartAnyHit", RayEvent::StartAnyHit},
                                           NestedCastCase{"StopAllHit", RayEvent::StopAllHit}),
                         [](const auto& info) { return info.param.name; });

// An untagged box opens the any-hit level and leaves both target levels closed, which shows that a
// surface hit does not depend on the tag.
TEST_F(RaycastDetectorTest, AFirstHitOnANonTargetStartsTheSurfaceEpisodeOnly) {
    Tagged("Wall", {0, 0, 5}, "Untagged");
    EXPECT_EQ((Journal{"surface Wall", "start any hit Wall"}), CastFrom(0));
}

TEST_F(RaycastDetectorTest, AResetForgetsTheTargetSilently) {
    Tagged("A", {0, 0, 5}, "Target");
    CastFrom(0);
    detector.Reset();
    // The journal still has the five lines of the cast before, so Reset raised no stop event for
    // the target it dropped.
    EXPECT_TRUE(journal.size() == 5u && !detector.IsHittingTarget() && !detector.CurrentTarget());
    // The same ray would give two lines had the target been remembered; after the reset it gives
    // the full five.
    EXPECT_EQ(
        (Journal{"start any target A", "start target A", "target hit A", "surface A", "start any hit A"}),
        CastFrom(0));
}

// One row describes a reset raised from inside a cast: lead-in casts, the cast that is cut short,
// and the same cast repeated. The two journals are compared in full, including order.
struct ResetCase {
    // Printed when a check fails, as all rows run inside one test.
    const char* name;
    RayEvent hook;
    // Selects RaycastNonAllocFirstValid in place of the plain Raycast; both must stop in the same
    // way.
    bool buffered;
    // Casts from these x before the one whose event resets the detector; then that cast's x.
    std::vector<float> before;
    float at;
    // What the cast that resets announces, and a cast from the same x afterwards.
    Journal resetting;
    Journal after;
};

// What a cast writes when the detector remembers nothing. These lists are defined ahead of
// kResetCases because the table copies them during start-up, and objects in one source file are
// initialised in the order they are defined.
const Journal kStartA{"start any target A", "start target A", "target hit A", "surface A", "start any hit A"};
const Journal kStartB{"start any target B", "start target B", "target hit B", "surface B", "start any hit B"};
const Journal kStartWall{"surface Wall", "start any hit Wall"};

// The resetting list runs up to and including the hooked event, then breaks off. For "target hit"
// at x 0 that is the first three of kStartA's five lines. In the switching rows the cast ends at
// "stop target A", and the repeat gives all of kStartB with its "start any target B", a line that
// a plain switch from A to B would not have. At x 15 the repeat is empty, because after a reset
// there is nothing left to stop.
const ResetCase kResetCases[] = {
    {"start any target", RayEvent::StartHitAnyTarget, false, {}, 0, {"start any target A"}, kStartA},
    {"start target",
     RayEvent::StartHitTarget,
     false,
     {},
     0,
     {"start any target A", "start target A"},
     kStartA},
    {"target hit",
     RayEvent::AnyTargetHit,
     false,
     {},
     0,
     {"start any target A", "start target A", "target hit A"},
     kStartA},
    {"surface",
     RayEvent::AnySurfaceHit,
     false,
     {},
     0,
     {"start any target A", "start target A", "target hit A", "surface A"},
     kStartA},
    {"stop target, switching", RayEvent::StopHitTarget, false, {0}, 5, {"stop target A"}, kStartB},
    {"stop target, at a wall", RayEvent::StopHitTarget, false, {0}, 10, {"stop target A"}, kStartWall},
    {"stop any target, at a wall",
     RayEvent::StopHitAnyTarget,
     false,
     {0},
     10,
     {"stop target A", "stop any target Wall"},
     kStartWall},
    {"stop target, at nothing", RayEvent::StopHitTarget, false, {0}, 15, {"stop target A"}, {}},
    {"buffered, start target",
     RayEvent::StartHitTarget,
     true,
     {},
     0,
     {"start any target A", "start target A"},
     kStartA},
    {"buffered, target hit",
     RayEvent::AnyTargetHit,
     true,
     {},
     0,
     {"start any target A", "start target A", "target hit A"},
     kStartA},
    {"buffered, surface",
     RayEvent::AnySurfaceHit,
     true,
     {},
     0,
     {"start any target A", "start target A", "target hit A", "surface A"},
     kStartA},
    {"buffered, stop target, switching", RayEvent::StopHitTarget, true, {0}, 5, {"stop target A"}, kStartB},
};

// Gives null for StartHitTarget and StopHitTarget, whose listeners also take a transform and so
// are not of type HitEvent. The caller has to handle those two itself.
RaycastDetector::HitEvent* HitEventOf(RaycastDetector& detector, RayEvent hook) {
    switch (hook) {
        case RayEvent::StartHitAnyTarget:
            return &detector.onStartHitAnyTarget();
        case RayEvent::StopHitAnyTarget:
            return &detector.onStopHitAnyTarget();
        case RayEvent::AnySurfaceHit:
            return &detector.onAnySurfaceHit();
        case RayEvent::AnyTargetHit:
            return &detector.onAnyTargetHit();
        case RayEvent::StartAnyHit:
            return &detector.onStartAnyHit();
        case RayEvent::StopAllHit:
            return &detector.onStopAllHit();
        default:
            return nullptr;
    }
}

// A listener resets the detector from inside a cast, as its owner does when it stops using it: the
// rest of that cast announces and records nothing, so the next cast starts the target and the
// any-hit episode afresh.
TEST_F(RaycastDetectorTest, AResetFromAListenerEndsTheCastInHand) {
    Tagged("A", {0, 0, 5}, "Target");
    Tagged("B", {5, 0, 5}, "Target");
    Tagged("Wall", {10, 0, 5}, "Untagged");
    for (const ResetCase& c : kResetCases) {
        // The rows share one detector, so whatever the previous row's last cast left behind is
        // dropped first.
        detector.Reset();
        // Both branches start from an empty journal and return only their own lines. The buffered
        // call ignores no collider and passes a mask with all bits set.
        auto cast = [&](float x) {
            if (!c.buffered) return CastFrom(x);
            journal.clear();
            platform::RaycastHit valid;
            detector.RaycastNonAllocFirstValid(valid, {x, 0, 0}, Vector3::forward, 20, targets, {}, ~0);
            return journal;
        };
        // The lead-in casts run before the hook is attached, so none of them can use it up.
        for (float x : c.before) cast(x);
        auto reset = [this] { detector.Reset(); };
        // The hook has to act on the first raise alone: a second reset would cut short the
        // repeated cast, which is expected to run to its end.
        if (RaycastDetector::HitEvent* event = HitEventOf(detector, c.hook)) {
            testing::OnFirstRaise(*event, reset);
        } else if (c.hook == RayEvent::StartHitTarget) {
            testing::OnFirstRaise(detector.onStartHitTarget(), reset);
        } else {
            testing::OnFirstRaise(detector.onStopHitTarget(), reset);
        }
        EXPECT_EQ(c.resetting, cast(c.at)) << c.name;
        // Checked after the interrupted cast has returned, which shows that its remaining steps
        // did not write the target back.
        EXPECT_FALSE(detector.IsHittingTarget()) << c.name;
        EXPECT_EQ(nullptr, detector.CurrentTarget()) << c.name;
        EXPECT_EQ(c.after, cast(c.at)) << c.name;
    }
}

// Along the ray lie the decoy at z 3, the crate at 6 and the goal at 9. The decoy has the right
// tag but is in the ignored set, and the crate lacks the tag, so the furthest box is the valid
// one.
TEST_F(RaycastDetectorTest, TheBufferedCastSkipsIgnoredCollidersAndPassesOverNonTargets) {
    platform::BoxCollider* decoy = Tagged("Decoy", {0, 0, 3}, "Target");
    Tagged("Crate", {0, 0, 6}, "Untagged");
    Tagged("Goal", {0, 0, 9}, "Target");
    RaycastDetector::ColliderSet ignored{platform::Ref<platform::Collider>(decoy)};
    platform::RaycastHit valid;
    ASSERT_TRUE(detector.RaycastNonAllocFirstValid(valid, {}, Vector3::forward, 20, targets, ignored, ~0));
    EXPECT_EQ("Goal", valid.collider->Name());
    // The crate in front of the goal leaves no line of its own, not even a surface one: events
    // concern the chosen hit only.
    EXPECT_EQ((Journal{"start any target Goal", "start target Goal", "target hit Goal", "surface Goal",
                       "start any hit Goal"}),
              journal);
    EXPECT_EQ("Goal", detector.LatestHit()->GetSceneObject()->Name());

    // Only the crate left in range: no valid hit, the last examined entry is kept.
    journal.clear();
    // A range of 7 reaches the crate at 6 but not the goal at 9.
    ASSERT_FALSE(detector.RaycastNonAllocFirstValid(valid, {}, Vector3::forward, 7, targets, ignored, ~0));
    // The out parameter is filled even though the call answers false, so a caller must go by the
    // return value and not by the collider.
    EXPECT_EQ("Crate", valid.collider->Name());
    // Here a cast without a valid hit also ends the any-hit episode, though the crate is in range.
    // The plain Raycast keeps that episode open on an untagged wall.
    EXPECT_EQ((Journal{"stop target Goal", "stop any target Crate", "stop all hit Crate"}), journal);
    EXPECT_EQ(nullptr, detector.LatestHit());
}

// The ground box is 1 high and centred at y -0.5, so its top lies at y 0 and the walker's height
// is its distance above the ground.
class GroundCheckTest : public testing::DetectionFixture {
  protected:
    GroundCheckTest() {
        ground = MakeBox("Ground", {0, -0.5f, 0});
        ground->SetSize({10, 1, 10});
        walker = platform::SceneObject::Create("Walker");
    }
    void PlaceAt(float height) { walker->GetTransform().SetPosition({0, height, 0}); }

    platform::BoxCollider* ground;
    platform::SceneObject* walker;
    GroundCheckHandler handler;
};

// The heights sit on both sides of the default limit: 0.39 gives a distance of 0.49 and is
// grounded, 0.41 gives 0.51 and is not. At 2.0 the ground is still detected, so detecting reaches
// further than being grounded.
TEST_F(GroundCheckTest, GroundedOnlyStrictlyCloserThanTheGroundedDistance) {
    EXPECT_EQ(GroundDetectionArg{}, handler.CheckGround(~0, 0.25f)) << "not initialised";
    handler.Initialize(&walker->GetTransform());
    struct Case {
        float height;  // the sphere meets the ground after height + 0.1
        bool grounded;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.39f, true}, Case{0.41f, false}, Case{2.0f, false}}) {
        PlaceAt(c.height);
        const GroundDetectionArg arg = handler.CheckGround(~0, 0.25f);
        EXPECT_TRUE(handler.IsDetectingGround()) << c.height;
        EXPECT_EQ(c.grounded, handler.IsGrounded()) << c.height;
        EXPECT_EQ(c.grounded, arg.IsHittingGround) << c.height;
        // The ground's transform is reported for the heights that are not grounded as well.
        EXPECT_EQ(ground->GetTransform(), arg.GroundTransform.Get());
        EXPECT_NEAR(c.height + 0.1f, handler.GroundHitInfo().distance, 1e-4f);
    }
    // Ground at 0.5 (as exactly as the sweep measures it) with the grounded distance at that value.
    PlaceAt(0.4f);
    handler.CheckGround(~0, 0.25f);
    ASSERT_NEAR(0.5f, handler.GroundHitInfo().distance, 1e-5f);
    // The limit is set to the measured distance and not to 0.5f, because rounding could put the
    // two a hair apart and the equal case would then not be tested.
    handler._groundedFlagDistance = handler.GroundHitInfo().distance;
    const GroundDetectionArg atTheLimit = handler.CheckGround(~0, 0.25f);
    EXPECT_TRUE(handler.IsDetectingGround());
    EXPECT_FALSE(handler.IsGrounded());
    EXPECT_FALSE(atTheLimit.IsHittingGround);
}

// The step is centred at y 0.25 and 0.5 high, so its top is at 0.5. From height 1.0 it is met
// before the ground, whose top is at 0.
TEST_F(GroundCheckTest, TheNearestGroundWinsAndAMissClearsTheHit) {
    platform::BoxCollider* step = MakeBox("Step", {0, 0.25f, 0});
    step->SetSize({1, 0.5f, 1});
    handler.Initialize(&walker->GetTransform());
    PlaceAt(1.0f);
    handler.CheckGround(~0, 0.25f);
    EXPECT_EQ(step, handler.GroundHitInfo().collider.Get());
    // Far beyond the reach of the check, so the hit on the step must be replaced by an empty one.
    PlaceAt(100.0f);
    const GroundDetectionArg arg = handler.CheckGround(~0, 0.25f);
    EXPECT_FALSE(handler.IsDetectingGround());
    EXPECT_FALSE(arg.GroundTransform);
    EXPECT_FALSE(handler.GroundHitInfo().collider) << "a miss leaves no stale hit";
}

// The rigidbody sits on the ground's own scene object, and its velocity is passed on so that a
// walker can be carried along.
TEST_F(GroundCheckTest, AMovingGroundGivesItsBodyVelocityAndMaterial) {
    auto* mud = platform::DataAsset::Create<platform::PhysicsMaterial>("Mud");
    ground->SetSharedMaterial(mud);
    auto* body = ground->GetSceneObject()->AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity({1, 0, 0});
    handler.Initialize(&walker->GetTransform());
    PlaceAt(0.2f);
    const GroundDetectionArg arg = handler.CheckGround(~0, 0.25f);
    EXPECT_EQ(body, arg.GroundRigidbody.Get());
    EXPECT_EQ(body->Velocity(), arg.GroundVelocity);
    EXPECT_EQ(mud, handler.PhysicMaterial());
    handler.Reset();
    EXPECT_FALSE(handler.IsGrounded());
    EXPECT_EQ(mud, handler.PhysicMaterial()) << "the material stays";
    // The walker still stands at 0.2, yet the answer is the default one: after a reset the handler
    // behaves as it did before Initialize.
    EXPECT_EQ(GroundDetectionArg{}, handler.CheckGround(~0, 0.25f));
}

}  // namespace
}  // namespace varnel
